#include <QWidget>

#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_marker.h"
#include "graph/plot_drawing.h"
#include "graph/plot_picture.h"
#include "host/handout_forms.h"

namespace tablaris {
namespace {

// Each pixel of the plot as a square of this many, so that print keeps its sharp lines.
constexpr int kPrintScale = 2;

}  // namespace

QImage HandoutGraphPicture(const Tableau& last) {
  // The plot's picture box, never shown: only its drawing is wanted.
  QWidget holder;
  PlotPicture picture(holder, "PictureLN");
  picture.SetCoordinateSystem();
  const PlotAxes axes = AxesOf(last);
  DrawProblem(picture, last, axes);
  const std::optional<Marker> marker = MarkerOfBasicSolution(last, axes);
  if (!marker) return {};
  const QImage plot = ComposedCopy(picture, marker->level,
                                   picture.PixelOf({marker->cross.left, marker->cross.top}));
  return plot.scaled(plot.size() * kPrintScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tablaris
