#pragma once

namespace tablaris {

// The plot's own coordinate system, y growing upwards: the plot square runs from 0 to 3000 on
// both axes, with margins for the ticks and texts (300 left and top, 345 right and bottom).
constexpr double kPlotLeft = -300;
constexpr double kPlotRight = 3345;
constexpr double kPlotTop = 3300;
constexpr double kPlotBottom = -345;
constexpr double kPlotSide = 3000;

// The feasible region is tested on a square grid of sample points this far apart.
constexpr int kSampleStep = 15;
constexpr int kSamplesPerSide = 201;  // 0, 15, ..., 3000

// The cross that marks a solution: 225 units square, its centre half of that from its edges.
constexpr double kCrossSize = 225;
constexpr double kCrossHalf = kCrossSize / 2;

struct PlotPoint {
  double x = 0;
  double y = 0;
};

struct Segment {
  PlotPoint from;
  PlotPoint to;
};

// A value of x1 or x2 as a plot coordinate, on an axis whose end stands for axisMaximum.
inline double PlotCoordinate(double value, double axisMaximum) {
  return value / axisMaximum * kPlotSide;
}

}  // namespace tablaris
