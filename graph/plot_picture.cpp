/*
 * A bordered widget that keeps its drawing in an image and shows that on each paint, with an
 * optional line on top. The line is stored apart, so it can move without the problem being
 * redrawn. SetSystem sets system_ and transform_ together, so that pixel lookups and painters
 * agree on the scale.
 */
#include "graph/plot_picture.h"

#include <QPainter>

#include "graph/graph_look.h"
#include "graph/plot_drawing.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {
namespace {

constexpr int kBorder = 1;

QTransform TransformOf(const PlotPixels& system) {
  return {system.scaleX, 0, 0, system.scaleY, system.offsetX, system.offsetY};
}

}  // namespace

PlotPicture::PlotPicture(QWidget& parent, const char* name) : QFrame(&parent) {
  setObjectName(name);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kBorder);
  const QRect box = TwipsRect(frame::kPicture);
  setGeometry(box);
  // Less the border on both sides, the image matches the contents rectangle and is shown unscaled.
  // Its pixels start uninitialised, hence the Clear that follows.
  drawing_ = QImage(box.size() - QSize(2 * kBorder, 2 * kBorder), QImage::Format_RGB32);
  Clear();
  // Until the plot's system is set the picture counts in twips from its top left corner.
  SetSystem(PlotPixels::Scaled(kTwipsPerPixel));
}

void PlotPicture::Clear() {
  drawing_.fill(ToQColor(kPlotBackgroundWhite));
  update();
}

void PlotPicture::SetCoordinateSystem() {
  SetSystem(PlotPixels::PlotSystem(drawing_.width(), drawing_.height()));
}

void PlotPicture::SetSystem(const PlotPixels& system) {
  system_ = system;
  transform_ = TransformOf(system);
}

QPoint PlotPicture::PixelOf(PlotPoint point) const {
  const PlotPixel pixel = system_.PixelOf(point);
  return {pixel.x, pixel.y};
}

// PixelOf counts from the drawing's corner; a child placed in the widget must also step over the
// border.
QPoint PlotPicture::PlacedAt(PlotPoint point) const {
  return PixelOf(point) + contentsRect().topLeft();
}

// For distances, not positions: the offsets are left out and the sign of the scale is dropped.
QPointF PlotPicture::InUnits(QPointF pixels) const {
  return {system_.UnitsAcross(pixels.x()), system_.UnitsDown(pixels.y())};
}

void PlotPicture::SetLine(std::optional<Segment> line) {
  line_ = line;
  update();
}

void PlotPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect(), drawing_);
  if (!line_) return;
  // Set while the painter still counts in widget pixels; it keeps the line off the border.
  painter.setClipRect(contentsRect());
  painter.translate(contentsRect().topLeft());
  // The true combines the transform with the translation past the border instead of replacing it.
  painter.setTransform(transform_, true);
  DrawSegment(painter, *line_, kPlotLevelBlue);
}

}  // namespace tablaris
