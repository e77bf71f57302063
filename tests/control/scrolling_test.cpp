// The scroll bars move the window; the program's own settings of them never redraw twice.
#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

using ScrollingTest = ControlTest;

TEST_F(ScrollingTest, BarsRunOverTheWholeTableau) {
  // Five columns and seven rows are visible, so a bar's maximum is the total minus the visible
  // number plus one: 8 - 5 + 1 = 4 here, and 10 - 7 + 1 = 4 for the rows below.
  NewProblem(4, 4);  // 8 columns
  EXPECT_EQ(grid().HScroll().minimum(), 1);
  EXPECT_EQ(grid().HScroll().maximum(), 4);
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  grid().HScroll().setValue(4);
  EXPECT_EQ(redraws.count(), 1);
  EXPECT_EQ(model().intEersteKolom, 4);
  EXPECT_EQ(label("lblKLM(1)").text(), " 4");
  EXPECT_EQ(label("lblKLM(5)").text(), " 8");

  NewProblem(2, 10);  // 12 columns, 10 rows
  EXPECT_EQ(grid().VScroll().maximum(), 4);
  // A new problem starts at its first row again.
  EXPECT_EQ(grid().VScroll().value(), 1);
  grid().VScroll().setValue(4);
  EXPECT_EQ(model().intEersteRij, 4);
  EXPECT_EQ(label("lblRij(1)").text(), " 4  ");
  EXPECT_EQ(label("lblRij(7)").text(), " 10  ");
}

TEST_F(ScrollingTest, TheBiggestTableauScrollsToEveryCornerAndBack) {
  NewProblem(20, 10);  // 30 columns, 10 rows
  QScrollBar& h = grid().HScroll();
  QScrollBar& v = grid().VScroll();
  ASSERT_EQ(h.maximum(), 26);
  ASSERT_EQ(v.maximum(), 4);
  // Each step moves one bar at a time and the last returns to the start. A bar set to the value it
  // already has emits nothing, so the labels must also stay right without a redraw.
  const std::pair<int, int> corners[] = {{26, 1}, {26, 4}, {1, 4}, {1, 1}};
  for (const auto& [column, row] : corners) {
    h.setValue(column);
    v.setValue(row);
    EXPECT_EQ(label("lblKLM(1)").text(), QStringLiteral(" %1").arg(column));
    EXPECT_EQ(label("lblRij(1)").text(), QStringLiteral(" %1  ").arg(row));
    // Cell 35 is the last one, visible row 7 and column 5, so it shows the entry 6 rows and 4
    // columns past the start; at {26, 4} that is [10][30].
    EXPECT_EQ(cell(35).text().toStdString(), model().strTableau[row + 6][column + 4].str());
  }
  // Arrow and page clicks step one column.
  h.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  h.triggerAction(QAbstractSlider::SliderPageStepAdd);
  // One arrow step and one page step lead from 1 to 2 to 3, so the page step is 1 as well.
  EXPECT_EQ(model().intEersteKolom, 3);
}

TEST_F(ScrollingTest, ProgramSettingsAreGated) {
  NewProblem(4, 4);
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  model().intEersteKolom = 3;
  // Carries the model's start column over to the bar; the change this makes in the bar must not
  // come back as a redraw.
  SyncHScrollBar(control().Context());
  EXPECT_EQ(grid().HScroll().value(), 3);
  EXPECT_EQ(redraws.count(), 0);
  // With this flag off, moving the bar leaves the model alone: the bar goes to 2 while the start
  // column stays 3.
  control().Context().control.blnScrollen = kFalse;
  grid().HScroll().setValue(2);
  EXPECT_EQ(model().intEersteKolom, 3);
  control().Context().control.blnScrollen = kTrue;
}

TEST_F(ScrollingTest, DraggingTheThumbRedrawsAtEveryStep) {
  NewProblem(20, 10);
  QScrollBar& h = grid().HScroll();
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  h.setSliderDown(true);
  for (int position = 2; position <= 6; ++position)
    h.setSliderPosition(position);
  h.setSliderDown(false);
  // Positions 2 to 6 give one redraw each. Letting go adds none, because the value is already 6.
  EXPECT_EQ(redraws.count(), 5);
  EXPECT_EQ(label("lblKLM(1)").text(), " 6");
}

TEST_F(ScrollingTest, ClickingABarLeavesTheFocusInTheHiddenBox) {
  NewProblem(4, 4);
  // Three pixels from the right end lies the arrow button, so the click moves the window one
  // column, from 1 to 2.
  QTest::mouseClick(&grid().HScroll(), Qt::LeftButton, {}, QPoint(grid().HScroll().width() - 3, 5));
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  EXPECT_EQ(model().intEersteKolom, 2);
  // Keys typed next go to the control, not the bar.
  QTest::keyClick(focus(), Qt::Key_Right);
  // Had the bar kept the focus, the Right key would have moved it on to 3.
  EXPECT_EQ(model().intEersteKolom, 2);
}

TEST_F(ScrollingTest, SmallTableauShowsNoBar) {
  EXPECT_TRUE(grid().HScroll().isHidden());
  EXPECT_TRUE(grid().VScroll().isHidden());
  // Ten columns and eight rows exceed the visible five and seven, so both bars are needed.
  NewProblem(2, 8, 0, 0);
  EXPECT_FALSE(grid().HScroll().isHidden());
  EXPECT_FALSE(grid().VScroll().isHidden());
}

}  // namespace
}  // namespace tablaris
