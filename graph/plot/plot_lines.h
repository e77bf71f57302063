#pragma once

#include <optional>
#include <vector>

#include "engine/model/tableau.h"
#include "graph/plot/plot_coordinates.h"
#include "numbers/exported.h"

namespace tablaris {

// The line a1·x1 + a2·x2 = b in model values, on axes whose ends stand for maxX1 and maxX2.
struct LineOnAxes {
  double a1, a2, b;
  double maxX1, maxX2;
};

// A constraint line across the plot, in plot coordinates: horizontal or vertical lines run the
// full width or height wherever they lie; any other is clipped to the plot square, and misses
// it when fewer than two of its candidate end points qualify.
std::optional<Segment> ConstraintLine(const LineOnAxes& line);

// One line for each initial constraint row that crosses the plot, in row order.
TABLARIS_EXPORT std::vector<Segment> ConstraintLines(const Tableau& t, double maxX1, double maxX2);

// The level line of the objective f1·x1 + f2·x2 = K; nothing when it is hidden (both
// coefficients zero, an axis-parallel line at 0, or a line outside the plot square).
std::optional<Segment> LevelLine(const LineOnAxes& line);

}  // namespace tablaris
