#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QTransform>
#include <optional>

#include "graph/plot/plot_coordinates.h"
#include "graph/plot/plot_pixels.h"
#include "numbers/exported.h"

namespace tablaris {

// A picture box with a one-pixel border over a retained drawing with a user coordinate system:
// what is drawn stays until it is cleared, and drawing again paints over it. A line control
// (the level line) is shown over the drawing.
class TABLARIS_EXPORT PlotPicture : public QFrame {
 public:
  PlotPicture(QWidget& parent, const char* name);

  QImage& Drawing() { return drawing_; }
  const QImage& Drawing() const { return drawing_; }
  // The drawing white again.
  void Clear();

  // The plot's coordinate system for everything drawn from now on.
  void SetCoordinateSystem();
  const QTransform& Transform() const { return transform_; }
  // The pixel of the drawing that a point of the coordinate system falls in (PlotPixels).
  QPoint PixelOf(PlotPoint point) const;
  // The same pixel in the picture box, inside its border.
  QPoint PlacedAt(PlotPoint point) const;
  // A distance in pixels as units of the coordinate system, both counted right and down.
  QPointF InUnits(QPointF pixels) const;

  // The line control over the drawing; nothing when it is hidden.
  void SetLine(std::optional<Segment> line);
  const std::optional<Segment>& Line() const { return line_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetSystem(const PlotPixels& system);

  QImage drawing_;
  PlotPixels system_;
  // The same system, for the painter.
  QTransform transform_;
  std::optional<Segment> line_;
};

}  // namespace tablaris
