// Moving through the cells with the keyboard, in reading order, scrolling where needed.
#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

// Drives the control with simulated key presses and checks which box gets the focus and which part
// of the tableau the window then shows. Each press starts from the cell where the last one ended.
// The grid has five coefficient boxes to a row and seven rows, numbered across, so txtTableau(6)
// begins the second row. Box names stay put while scrolling: intEersteRij and intEersteKolom give
// the model row and column in the first box, and the scroll bars must agree with them. Later tests
// cover the focus catcher that Tab passes through.
class NavigationTest : public ControlTest {
 protected:
  // Presses the key and gives the name of the cell that has the focus afterwards.
  QString Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Key(key, modifiers);
    return focusName();
  }
  // The start cell itself is not in the expected list, only the cells reached from it. A wrong
  // step does not stop the tour, so the names after it may fail as a consequence: read the first
  // failure.
  void Tour(CellBox& start, Qt::Key key, Qt::KeyboardModifiers modifiers,
            const std::vector<const char*>& expected) {
    ClickInto(start);
    for (const char* name : expected) {
      EXPECT_EQ(Press(key, modifiers).toStdString(), name);
    }
  }
};

TEST_F(NavigationTest, TabToursTheStartProblemAndWraps) {
  // The start problem uses two columns and two rows, so boxes 3 to 5 are passed over and the
  // right-hand side follows txtTableau(2).
  Tour(rijF(1), Qt::Key_Tab, Qt::NoModifier,
       {"txtRij_F(2)", "txtTableau(1)", "txtTableau(2)", "txtRL(1)", "txtTableau(6)",
        "txtTableau(7)", "txtRL(2)", "txtRij_F(1)"});
}

TEST_F(NavigationTest, EnterAndCtrlRightMoveAsTab) {
  Tour(rijF(1), Qt::Key_Return, Qt::NoModifier, {"txtRij_F(2)", "txtTableau(1)"});
  // The keypad's Enter is Enter too.
  Tour(rijF(1), Qt::Key_Enter, Qt::KeypadModifier, {"txtRij_F(2)", "txtTableau(1)"});
  Tour(cell(2), Qt::Key_Right, Qt::ControlModifier, {"txtRL(1)", "txtTableau(6)"});
}

TEST_F(NavigationTest, ShiftTabGoesBackAndStopsAtTheFirstFRowCell) {
  // A name given twice at the end of a list means that the last press left the focus where it was.
  Tour(cell(1), Qt::Key_Backtab, Qt::ShiftModifier, {"txtRij_F(2)", "txtRij_F(1)", "txtRij_F(1)"});
  Tour(rl(2), Qt::Key_Backtab, Qt::ShiftModifier,
       {"txtTableau(7)", "txtTableau(6)", "txtRL(1)", "txtTableau(2)"});
  Tour(rl(1), Qt::Key_Left, Qt::ControlModifier, {"txtTableau(2)", "txtTableau(1)"});
}

TEST_F(NavigationTest, UpAndDownStayInTheColumn) {
  // Box 7 is row 2, column 2 (5 + 2). Unlike Tab, Up and Down do not wrap at the ends of the
  // column.
  Tour(rijF(2), Qt::Key_Down, Qt::NoModifier, {"txtTableau(2)", "txtTableau(7)", "txtTableau(7)"});
  Tour(cell(7), Qt::Key_Up, Qt::NoModifier, {"txtTableau(2)", "txtRij_F(2)", "txtRij_F(2)"});
  Tour(rl(1), Qt::Key_Down, Qt::NoModifier, {"txtRL(2)", "txtRL(2)"});
}

TEST_F(NavigationTest, LeftAndRightAloneMoveTheCaret) {
  Type(cell(1), "12");
  cell(1).setCursorPosition(2);
  EXPECT_EQ(Press(Qt::Key_Left), "txtTableau(1)");
  EXPECT_EQ(cell(1).cursorPosition(), 1);
}

TEST_F(NavigationTest, DownFromTheLastVisibleRowScrollsOneRow) {
  NewProblem(2, 10);
  ClickInto(rl(7));
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  // The focus stays in box 7 while the window moves from row 1 to row 2, so that box now shows row
  // 2 + 7 - 1 = 8.
  EXPECT_EQ(Press(Qt::Key_Down), "txtRL(7)");
  EXPECT_EQ(model().intEersteRij, 2);
  EXPECT_EQ(grid().VScroll().value(), 2);
  EXPECT_EQ(redraws.count(), 1);
  EXPECT_EQ(label("lblRij(7)").text(), " 8  ");
  // Row 7 is still in the window, so Up only moves the focus; the window scrolls back only when Up
  // is pressed in the first box.
  EXPECT_EQ(Press(Qt::Key_Up), "txtRL(6)");
  ClickInto(rl(1));
  EXPECT_EQ(Press(Qt::Key_Up), "txtRL(1)");
  EXPECT_EQ(model().intEersteRij, 1);
  EXPECT_EQ(grid().VScroll().value(), 1);
}

TEST_F(NavigationTest, DownFromTheFRowGoesBackToTheFirstRow) {
  NewProblem(2, 10);
  grid().VScroll().setValue(4);
  ASSERT_EQ(label("lblRij(1)").text(), " 4  ");
  ClickInto(rijF(2));
  // With row 4 at the top, Down from the F row must not land on row 4: the window returns to row 1
  // first.
  EXPECT_EQ(Press(Qt::Key_Down), "txtTableau(2)");
  EXPECT_EQ(model().intEersteRij, 1);
  EXPECT_EQ(grid().VScroll().value(), 1);
  EXPECT_EQ(label("lblRij(1)").text(), " 1  ");
}

TEST_F(NavigationTest, EightDecisionVariablesScrollSideways) {
  NewProblem(8, 2);
  ClickInto(cell(5));
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  // Box 5 shows column 5 of 8. Tab needs column 6, so the window starts at 2 and the same box
  // shows 2 + 5 - 1 = 6, after a single redraw.
  EXPECT_EQ(Press(Qt::Key_Tab), "txtTableau(5)");
  EXPECT_EQ(model().intEersteKolom, 2);
  EXPECT_EQ(grid().HScroll().value(), 2);
  EXPECT_EQ(redraws.count(), 1);
  EXPECT_EQ(label("lblKLM(5)").text(), " 6");

  ClickInto(rl(1));
  // Going back from a right-hand side leads to the last column of its row, so the window jumps to
  // column 4, where box 5 shows column 8.
  EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ShiftModifier), "txtTableau(5)");
  EXPECT_EQ(model().intEersteKolom, 4);
  EXPECT_EQ(grid().HScroll().value(), 4);
  EXPECT_EQ(label("lblKLM(5)").text(), " 8");
}

TEST_F(NavigationTest, TabToursTheWholeOfABigTableau) {
  // Every F-row cell and coefficient of the decision columns and every right-hand side once,
  // in reading order, back to the start; the window follows.
  NewProblem(7, 9);
  ClickInto(rijF(1));
  std::vector<std::pair<int, int>> visited;  // (row, column), 0 for the F row / right side
  // Seven F-row cells and nine rows of seven coefficients plus a right-hand side make 79 presses,
  // the last of which wraps to the start.
  for (int step = 0; step < 7 + 9 * 8; ++step) {
    Key(Qt::Key_Tab);
    auto* box = qobject_cast<CellBox*>(focus());
    // Must be an assertion that ends the test, since the next line dereferences the box.
    ASSERT_NE(box, nullptr) << step;
    const ModelCell m = ModelCellOf(model(), box->Ref());
    ASSERT_TRUE(m.inside) << step;
    EXPECT_EQ(grid().HScroll().value(), model().intEersteKolom);
    EXPECT_EQ(grid().VScroll().value(), model().intEersteRij);
    visited.emplace_back(m.row, m.column);
  }
  std::vector<std::pair<int, int>> expected;
  // The tour starts on F-row column 1, so the list begins at column 2 and that first cell comes
  // last.
  for (int c = 2; c <= 7; ++c)
    expected.emplace_back(0, c);
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 7; ++c)
      expected.emplace_back(r, c);
    expected.emplace_back(r, 0);
  }
  expected.emplace_back(0, 1);
  EXPECT_EQ(visited, expected);
}

TEST_F(NavigationTest, ShiftTabFromTheFirstCoefficientWithManyDecisionVariables) {
  NewProblem(8, 2);
  ClickInto(cell(1));
  // The cell before row 1, column 1 is the last F-row cell, column 8, which the window shows in
  // box 5 only when it starts at column 4.
  EXPECT_EQ(Press(Qt::Key_Backtab, Qt::ShiftModifier), "txtRij_F(5)");
  EXPECT_EQ(model().intEersteKolom, 4);
  EXPECT_EQ(label("lblKLM(5)").text(), " 8");
}

TEST_F(NavigationTest, CtrlEnterStoresWithoutMoving) {
  Type(cell(2), "7/2");
  EXPECT_EQ(Press(Qt::Key_Return, Qt::ControlModifier), "txtTableau(2)");
  EXPECT_EQ(model().strTableau[1][2], "7/2");
  EXPECT_DOUBLE_EQ(model().dblBeginTableau[1][2], 3.5);
}

// Reads the record of the cell left as the catcher gets the focus, before it moves on.
class RecordOnFocusIn : public QObject {
 public:
  // Keeps a reference, so the protocol must outlive this object.
  explicit RecordOnFocusIn(FocusProtocol& focus) : focus_(focus) {
    focus_.TxtTab().installEventFilter(this);
  }
  std::string recorded;

 protected:
  // An event filter runs before the watched widget handles the event, so the record is read while
  // it still names the cell left. Returning false lets the catcher receive the event and move the
  // focus on.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      recorded = focus_.VerlatenCel() + " " + std::to_string(focus_.VerlatenIndex());
    }
    return false;
  }

 private:
  FocusProtocol& focus_;
};

TEST_F(NavigationTest, TabThroughTheCatcherRecordsTheCellLeft) {
  ClickInto(rl(1));
  // The record is made when the cell is left for a catcher and cleared once it moved on.
  RecordOnFocusIn record(control().Focus());
  Key(Qt::Key_Tab);
  const std::string recorded = record.recorded;
  EXPECT_EQ(recorded, "txtRL 1");
  EXPECT_EQ(focusName(), "txtTableau(6)");
  EXPECT_EQ(control().Focus().VerlatenCel(), "");
  EXPECT_EQ(control().Focus().VerlatenIndex(), -1);
}

TEST_F(NavigationTest, ACatcherReachedFromOutsideACellMovesNothing) {
  FocusBox& catcher = control().Focus().TxtTab();
  // No cell was left, so there is nothing to move on from: the catcher keeps the focus, and typed
  // text does not stay in it.
  catcher.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus(), &catcher);
  QTest::keyClicks(&catcher, "abc");
  EXPECT_EQ(catcher.text(), "");
}

TEST_F(NavigationTest, EveryKeyInEveryCellInEveryModeIsSafe) {
  NewProblem(6, 9);
  const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Up,
                          Qt::Key_Down,   Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Escape,
                          Qt::Key_Delete, Qt::Key_A,       Qt::Key_5,      Qt::Key_Home};
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::AltModifier};
  // Must exist before the first key: a modal window runs its own event loop, and the key press
  // would not return until it closed.
  ModalCloser closer;
  for (Bool16 invullen : {kTrue, kFalse}) {
    control().Context().control.blnInvullen = invullen;
    for (int k = 1; k <= 47; ++k) {
      // Numbers all 47 boxes in one range: 1 to 5 are the F row, 6 to 40 the coefficients 1 to 35,
      // and 41 to 47 the right-hand sides 1 to 7.
      CellBox& box = k <= 5 ? rijF(k) : k <= 40 ? cell(k - 5) : rl(k - 40);
      for (Qt::Key key : keys) {
        for (auto modifier : modifiers) {
          // Each key starts from the same window position, so one case cannot affect the next
          // through scrolling. The fields are set directly, which is why the grid and the bars are
          // brought up to date by hand.
          model().intEersteKolom = 1;
          model().intEersteRij = 1;
          Redraw(control().Context());
          SyncScrollBars(control().Context());
          if (box.isHidden()) continue;
          box.setFocus();
          QTest::keyClick(&box, key, modifier);
          ASSERT_GE(model().intEersteKolom, 1);
          // With 6 columns and 9 rows the first column may be at most 2 and the first row at most
          // 3; beyond that the window would run past the tableau.
          ASSERT_LE(model().intEersteKolom, model().NrKolommen() - 4);
          ASSERT_GE(model().intEersteRij, 1);
          ASSERT_LE(model().intEersteRij, model().NrVglen() - 6);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tablaris
