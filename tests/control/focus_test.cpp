// The control's own focus: the hidden boxes and the header strip's colours.
#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

const QColor kActive{0, 192, 192};
const QColor kInactive{192, 192, 192};

QColor StripColour(Varoctrl& control) {
  return control.Header().palette().color(QPalette::Window);
}

class FocusTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    other_ = new QLineEdit(window_.get());
    other_->move(0, control().height() + 4);
    other_->show();
  }
  QLineEdit* other_ = nullptr;
};

TEST_F(FocusTest, FirstShowParksTheFocusAndActivates) {
  EXPECT_EQ(focus(), &control().TxtFocus());
  EXPECT_EQ(StripColour(control()), kActive);
}

TEST_F(FocusTest, LeavingTheControlGreysTheStripAndEnteringParksTheFocus) {
  other_->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(StripColour(control()), kInactive);
  control().Header().Button(MenuButton::kOpties).setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus(), &control().Header().Button(MenuButton::kOpties));
  EXPECT_EQ(StripColour(control()), kActive);
  other_->setFocus(Qt::TabFocusReason);
  control().TxtTab().setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus(), &control().TxtFocus());
}

TEST_F(FocusTest, ClickingTheStripOrTheBackgroundParksTheFocus) {
  const QPoint strip(560, 20);
  const QPoint background(5, 285);
  other_->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(&control().Header(), Qt::LeftButton, {}, strip);
  EXPECT_EQ(StripColour(control()), kActive);
  EXPECT_EQ(focus(), &control().TxtFocus());

  control().TxtTab().setFocus(Qt::TabFocusReason);
  QTest::mouseClick(&control(), Qt::LeftButton, {}, background);
  EXPECT_EQ(focus(), &control().TxtFocus());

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
  ModalCloser closer;
  Type(cell(1), "4*2");
  QTest::mouseClick(&control().Header().Button(MenuButton::kBewerken), Qt::LeftButton);
  EXPECT_EQ(focus(), &control().TxtFocus());
  EXPECT_EQ(model().strTableau[1][1], "4*2");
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
  EXPECT_EQ(rl(2).selectedText(), "1/0");
  EXPECT_EQ(StripColour(control()), kActive);
}

TEST_F(FocusTest, AltLettersAreTheControlsKeysNotTheButtonsMnemonics) {
  ClickInto(cell(1));
  QSignalSpy clicks(&control().Header().Button(MenuButton::kBestand), &QPushButton::clicked);
  Key(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(focus(), &control().TxtFocus());
}

TEST_F(FocusTest, TheHiddenBoxesStayEmptyAndOutOfSight) {
  QTest::keyClicks(&control().TxtFocus(), "x");
  QTest::keyClick(&control().TxtFocus(), Qt::Key_Left);
  EXPECT_EQ(control().TxtFocus().text(), "");
  for (QWidget* box :
       {static_cast<QWidget*>(&control().TxtFocus()), static_cast<QWidget*>(&control().TxtTab()),
        static_cast<QWidget*>(&control().TxtShiftTab())}) {
    EXPECT_TRUE(control().Header().geometry().contains(box->geometry()))
        << box->objectName().toStdString();
    EXPECT_TRUE(box->isVisible());
  }
}

TEST_F(FocusTest, AResizeIsUndone) {
  control().resize(100, 100);
  EXPECT_EQ(control().size(), QSize(600, 296));
}

}  // namespace
}  // namespace tablaris
