#include "graph/cross_picture.h"

#include "graph/graph_look.h"
#include "view/face_style.h"

namespace tablaris {
namespace {

constexpr int kSide = 15;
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
