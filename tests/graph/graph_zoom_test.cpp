// The graph at a zoom: the tests run with Qt's scale factor set (QT_SCALE_FACTOR), as
// `varo --zoom` starts. The retained picture keeps its logical size and is scaled as a whole,
// so that its one-pixel samples still fill the feasible region on the screen.
#include <QPixmap>
#include <cmath>

#include "graph/graph_frame.h"
#include "graph/graph_look.h"
#include "graph/plot_picture.h"
#include "tests/control/control_fixture.h"
#include "view/face_style.h"

namespace tablaris {
namespace {

bool InsideRegion(const QImage& drawing, QPoint at, QRgb yellow) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint near = at + QPoint(dx, dy);
      if (!drawing.rect().contains(near) || drawing.pixel(near) != yellow) return false;
    }
  }
  return true;
}

class ZoomedGraphTest : public ControlTest {};

TEST_F(ZoomedGraphTest, EverySampleInsideTheRegionCoversItsWholeEnlargedPixel) {
  const double zoom = control().devicePixelRatioF();
  ASSERT_GT(zoom, 1) << "run with QT_SCALE_FACTOR above 1";
  WorkedExample();
  Choose("mnu_Grafiek");
  PlotPicture& picture = control().Graph().Picture();
  ASSERT_TRUE(picture.isVisible());
  EXPECT_EQ(picture.Drawing().size(), picture.contentsRect().size());
  // The retained drawing alone: the level line and the cross are drawn on their own.
  picture.SetLine(std::nullopt);
  control().Graph().Cross().hide();

  const QPixmap grabbed = picture.grab();
  ASSERT_EQ(grabbed.devicePixelRatio(), zoom);
  const QImage shown = grabbed.toImage();
  const QImage& drawing = picture.Drawing();
  const QRgb yellow = ToQColor(kPlotRegionYellow).rgb();
  const QPoint inside = picture.contentsRect().topLeft();
  int samples = 0, uncovered = 0;
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      if (!InsideRegion(drawing, {x, y}, yellow)) continue;
      ++samples;
      // The screen's pixels whose middles fall in this pixel, enlarged.
      const QPoint at = inside + QPoint(x, y);
      for (int sy = std::ceil(at.y() * zoom - 0.5); sy + 0.5 < (at.y() + 1) * zoom; ++sy) {
        for (int sx = std::ceil(at.x() * zoom - 0.5); sx + 0.5 < (at.x() + 1) * zoom; ++sx)
          uncovered += shown.pixel(sx, sy) == yellow ? 0 : 1;
      }
    }
  }
  EXPECT_GT(samples, 2000);
  EXPECT_EQ(uncovered, 0);
}

}  // namespace
}  // namespace tablaris
