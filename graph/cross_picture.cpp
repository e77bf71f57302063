#include "graph/cross_picture.h"

#include "graph/graph_look.h"
#include "graph/plot/plot_coordinates.h"
#include "graph/plot/plot_cross.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {
namespace {

// The picture counts a twip as one of its units, so the cross's pixels make its size there.
static_assert(kCrossPixels * kTwipsPerPixel == kCrossSize);

QImage MakeCross() {
  QImage cross(kCrossPixels, kCrossPixels, QImage::Format_RGB32);
  for (int y = 0; y < kCrossPixels; ++y) {
    for (int x = 0; x < kCrossPixels; ++x) {
      cross.setPixelColor(
          x, y, ToQColor(kCrossPattern[y][x] == kCrossRed ? kPlotCrossRed : kPlotBackgroundWhite));
    }
  }
  return cross;
}

}  // namespace

const QImage& CrossPicture() {
  static const QImage cross = MakeCross();
  return cross;
}

}  // namespace tablaris
