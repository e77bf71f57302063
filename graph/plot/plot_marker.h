#pragma once

#include <optional>
#include <string>

#include "engine/model/tableau.h"
#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_coordinates.h"
#include "numbers/exported.h"

namespace tablaris {

// A point of the (x1, x2) plane in model values.
struct TrialPoint {
  double x1 = 0;
  double x2 = 0;
};

// The cross's left and top edges in plot coordinates.
struct CrossPlace {
  double left = 0;
  double top = 0;
};

// What the graph shows for one point: the cross, the values of F, x1 and x2, and the level line
// of the objective through the point (nothing when it is hidden).
struct Marker {
  CrossPlace cross;
  std::string f;
  std::string x1;
  std::string x2;
  std::optional<Segment> level;
};

// x1 and x2 of the current basic solution: the right-hand side of the row where each is basic,
// 0 where it is not.
TrialPoint BasicSolutionOf(const Tableau& t);

CrossPlace CrossCentredOn(TrialPoint point, const PlotAxes& axes);

// The point the cross shows, each value rounded to its axis.
TrialPoint PointUnderCross(CrossPlace cross, const PlotAxes& axes);

// Rounded to the decimals that the axis maximum leaves readable: tenths at 7, whole numbers at
// 100, hundredths at 6, tens at 1100.
double RoundedToAxis(double value, double axisMaximum);

// The marker of the current basic solution, its values in the tableau's display mode. Nothing
// before the axes have been drawn once.
TABLARIS_EXPORT std::optional<Marker> MarkerOfBasicSolution(const Tableau& t, const PlotAxes& axes);

// The marker of a cross the learner has moved: the rounded point, always in decimals.
Marker MarkerOfCross(CrossPlace cross, const Tableau& t, const PlotAxes& axes);

}  // namespace tablaris
