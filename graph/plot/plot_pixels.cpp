#include "graph/plot/plot_pixels.h"

#include <cmath>

#include "graph/plot/plot_coordinates.h"

namespace tablaris {
namespace {

// Points that the design places exactly between two pixels may come out a hair off by
// rounding; they still go to the same side.
constexpr double kHalfPixelSlack = 1e-6;

int PixelIndex(double coordinate) {
  return static_cast<int>(std::floor(coordinate + 0.5 + kHalfPixelSlack));
}

}  // namespace

PlotPixels PlotPixels::Scaled(double unitsPerPixel) {
  return {1.0 / unitsPerPixel, 1.0 / unitsPerPixel, 0, 0};
}

PlotPixels PlotPixels::PlotSystem(int width, int height) {
  PlotPixels system;
  system.scaleX = width / (kPlotRight - kPlotLeft);
  system.scaleY = height / (kPlotBottom - kPlotTop);
  // Scaled first, then moved by the system's corner in its own units.
  system.offsetX = -kPlotLeft * system.scaleX;
  system.offsetY = -kPlotTop * system.scaleY;
  return system;
}

PlotPixel PlotPixels::PixelOf(const PlotPoint& point) const {
  return {PixelIndex(point.x * scaleX + offsetX), PixelIndex(point.y * scaleY + offsetY)};
}

double PlotPixels::UnitsAcross(double pixels) const {
  return pixels / std::abs(scaleX);
}

double PlotPixels::UnitsDown(double pixels) const {
  return pixels / std::abs(scaleY);
}

}  // namespace tablaris
