#include "graph/cross_picture.h"

#include "graph/graph_look.h"
#include "graph/plot/plot_coordinates.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {
namespace {

constexpr int kSide = 15;
// The picture counts a twip as one of its units, so the cross's pixels make its size there.
static_assert(kSide * kTwipsPerPixel == kCrossSize);
constexpr const char* kPattern[kSide] = {
    ".......#.......", ".......#.......", ".....#####.....", "....#..#..#....", "...#...#...#...",
    "..#....#....#..", "..#....#....#..", "###############", "..#....#....#..", "..#....#....#..",
    "...#...#...#...", "....#..#..#....", ".....#####.....", ".......#.......", ".......#.......",
};

QImage MakeCross() {
  QImage cross(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      cross.setPixelColor(x, y,
                          ToQColor(kPattern[y][x] == '#' ? kPlotCrossRed : kPlotBackgroundWhite));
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
