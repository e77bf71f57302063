/*
 * Paints the problem into the picture's stored image and makes copies that also hold the level
 * line and the cross. DrawProblem goes from back to front: region, scale, texts, constraint lines,
 * each covering what came before. Lines are drawn in plot units through the picture's transform,
 * whereas region, texts and cross are placed by pixel.
 */
#include "graph/plot_drawing.h"

#include <QFontMetrics>
#include <QString>
#include <array>
#include <string>

#include "graph/cross_picture.h"
#include "graph/graph_look.h"
#include "graph/plot/plot_lines.h"
#include "graph/plot/plot_region.h"
#include "graph/plot/plot_scale.h"
#include "graph/plot_picture.h"
#include "view/face_style.h"

namespace tablaris {
namespace {

// Each feasible sample as one pixel, straight into the drawing.
void DrawRegion(PlotPicture& picture, const Tableau& t, const PlotAxes& axes) {
  const FeasibleSamples samples(t, axes.dblMaxX1);
  std::array<int, kSamplesPerSide> columns{};
  std::array<int, kSamplesPerSide> rows{};
  // A pixel's column depends on x alone and its row on y alone, so two lists of 201 conversions
  // cover the whole grid.
  for (int k = 0; k < kSamplesPerSide; ++k) {
    columns[k] = picture.PixelOf({static_cast<double>(k * kSampleStep), 0}).x();
    rows[k] = picture.PixelOf({0, static_cast<double>(k * kSampleStep)}).y();
  }
  QImage& drawing = picture.Drawing();
  const QRect inside = drawing.rect();
  const QRgb yellow = ToQColor(kPlotRegionYellow).rgb();
  for (int j = 0; j < kSamplesPerSide; ++j) {
    // scanLine needs a row within the image, so this test comes before it; columns are tested one
    // by one below.
    if (rows[j] < 0 || rows[j] >= drawing.height()) continue;
    // The cast relies on the drawing's 32-bit pixel format.
    auto* line = reinterpret_cast<QRgb*>(drawing.scanLine(rows[j]));
    for (int i = 0; i < kSamplesPerSide; ++i) {
      if (samples.At(i, j) && inside.contains(columns[i], rows[j])) line[columns[i]] = yellow;
    }
  }
}

Colour InkOf(ScaleInk ink) {
  return ink == ScaleInk::kGrid ? kPlotGridGrey : kPlotAxisBlack;
}

void DrawScale(QPainter& painter) {
  for (const ScaleLine& line : ScaleLines())
    DrawSegment(painter, line.segment, InkOf(line.ink));
}

// Text with its top left corner at the current position, on an opaque white background.
void Print(PlotPicture& picture, QPainter& painter, PlotPoint at, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const QFontMetrics metrics(painter.font());
  const QRect box(picture.PixelOf(at), QSize(metrics.horizontalAdvance(shown), metrics.height()));
  painter.fillRect(box, ToQColor(kPlotBackgroundWhite));
  painter.setPen(ToQColor(kPlotAxisBlack));
  // drawText takes the baseline, which lies the font's ascent below the top of the box.
  painter.drawText(box.left(), box.top() + metrics.ascent(), shown);
}

void DrawTexts(PlotPicture& picture, QPainter& painter, const PlotAxes& axes) {
  // PixelOf already yields pixels, so the plot transform must be off; its negative y scale would
  // also turn the letters upside down.
  painter.resetTransform();
  painter.setFont(FaceFont());
  for (const AxisText& text : AxisTexts(axes))
    Print(picture, painter, text.at, text.text);
}

}  // namespace

void DrawSegment(QPainter& painter, const Segment& segment, Colour colour) {
  // Width 0 makes a cosmetic pen, one pixel wide whatever the transform's scale.
  painter.setPen(QPen(ToQColor(colour), 0));
  painter.drawLine(QPointF(segment.from.x, segment.from.y), QPointF(segment.to.x, segment.to.y));
}

void DrawProblem(PlotPicture& picture, const Tableau& t, const PlotAxes& axes) {
  DrawRegion(picture, t, axes);
  {
    // The block ends the painter before the repaint is requested. The region is written before it
    // opens, straight into the image's memory.
    QPainter painter(&picture.Drawing());
    painter.setTransform(picture.Transform());
    DrawScale(painter);
    DrawTexts(picture, painter, axes);
    // DrawTexts left the painter in pixels, and the constraint lines are in plot units again.
    painter.setTransform(picture.Transform());
    for (const Segment& line : ConstraintLines(t, axes.dblMaxX1, axes.dblMaxX2)) {
      DrawSegment(painter, line, kPlotConstraintGreen);
    }
  }
  picture.update();
}

QImage ComposedCopy(const PlotPicture& picture, const std::optional<Segment>& level, QPoint cross) {
  // A deep copy, so the level line and the cross never get into the picture's own drawing.
  QImage copy = picture.Drawing().copy();
  QPainter painter(&copy);
  if (level) {
    painter.setTransform(picture.Transform());
    DrawSegment(painter, *level, kPlotLevelBlue);
    painter.resetTransform();
  }
  // The AND works on each colour channel, so the cross cannot lighten a pixel: a black axis under
  // it stays black.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(cross, CrossPicture());
  return copy;
}

}  // namespace tablaris
