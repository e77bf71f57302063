#include "graph/plot/plot_scale.h"

#include "numbers/number_text.h"

namespace tablaris {
namespace {

constexpr int kGridLines = 10;
constexpr double kGridPitch = kPlotSide / kGridLines;
// Ticks and axes reach this far past the axis, and ticks this far into the plot.
constexpr double kTickOutside = -90;
constexpr double kTickInside = 15;
// Where the axis texts start. The maximum of x1 ends about at the end of its axis, a character
// being about this wide.
constexpr PlotPoint kX1NameAt{3090, 120};
constexpr double kX1MaximumTop = -120;
constexpr double kCharacterWidth = 45;
constexpr PlotPoint kX2NameAt{-120, 3270};
constexpr PlotPoint kX2MaximumAt{45, 3090};

}  // namespace

std::vector<ScaleLine> ScaleLines() {
  std::vector<ScaleLine> lines{
      {{{0, kTickOutside}, {0, kPlotSide}}, ScaleInk::kAxis},
      {{{kTickOutside, 0}, {kPlotSide, 0}}, ScaleInk::kAxis},
  };
  for (int k = 1; k <= kGridLines; ++k) {
    const double at = kGridPitch * k;
    lines.push_back({{{0, at}, {kPlotSide, at}}, ScaleInk::kGrid});
    lines.push_back({{{kTickOutside, at}, {kTickInside, at}}, ScaleInk::kAxis});
    lines.push_back({{{at, 0}, {at, kPlotSide}}, ScaleInk::kGrid});
    lines.push_back({{{at, kTickOutside}, {at, kTickInside}}, ScaleInk::kAxis});
  }
  return lines;
}

std::vector<AxisText> AxisTexts(const PlotAxes& axes) {
  const std::string maxX1 = Trimmed(axes.strMaxX1);
  return {
      {kX1NameAt, "x 1"},
      {{kPlotSide - kCharacterWidth * static_cast<double>(maxX1.size()), kX1MaximumTop}, maxX1},
      {kX2NameAt, "x 2"},
      {kX2MaximumAt, Trimmed(axes.strMaxX2) + " "},
  };
}

}  // namespace tablaris
