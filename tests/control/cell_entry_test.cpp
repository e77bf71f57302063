// Typing into the cells: what is stored, what is refused, and Esc.
#include <cmath>

#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

// The tests work the boxes with keys and clicks and then compare the box, the model and its begin
// copy. closer.messages holds the texts of the message windows, so an empty list means that
// nothing was refused.
class CellEntryTest : public ControlTest {
 protected:
  // Types the text into the box and leaves it with Tab.
  void Enter(CellBox& box, const QString& text) {
    Type(box, text);
    Key(Qt::Key_Tab);
  }
  ModalCloser closer;
};

TEST_F(CellEntryTest, ValidEntriesAreStoredAsTypedInBothCopies) {
  // The typed text must survive as it is, even the blank of " 3", while the value is computed
  // beside it: SQRT(16)+2^3 is 4 + 8 = 12.
  const struct {
    const char* typed;
    double value;
  } cases[] = {{"1/3", 1.0 / 3}, {"2 pi", 2 * M_PI}, {" 3", 3}, {"SQRT(16)+2^3", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(cell(2), c.typed);
    EXPECT_EQ(model().strTableau[1][2], c.typed);
    EXPECT_EQ(model().strBeginTableau[1][2], c.typed);
    EXPECT_DOUBLE_EQ(model().dblTableau[1][2], c.value);
    EXPECT_DOUBLE_EQ(model().dblBeginTableau[1][2], c.value);
    EXPECT_EQ(cell(2).text(), c.typed);
  }
  EXPECT_TRUE(closer.messages.empty());
}

TEST_F(CellEntryTest, EachArrayWritesItsOwnModelElement) {
  NewProblem(7, 9);
  // With the view starting at column 3 and row 2, a model index is the visible index plus the
  // first one minus 1: rijF(2) is column 2 + 3 - 1 = 4, and rl(3) is row 3 + 2 - 1 = 4.
  model().intEersteKolom = 3;
  model().intEersteRij = 2;
  Redraw(control().Context());
  Enter(rijF(2), "-5");
  EXPECT_EQ(model().strRij_F[4], "-5");
  EXPECT_DOUBLE_EQ(model().dblBeginRij_F[4], -5);
  Enter(cell(9), "4");  // visible row 2, column 4
  EXPECT_EQ(model().strTableau[3][6], "4");
  Enter(rl(3), "2.5");
  EXPECT_EQ(model().strRL[4], "2.5");
  EXPECT_DOUBLE_EQ(model().dblBeginRL[4], 2.5);
}

TEST_F(CellEntryTest, InvalidEntriesAreRefusedAndLeaveEverythingAsItWas) {
  // A copy, not a reference, so it keeps the state from before the entries.
  const Tableau before = model();
  // Not all of these are malformed: 1/0 and sqrt(-1) parse but have no finite real result, and
  // 1E999 exceeds the range of a double.
  for (const char* typed : {"0,5", "", "   ", "1/0", "sqrt(-1)", "x", "2+", "1E999"}) {
    SCOPED_TRACE(typed);
    closer.messages.clear();
    for (Qt::Key leave : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return}) {
      Type(rl(1), typed);
      Key(leave);
      EXPECT_EQ(focus(), &rl(1));
      EXPECT_EQ(rl(1).text(), typed);
      EXPECT_EQ(rl(1).selectedText(), typed);
    }
    // Three ways of leaving, one message each; clearing the list for each text keeps the count at
    // exactly three.
    EXPECT_EQ(closer.messages, std::vector<std::string>(3, "Invoerfout!"));
    EXPECT_EQ(model().strRL[1], before.strRL[1]);
    EXPECT_EQ(model().strBeginRL[1], before.strBeginRL[1]);
    EXPECT_EQ(model().dblRL[1], before.dblRL[1]);
    EXPECT_TRUE(control().isEnabled());
  }
}

TEST_F(CellEntryTest, ARefusalByAClickElsewhereTakesTheFocusBack) {
  Type(cell(1), "2+");
  // The click aims at another box, so the focus must come back from there, unlike after a key.
  ClickInto(cell(7));
  EXPECT_EQ(closer.messages, std::vector<std::string>{"Invoerfout!"});
  EXPECT_EQ(focus(), &cell(1));
  EXPECT_EQ(cell(1).selectedText(), "2+");
  EXPECT_EQ(FocusProtocol::InvoerFout(), 1);
  EXPECT_EQ(model().strTableau[1][1], " 0");
}

TEST_F(CellEntryTest, EscRestoresTheStoredText) {
  // Stores a text other than the initial " 0", so the check can tell a return to the last entry
  // from a return to the start.
  Enter(cell(1), "5");
  Type(cell(1), "abc");
  Key(Qt::Key_Escape);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  EXPECT_EQ(cell(1).text(), "5");
  EXPECT_EQ(model().strTableau[1][1], "5");
  EXPECT_EQ(control().Focus().LaatsteToets(), 0);
  // "abc" is not a valid entry, so the absence of a message shows that Esc leaves the box without
  // judging its text.
  EXPECT_TRUE(closer.messages.empty());

  // Esc without an edit leaves no mark behind to undo a later entry.
  ClickInto(cell(1));
  Key(Qt::Key_Escape);
  Enter(cell(1), "6");
  EXPECT_EQ(model().strTableau[1][1], "6");
}

TEST_F(CellEntryTest, RetypingTheSameTextIsNoEntry) {
  Enter(cell(1), "3");
  control().Action(MenuItem::kGrafiek).setChecked(true);
  Enter(cell(1), "3");
  // An unchanged text runs no graph refresh, which would switch the mark off and on again.
  QSignalSpy toggles(&control().Action(MenuItem::kGrafiek), &QAction::toggled);
  Enter(cell(1), "3");
  EXPECT_EQ(toggles.count(), 0);
  Enter(cell(1), "4");
  // Off and on again makes two toggles and ends where it began, so the count, not the final mark,
  // proves that the refresh ran.
  EXPECT_EQ(toggles.count(), 2);
  EXPECT_TRUE(control().Action(MenuItem::kGrafiek).isChecked());
}

TEST_F(CellEntryTest, LockedCellsTakeTheFocusButNoText) {
  // This column refuses text even while filling in is on; the right-hand side below does so only
  // once blnInvullen is kFalse.
  ClickInto(cell(3));  // a slack column
  QTest::keyClicks(&cell(3), "9");
  EXPECT_EQ(cell(3).text(), " 1");
  control().Context().control.blnInvullen = kFalse;
  Redraw(control().Context());
  ClickInto(rl(1));
  QTest::keyClicks(&rl(1), "9");
  EXPECT_EQ(rl(1).text(), " 0");
  EXPECT_EQ(focus(), &rl(1));
}

TEST_F(CellEntryTest, LockedRightHandSideShowsItsFullValueAsTooltip) {
  Enter(rl(1), "2 pi");
  QTest::mouseMove(&rl(1));
  EXPECT_EQ(rl(1).toolTip(), "");
  control().Context().control.blnInvullen = kFalse;
  Redraw(control().Context());
  QTest::mouseMove(&rl(1), QPoint(5, 5));
  // The tooltip comes from the value, not from the text "2 pi", and shows it to 15 significant
  // digits.
  EXPECT_EQ(rl(1).toolTip(), " 6.28318530717959");
  // Changes the value without a redraw, so the tooltip must follow the model as it stands when the
  // mouse moves.
  model().dblRL[2] = 0.5;
  QTest::mouseMove(&rl(2), QPoint(6, 6));
  EXPECT_EQ(rl(2).toolTip(), " .5");
}

}  // namespace
}  // namespace tablaris
