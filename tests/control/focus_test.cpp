// The control's own focus: the hidden boxes and the header strip's colours.
#include <QScrollBar>

#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

// The strip's colour while the focus is in the control, and below it the colour while it is
// elsewhere.
const QColor kActive{0, 192, 192};
const QColor kInactive{192, 192, 192};

QColor StripColour(Varoctrl& control) {
  return control.Header().palette().color(QPalette::Window);
}

class FocusTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The base set-up must come first, as it makes the window and the control. The window owns the
    // box; it lies 4 pixels below the control, so that a click on it does not hit the control.
    other_ = new QLineEdit(window_.get());
    other_->move(0, control().height() + 4);
    other_->show();
  }
  QLineEdit* other_ = nullptr;
};

TEST_F(FocusTest, FirstShowParksTheFocusAndActivates) {
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  EXPECT_EQ(StripColour(control()), kActive);
}

TEST_F(FocusTest, LeavingTheControlGreysTheStripAndEnteringParksTheFocus) {
  other_->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(StripColour(control()), kInactive);
  // A menu button may hold the focus itself; only the hidden tab boxes pass it on to `TxtFocus`.
  control().Header().Button(MenuButton::kOpties).setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus(), &control().Header().Button(MenuButton::kOpties));
  EXPECT_EQ(StripColour(control()), kActive);
  other_->setFocus(Qt::TabFocusReason);
  control().Focus().TxtTab().setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

TEST_F(FocusTest, ClickingTheStripOrTheBackgroundParksTheFocus) {
  // Two points that must hit no button and no cell: the right end of the strip and the lower left
  // corner of the 600 by 296 control. A change of layout may call for other points.
  const QPoint strip(560, 20);
  const QPoint background(5, 285);
  other_->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(&control().Header(), Qt::LeftButton, {}, strip);
  EXPECT_EQ(StripColour(control()), kActive);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());

  control().Focus().TxtTab().setFocus(Qt::TabFocusReason);
  QTest::mouseClick(&control(), Qt::LeftButton, {}, background);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());

  // A cell or a menu button keeps it.
  ClickInto(cell(1));
  QTest::mouseClick(&control().Header(), Qt::LeftButton, {}, strip);
  EXPECT_EQ(focus(), &cell(1));
  QTest::mouseClick(&control(), Qt::LeftButton, {}, background);
  EXPECT_EQ(focus(), &cell(1));
  QPushButton& help = control().Header().Button(MenuButton::kHelp);
  help.setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(&control(), Qt::LeftButton, {}, background);
  EXPECT_EQ(focus(), &help);
}

TEST_F(FocusTest, AMenuButtonLeavesTheCellBeingEditedFirst) {
  // It must exist before the entry is refused: the message window is modal and would hold up the
  // test if nothing closed it.
  ModalCloser closer;
  Type(cell(1), "4*2");
  QTest::mouseClick(&control().Header().Button(MenuButton::kBewerken), Qt::LeftButton);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  // The model keeps the text as typed, not its value 8.
  EXPECT_EQ(model().strTableau[1][1], "4*2");
  // An unfinished expression is refused, so the button does not get as far as parking the focus.
  Type(cell(1), "4*");
  QTest::mouseClick(&control().Header().Button(MenuButton::kBewerken), Qt::LeftButton);
  EXPECT_EQ(focus(), &cell(1));
  EXPECT_EQ(closer.messages, std::vector<std::string>{"Invoerfout!"});
}

TEST_F(FocusTest, ARefusedEntryKeepsTheFocusWhenItIsLeftForAnotherWidget) {
  ModalCloser closer;
  Type(rl(2), "1/0");
  QTest::mouseClick(other_, Qt::LeftButton);
  EXPECT_EQ(closer.messages, std::vector<std::string>{"Invoerfout!"});
  EXPECT_EQ(focus(), &rl(2));
  // The refused text comes back selected, so that typing a correction replaces it.
  EXPECT_EQ(rl(2).selectedText(), "1/0");
  EXPECT_EQ(StripColour(control()), kActive);
}

TEST_F(FocusTest, AltLettersAreTheControlsKeysNotTheButtonsMnemonics) {
  ClickInto(cell(1));
  QSignalSpy clicks(&control().Header().Button(MenuButton::kBestand), &QPushButton::clicked);
  Key(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 0);
  // The parked focus shows that the control did handle the key, so the zero clicks above do not
  // come from a key that got lost.
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

TEST_F(FocusTest, TheHiddenBoxesStayEmptyAndOutOfSight) {
  QTest::keyClicks(&control().Focus().TxtFocus(), "x");
  QTest::keyClick(&control().Focus().TxtFocus(), Qt::Key_Left);
  EXPECT_EQ(control().Focus().TxtFocus().text(), "");
  for (QWidget* box : {static_cast<QWidget*>(&control().Focus().TxtFocus()),
                       static_cast<QWidget*>(&control().Focus().TxtTab()),
                       static_cast<QWidget*>(&control().Focus().TxtShiftTab())}) {
    EXPECT_TRUE(control().Header().geometry().contains(box->geometry()))
        << box->objectName().toStdString();
    // They must count as visible, as Qt gives no focus to a hidden widget. They are kept from
    // sight by lying within the strip instead.
    EXPECT_TRUE(box->isVisible());
  }
}

TEST_F(FocusTest, AResizeIsUndone) {
  control().resize(100, 100);
  EXPECT_EQ(control().size(), QSize(600, 296));
}

// A refusal takes the focus back to the cell; the moves after the correction go on.
TEST_F(FocusTest, AfterARefusalTheNextMovesGoOn) {
  // Each case leaves the refused cell in another way, and all must end in the same state.
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"Tab", [this] { Key(Qt::Key_Tab); }},
      {"Down", [this] { Key(Qt::Key_Down); }},
      {"Enter", [this] { Key(Qt::Key_Return); }},
      {"click", [this] { QTest::mouseClick(&rl(1), Qt::LeftButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new problem and a new closer for each case, so that texts and messages of the case before
    // do not count.
    NewProblem(2, 2);
    ModalCloser closer;
    // The comma is not accepted as a decimal sign, so this entry is refused.
    Type(rijF(2), "0,5");
    c.leave();
    ASSERT_EQ(focus(), &rijF(2));
    EXPECT_EQ(rijF(2).selectedText(), "0,5");
    // Typed without clearing the cell: the refused text is still selected and gives way.
    QTest::keyClicks(focus(), "2 pi");
    Key(Qt::Key_Tab);
    EXPECT_EQ(model().strRij_F[2], "2 pi");
    // Column 2 is the last one to fill in, so Tab goes from the objective row to the first cell of
    // row 1.
    ASSERT_EQ(focus(), &cell(1));
    QTest::keyClicks(focus(), "1");
    Key(Qt::Key_Tab);
    EXPECT_EQ(model().strTableau[1][1], "1");
    EXPECT_EQ(focus(), &cell(2));
    // One message for the whole case: neither the corrected entry nor the later moves bring up a
    // second one.
    EXPECT_EQ(closer.messages, std::vector<std::string>{"Invoerfout!"});
  }
}

TEST_F(FocusTest, TheStripIsGreyWhileAModalWindowIsOpen) {
  ModalCloser closer;
  QColor during;
  closer.plan.push_back([&](QDialog& dialog) {
    // Read from inside the step, while the window is open; afterwards the strip has its active
    // colour back.
    during = StripColour(control());
    dialog.accept();
  });
  Choose("mnu_About");
  EXPECT_EQ(during, kInactive);
  EXPECT_EQ(StripColour(control()), kActive);
}

// The click that gives a cell the focus selects its text, so typing replaces it; a click in
// the cell that has the focus places the caret.
TEST_F(FocusTest, AClickIntoACellSelectsItsText) {
  ClickInto(rijF(1));
  EXPECT_EQ(rijF(1).selectedText(), rijF(1).text());
  QTest::keyClicks(&rijF(1), "5");
  EXPECT_EQ(rijF(1).text(), "5");
  ClickInto(rijF(1));
  EXPECT_FALSE(rijF(1).hasSelectedText());
}

// A bar clicked while the entry is refused keeps still: the message window took the release.
TEST_F(FocusTest, ARefusalByAScrollBarLeavesTheBarWhereItWas) {
  // So many variables and rows that the columns do not all fit and the bar has somewhere to go.
  NewProblem(8, 10);
  ModalCloser closer;
  Type(rijF(1), "x");
  QScrollBar& bar = grid().HScroll();
  // Press and release are sent apart, as the message window comes between them. The point is 3
  // pixels from the right end, where a press would move the bar on.
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
  // Lets waiting events run before the release, so that a late step of the bar would show in its
  // value.
  QTest::qWait(50);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
  EXPECT_EQ(closer.messages, std::vector<std::string>{"Invoerfout!"});
  EXPECT_EQ(bar.value(), 1);
  // The bar's value and the model's first visible column must agree, both still at 1.
  EXPECT_EQ(model().intEersteKolom, 1);
  EXPECT_EQ(focus(), &rijF(1));
  EXPECT_EQ(rijF(1).text(), "x");
}

}  // namespace
}  // namespace tablaris
