// The scroll bars of a tableau bigger than the window, under the mouse.
#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

// Longer than a scroll bar waits before it repeats a step.
constexpr int kStillMilliseconds = 1000;

class Scrolling : public DesktopTest {
 protected:
  bool WaitUntilChanged(Area area, const Image& from, int milliseconds = kDeadlineMilliseconds) {
    desktop().ParkPointer();
    return WaitUntil([&] { return desktop().Grab(area) != from; }, milliseconds);
  }
};

// The thumb drags the window along, the arrows step one column or row; each stops when let go.
TEST_F(Scrolling, TheBarsMoveTheWindowAndStopWhenLetGo) {
  StartOnNewProblem(20, 10);  // 30 columns
  Desktop& d = desktop();
  const Image start = d.Settled(at::kColumnNumbers);
  d.Drag(d.Main(), at::kHScrollThumbAtStart, at::kHScrollMiddle);
  ASSERT_TRUE(WaitUntilChanged(at::kColumnNumbers, start));
  const Image dragged = d.Settled(at::kColumnNumbers);
  const auto afterDrag = d.SaveAs("dragged.tbl");
  ASSERT_TRUE(afterDrag) << d.Describe();
  const int column = afterDrag->intEersteKolom;
  EXPECT_GT(column, 5);
  EXPECT_LT(column, 22);
  EXPECT_TRUE(d.Shows(at::kColumnNumbers, dragged)) << "the window moved on after the drag";

  d.Click(at::kHScrollRightArrow);
  ASSERT_TRUE(WaitUntilChanged(at::kColumnNumbers, dragged));
  const Image stepped = d.Settled(at::kColumnNumbers);
  const Image rows = d.Settled(at::kRowNumbers);
  d.Click(at::kVScrollDownArrow);
  ASSERT_TRUE(WaitUntilChanged(at::kRowNumbers, rows));
  const Image steppedDown = d.Settled(at::kRowNumbers);
  const auto afterClicks = d.SaveAs("clicked.tbl");
  ASSERT_TRUE(afterClicks) << d.Describe();
  EXPECT_EQ(afterClicks->intEersteKolom, column + 1);
  EXPECT_EQ(afterClicks->intEersteRij, 2);
  EXPECT_TRUE(d.Shows(at::kColumnNumbers, stepped)) << "the window moved on after the click";
  EXPECT_TRUE(d.Shows(at::kRowNumbers, steppedDown)) << "the window moved on after the click";
}

// An entry refused when the learner clicks a scroll bar's arrow: one message, and the window,
// the bar and the focus stay where they were, with the refused text in its cell.
TEST_F(Scrolling, ARefusalOnAnArrowClickLeavesTheWindowWhereItWas) {
  StartOnNewProblem(8, 10);
  Desktop& d = desktop();
  const Image bar = d.Settled(at::kHScroll);
  const Image numbers = d.Settled(at::kColumnNumbers);
  d.Click(at::FRow(1));
  d.Key("a", Desktop::kControl);
  d.Type("x");
  d.Click(at::kHScrollRightArrow);
  const auto message = d.WaitForWindow(kMessageTitle);
  ASSERT_TRUE(message) << d.Describe();
  EXPECT_TRUE(d.ShowsWarning(*message));
  ASSERT_TRUE(d.Dismiss(kMessageTitle, "Return")) << d.Describe();
  EXPECT_TRUE(d.Shows(at::kHScroll, bar)) << "the thumb moved";
  EXPECT_TRUE(d.Shows(at::kColumnNumbers, numbers)) << "the window moved";
  EXPECT_FALSE(WaitUntilChanged(at::kColumnNumbers, numbers, kStillMilliseconds))
      << "the window moved within a second after OK";
  EXPECT_FALSE(d.Find(kMessageTitle)) << "a second message";

  // The refused x is selected in its cell: typing replaces it.
  d.Type("2");
  d.Key("Tab");
  const auto saved = d.SaveAs("refused.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->strRij_F[1].str(), "2");
  EXPECT_EQ(saved->intEersteKolom, 1);
}

}  // namespace
}  // namespace tablaris::desktop
