#include "graph/plot_picture.h"

#include <QPainter>
#include <cmath>

#include "graph/graph_look.h"
#include "graph/plot_drawing.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {
namespace {

constexpr int kBorder = 1;
// Points that the design places exactly between two pixels may come out a hair off by
// rounding; they still go to the same side.
constexpr double kHalfPixelSlack = 1e-6;

int PixelIndex(double coordinate) {
  return static_cast<int>(std::floor(coordinate + 0.5 + kHalfPixelSlack));
}

}  // namespace

PlotPicture::PlotPicture(QWidget& parent, const char* name) : QFrame(&parent) {
  setObjectName(name);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kBorder);
  const QRect box = TwipsRect(frame::kPicture.left, frame::kPicture.top, frame::kPicture.width,
                              frame::kPicture.height);
  setGeometry(box);
  drawing_ = QImage(box.size() - QSize(2 * kBorder, 2 * kBorder), QImage::Format_RGB32);
  Clear();
  // Until the plot's system is set the picture counts in twips from its top left corner.
  transform_ = QTransform::fromScale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
}

void PlotPicture::Clear() {
  drawing_.fill(ToQColor(kPlotBackgroundWhite));
  update();
}

void PlotPicture::SetCoordinateSystem() {
  QTransform system;
  system.scale(drawing_.width() / (kPlotRight - kPlotLeft),
               drawing_.height() / (kPlotBottom - kPlotTop));
  system.translate(-kPlotLeft, -kPlotTop);
  transform_ = system;
}

QPoint PlotPicture::PixelOf(PlotPoint point) const {
  const QPointF at = transform_.map(QPointF(point.x, point.y));
  return {PixelIndex(at.x()), PixelIndex(at.y())};
}

QPoint PlotPicture::PlacedAt(PlotPoint point) const {
  return PixelOf(point) + contentsRect().topLeft();
}

QPointF PlotPicture::InUnits(QPointF pixels) const {
  return {pixels.x() / std::abs(transform_.m11()), pixels.y() / std::abs(transform_.m22())};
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
  painter.setClipRect(contentsRect());
  painter.translate(contentsRect().topLeft());
  painter.setTransform(transform_, true);
  DrawSegment(painter, *line_, kPlotLevelBlue);
}

}  // namespace tablaris
