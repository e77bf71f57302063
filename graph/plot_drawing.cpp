#include "graph/plot_drawing.h"

#include <QFontMetrics>
#include <QString>
#include <array>
#include <string>

#include "graph/cross_picture.h"
#include "graph/graph_look.h"
#include "graph/plot/plot_lines.h"
#include "graph/plot/plot_region.h"
#include "graph/plot_picture.h"
#include "numbers/number_text.h"
#include "view/face_style.h"

namespace tablaris {
namespace {

constexpr int kGridLines = 10;
constexpr double kGridPitch = kPlotSide / kGridLines;
// Ticks and axes reach this far past the axis, and ticks this far into the plot.
constexpr double kTickOutside = -90;
constexpr double kTickInside = 15;
// Where the axis texts start: each at its top left corner. The maximum of x1 ends about at
// the end of its axis, a character being about this wide.
constexpr PlotPoint kX1NameAt{3090, 120};
constexpr double kX1MaximumTop = -120;
constexpr double kCharacterWidth = 45;
constexpr PlotPoint kX2NameAt{-120, 3270};
constexpr PlotPoint kX2MaximumAt{45, 3090};

// Each feasible sample as one pixel, straight into the drawing.
void DrawRegion(PlotPicture& picture, const Tableau& t, const PlotAxes& axes) {
  const FeasibleSamples samples(t, axes.dblMaxX1);
  std::array<int, kSamplesPerSide> columns{};
  std::array<int, kSamplesPerSide> rows{};
  for (int k = 0; k < kSamplesPerSide; ++k) {
    columns[k] = picture.PixelOf({static_cast<double>(k * kSampleStep), 0}).x();
    rows[k] = picture.PixelOf({0, static_cast<double>(k * kSampleStep)}).y();
  }
  QImage& drawing = picture.Drawing();
  const QRect inside = drawing.rect();
  const QRgb yellow = ToQColor(kPlotRegionYellow).rgb();
  for (int j = 0; j < kSamplesPerSide; ++j) {
    if (rows[j] < 0 || rows[j] >= drawing.height()) continue;
    auto* line = reinterpret_cast<QRgb*>(drawing.scanLine(rows[j]));
    for (int i = 0; i < kSamplesPerSide; ++i) {
      if (samples.At(i, j) && inside.contains(columns[i], rows[j])) line[columns[i]] = yellow;
    }
  }
}

void DrawAxes(QPainter& painter) {
  DrawSegment(painter, {{0, kTickOutside}, {0, kPlotSide}}, kPlotAxisBlack);
  DrawSegment(painter, {{kTickOutside, 0}, {kPlotSide, 0}}, kPlotAxisBlack);
}

// k = 10 draws the top and right borders.
void DrawGrid(QPainter& painter) {
  for (int k = 1; k <= kGridLines; ++k) {
    const double at = kGridPitch * k;
    DrawSegment(painter, {{0, at}, {kPlotSide, at}}, kPlotGridGrey);
    DrawSegment(painter, {{kTickOutside, at}, {kTickInside, at}}, kPlotAxisBlack);
    DrawSegment(painter, {{at, 0}, {at, kPlotSide}}, kPlotGridGrey);
    DrawSegment(painter, {{at, kTickOutside}, {at, kTickInside}}, kPlotAxisBlack);
  }
}

// Text with its top left corner at the current position, on an opaque white background.
void Print(PlotPicture& picture, QPainter& painter, PlotPoint at, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const QFontMetrics metrics(painter.font());
  const QRect box(picture.PixelOf(at), QSize(metrics.horizontalAdvance(shown), metrics.height()));
  painter.fillRect(box, ToQColor(kPlotBackgroundWhite));
  painter.setPen(ToQColor(kPlotAxisBlack));
  painter.drawText(box.left(), box.top() + metrics.ascent(), shown);
}

void DrawTexts(PlotPicture& picture, QPainter& painter, const PlotAxes& axes) {
  painter.resetTransform();
  painter.setFont(FaceFont());
  const std::string maxX1 = Trimmed(axes.strMaxX1);
  Print(picture, painter, kX1NameAt, "x 1");
  Print(picture, painter, {kPlotSide - kCharacterWidth * maxX1.size(), kX1MaximumTop}, maxX1);
  Print(picture, painter, kX2NameAt, "x 2");
  Print(picture, painter, kX2MaximumAt, Trimmed(axes.strMaxX2) + " ");
}

}  // namespace

void DrawSegment(QPainter& painter, const Segment& segment, Colour colour) {
  painter.setPen(QPen(ToQColor(colour), 0));
  painter.drawLine(QPointF(segment.from.x, segment.from.y), QPointF(segment.to.x, segment.to.y));
}

void DrawProblem(PlotPicture& picture, const Tableau& t, const PlotAxes& axes) {
  DrawRegion(picture, t, axes);
  {
    QPainter painter(&picture.Drawing());
    painter.setTransform(picture.Transform());
    DrawAxes(painter);
    DrawGrid(painter);
    DrawTexts(picture, painter, axes);
    painter.setTransform(picture.Transform());
    for (const Segment& line : ConstraintLines(t, axes.dblMaxX1, axes.dblMaxX2)) {
      DrawSegment(painter, line, kPlotConstraintGreen);
    }
  }
  picture.update();
}

QImage ComposedCopy(const PlotPicture& picture, const std::optional<Segment>& level, QPoint cross) {
  QImage copy = picture.Drawing().copy();
  QPainter painter(&copy);
  if (level) {
    painter.setTransform(picture.Transform());
    DrawSegment(painter, *level, kPlotLevelBlue);
    painter.resetTransform();
  }
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(cross, CrossPicture());
  return copy;
}

}  // namespace tablaris
