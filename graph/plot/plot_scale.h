#pragma once

#include <string>
#include <vector>

#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_coordinates.h"

namespace tablaris {

// The ink of a line of the scale: the axes and ticks black, the grid light grey.
enum class ScaleInk { kAxis, kGrid };

struct ScaleLine {
  Segment segment;
  ScaleInk ink;
};

// The axes, then the grid of ten steps a side, each step a grey line and a black tick across
// each axis; the tenth step draws the top and right borders. In the order they are drawn.
std::vector<ScaleLine> ScaleLines();

// A text of the axes, placed by its top left corner, on an opaque background.
struct AxisText {
  PlotPoint at;
  std::string text;
};

// "x 1" and "x 2" at the ends of their axes, and the axis maxima: that of x1 ending about at
// the end of its axis, that of x2 followed by a blank.
std::vector<AxisText> AxisTexts(const PlotAxes& axes);

}  // namespace tablaris
