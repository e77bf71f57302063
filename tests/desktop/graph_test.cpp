// The graph of the worked example on a real desktop: shown from the menu, the cross and the
// frame dragged with the mouse, Reset, Sluiten, and Kopiëren read back from the clipboard.
#include <cmath>

#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

const std::string kWerkvoorbeeld = EXAMPLES_DIR "/werkvoorbeeld.tbl";

constexpr Rgb kYellow{255, 255, 192};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The graph frame where it first shows, in twips of the main window, and the places in it.
constexpr Place kFrame{1530, 420};
constexpr Place kHandle{kFrame.x + 2000, kFrame.y + 90};
constexpr Place kKopieren{kFrame.x + 1042, kFrame.y + 3472};
constexpr Place kReset{kFrame.x + 547, kFrame.y + 3772};
constexpr Place kSluiten{kFrame.x + 1537, kFrame.y + 3772};
// The plot's origin: the picture at 2040, 240 in the frame, its border of a pixel, and the
// plot's margins of 20 pixels left and 220 pixels down.
constexpr Place kOrigin{kFrame.x + 2040 + 15 + 300, kFrame.y + 240 + 15 + 3300};
// The worked example's axes end at 7; 3000 plot units are 200 pixels.
constexpr double kAxis = 7;
constexpr int kPlotTwips = 3000;
// A pixel of the cross's ring, up and right of its middle: red over the plot, by AND.
constexpr Place kRingOffset{30, -75};

Place Plot(double x1, double x2, Place origin = kOrigin) {
  return {origin.x + static_cast<int>(std::lround(x1 / kAxis * kPlotTwips)),
          origin.y - static_cast<int>(std::lround(x2 / kAxis * kPlotTwips))};
}

Place Offset(Place p, Place by) {
  return {p.x + by.x, p.y + by.y};
}

int Count(const Image& image, Rgb colour) {
  int count = 0;
  for (const Rgb& p : image.pixels)
    count += p == colour ? 1 : 0;
  return count;
}

class Graph : public DesktopTest {
 protected:
  // Opties > &Grafisch, until the region shows.
  bool ShowGraph() {
    Desktop& d = desktop();
    if (!d.PopUp(at::kOpties)) return false;
    d.Key("g");
    return Shows(Plot(0.5, 0.5), kYellow);
  }
  bool Shows(Place place, Rgb colour) {
    return WaitUntil([&] { return desktop().Pixel(place) == colour; });
  }
  bool ShowsCrossAt(Place middle) { return Shows(Offset(middle, kRingOffset), kRed); }
  // The cross dragged from the origin to (1.4, 1.4), 40 pixels up and right.
  void DragCross() { desktop().Drag(desktop().Main(), kOrigin, Plot(1.4, 1.4)); }
};

TEST_F(Graph, TheCrossFollowsTheMouseWithTheLevelLineAndResetPutsItBack) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  ASSERT_TRUE(ShowGraph()) << d.Describe();
  ASSERT_TRUE(ShowsCrossAt(kOrigin)) << d.Describe();

  DragCross();
  EXPECT_TRUE(ShowsCrossAt(Plot(1.4, 1.4))) << d.Describe();
  EXPECT_TRUE(Shows(Offset(kOrigin, kRingOffset), kYellow)) << "the cross has left the origin";
  // 3x1 + 2x2 = 7 crosses x1 = 0.5 at x2 = 2.75.
  const Place onLevelLine = Plot(0.5, 2.75);
  EXPECT_TRUE(WaitUntil([&] {
    return Count(d.Grab({Offset(onLevelLine, {-15, -30}), 45, 75}), kBlue) > 0;
  })) << "the level line through the cross";

  d.Click(kReset);
  EXPECT_TRUE(ShowsCrossAt(kOrigin)) << d.Describe();
}

TEST_F(Graph, TheFrameIsDraggedByItsHandleAndStaysInsideTheControl) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  ASSERT_TRUE(ShowGraph()) << d.Describe();
  // Far right and up: the frame stops with its left edge at 3195 and its top at 10.
  d.Drag(d.Main(), kHandle, {kHandle.x + 3000, kHandle.y - 1000});
  const Place moved{3195 - kFrame.x, 10 - kFrame.y};
  EXPECT_TRUE(Shows(Offset(Plot(0.5, 0.5), moved), kYellow)) << d.Describe();
  EXPECT_TRUE(WaitUntil([&] { return d.Pixel(Plot(0.5, 0.5)) != kYellow; }))
      << "the frame has left its first place";
}

TEST_F(Graph, SluitenHidesTheGraph) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  ASSERT_TRUE(ShowGraph()) << d.Describe();
  d.Click(kSluiten);
  EXPECT_TRUE(WaitUntil([&] { return d.Pixel(Plot(0.5, 0.5)) != kYellow; })) << d.Describe();
}

TEST_F(Graph, KopierenPutsThePlotWithTheLevelLineAndTheCrossOnTheClipboard) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  ASSERT_TRUE(ShowGraph()) << d.Describe();
  DragCross();
  ASSERT_TRUE(ShowsCrossAt(Plot(1.4, 1.4))) << d.Describe();
  d.Click(kKopieren);
  std::optional<Image> copy;
  ASSERT_TRUE(WaitUntil([&] { return (copy = d.ClipboardImage()).has_value(); })) << d.Describe();
  ASSERT_EQ(copy->width, 243);
  ASSERT_EQ(copy->height, 243);
  const auto at = [&](int x, int y) { return copy->pixels[y * copy->width + x]; };
  // The picture's origin is its pixel (20, 220); (1.4, 1.4) lies 40 pixels up and right.
  EXPECT_EQ(at(30, 210), kYellow);
  EXPECT_EQ(at(60 + 2, 180 - 5), kRed) << "the cross's ring";
  EXPECT_GT(Count(*copy, kBlue), 50) << "the level line";
}

}  // namespace
}  // namespace tablaris::desktop
