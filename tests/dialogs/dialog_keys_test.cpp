// The four choosing windows worked by keyboard alone: Tab through the counts, Up and Down on
// them, Enter and Escape; and the mouse as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/frmKolommen_normeren.h"
#include "dialogs/frmKolommen_vegen.h"
#include "dialogs/frmNieuw_Big_M.h"
#include "dialogs/frmNieuw_Simplex.h"
#include "dialogs/reversed_spin.h"
#include "engine/model/tableau.h"
#include "tests/support/dialog_cases.h"
#include "window_checks.h"

namespace tablaris {
namespace {

using dialog_cases::CaseName;

// A count: its value box, which the keyboard reaches, and the spin beside it, with the limits
// it has in the problem below.
struct Count {
  const char* box;
  const char* spin;
  int lowest;
  int highest;
};

struct KeyedDialog {
  const char* name;
  std::unique_ptr<QDialog> (*make)(Tableau& tableau);
  std::vector<Count> counts;  // in reading order
};

void PrintTo(const KeyedDialog& kind, std::ostream* out) {
  *out << kind.name;
}

template <typename Window>
std::unique_ptr<QDialog> Make(Tableau& tableau) {
  return std::make_unique<Window>(tableau, nullptr);
}

// 3 decision variables, 2 <=, 1 >= and 1 = row: 8 columns, 4 rows; M 100.
Tableau Problem() {
  Tableau tableau;
  tableau.NrBeslisVar = 3;
  tableau.NrKleinerGelijkVglen = 2;
  tableau.NrGroterGelijkVglen = 1;
  tableau.NrGelijkVglen = 1;
  tableau.RecomputeDerivedCounts();
  tableau.BigM = 100;
  tableau.blnUitvoeren = kFalse;
  return tableau;
}

const KeyedDialog kDialogs[] = {
    {"Simplex",
     Make<frmNieuw_Simplex>,
     {{"lblNrBeslisVarM", "VScroll_NrBeslisVarM", 2, 10},
      {"lblNrKleinerGelijkVglenM", "VScroll_NrKleinerGelijkVglenM", 2, 10}}},
    {"BigM",
     Make<frmNieuw_Big_M>,
     {{"lblNrBeslisVarM", "VScroll_NrBeslisVarM", 2, 10},
      {"lblNrKleinerGelijkVglenM", "VScroll_NrKleinerGelijkVglenM", 0, 8},
      {"lblNrGroterGelijkVglenM", "VScroll_NrGroterGelijkVglenM", 0, 7},
      {"lblNrGelijkVglenM", "VScroll_NrGelijkVglenM", 0, 7},
      {"lblNrBigMM", "VScroll_NrBigMM", 5, 1000}}},
    {"Normeren", Make<frmKolommen_normeren>, {{"txtKolom", "VScrollKolom", 1, 8}}},
    {"Vegen",
     Make<frmKolommen_vegen>,
     {{"txtKolom", "VScrollKolom", 1, 8}, {"txtRij", "VScrollRij", 1, 4}}},
};

QWidget& Box(QDialog& window, const Count& count) {
  return Find<QWidget>(window, count.box);
}
ReversedSpin& Spin(QDialog& window, const Count& count) {
  return Find<ReversedSpin>(window, count.spin);
}
QWidget* Focused() {
  return QApplication::focusWidget();
}
bool MarkShown(QWidget& box) {
  auto* mark = box.findChild<QWidget*>("focusMark");
  return mark != nullptr && mark->isVisible();
}

// Everything the window shows and every spin's range, by name.
std::map<std::string, std::string> Shown(QDialog& window) {
  std::map<std::string, std::string> shown;
  for (QLabel* label : window.findChildren<QLabel*>())
    shown[label->objectName().toStdString()] = label->text().toStdString();
  for (QLineEdit* box : window.findChildren<QLineEdit*>())
    shown[box->objectName().toStdString()] = box->text().toStdString();
  for (ReversedSpin* spin : window.findChildren<ReversedSpin*>()) {
    shown[spin->objectName().toStdString()] = std::to_string(spin->Bottom()) +
                                              " <= " + std::to_string(spin->Value()) +
                                              " <= " + std::to_string(spin->Top());
  }
  return shown;
}

// The model fields the windows write.
auto Written(const Tableau& t) {
  return std::make_tuple(t.NrBeslisVar, t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen,
                         t.NrGelijkVglen, t.NrSlackVar, t.NrSurplusVar, t.NrKunstmatigeVar, t.BigM,
                         t.intNormeerKolom, t.intPivotKolom, t.intPivotRij, t.blnUitvoeren);
}

void ClickArrow(ReversedSpin& spin, Qt::Key key) {
  const int y = key == Qt::Key_Up ? 2 : spin.height() - 3;
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(spin.width() / 2, y));
}

// Each window opened on the problem and active, its focus in the focus box.
class EachKeyedDialog : public ::testing::TestWithParam<KeyedDialog> {
 protected:
  void SetUp() override {
    window_ = GetParam().make(tableau_);
    ShowActive(*window_);
  }

  Tableau tableau_ = Problem();
  std::unique_ptr<QDialog> window_;
};

// Tab goes from OK to Annuleren, then through the counts top to bottom and left to right, and
// back to the focus box; Backtab goes the other way. Only the count with the focus is marked.
TEST_P(EachKeyedDialog, TabGoesFromTheButtonsThroughTheCountsInReadingOrder) {
  QWidget& txtFocus = TxtFocus(*window_);
  ASSERT_EQ(Focused(), &txtFocus);

  std::vector<QWidget*> chain{&Find<QPushButton>(*window_, "OKButton"),
                              &Find<QPushButton>(*window_, "CancelButton")};
  for (const Count& count : GetParam().counts)
    chain.push_back(&Box(*window_, count));
  chain.push_back(&txtFocus);

  const auto expectMarks = [&] {
    for (const Count& count : GetParam().counts) {
      EXPECT_EQ(MarkShown(Box(*window_, count)), Focused() == &Box(*window_, count)) << count.box;
    }
  };
  for (QWidget* next : chain) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), next) << "Tab should reach " << next->objectName().toStdString();
    expectMarks();
  }
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    ASSERT_EQ(Focused(), *it) << "Backtab should reach " << (*it)->objectName().toStdString();
    expectMarks();
  }
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(tableau_.blnUitvoeren, kFalse);
}

// The mark is the only change a focused box shows, and it goes with the focus.
TEST_P(EachKeyedDialog, AFocusedCountIsMarkedAndLooksAsBeforeOnceLeft) {
  for (const Count& count : GetParam().counts) {
    SCOPED_TRACE(count.box);
    QWidget& box = Box(*window_, count);
    ASSERT_TRUE(TabTo(TxtFocus(*window_)));
    const QImage before = box.grab().toImage();
    ASSERT_TRUE(TabTo(box));
    EXPECT_NE(box.grab().toImage(), before);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(box.grab().toImage(), before);
  }
}

// Up and Down step a count as the spin's arrows do and stop at the same limits.
TEST_P(EachKeyedDialog, UpAndDownStopAtTheSpinsLimits) {
  for (const Count& count : GetParam().counts) {
    SCOPED_TRACE(count.box);
    ReversedSpin& spin = Spin(*window_, count);
    const int start = spin.Value();
    ASSERT_TRUE(TabTo(Box(*window_, count)));
    // M steps by 5 from 100: 180 presses pass 1000 whichever way.
    for (int i = 0; i < 200; ++i)
      QTest::keyClick(Focused(), Qt::Key_Up);
    EXPECT_EQ(spin.Value(), count.highest);
    for (int i = 0; i < 200; ++i)
      QTest::keyClick(Focused(), Qt::Key_Down);
    EXPECT_EQ(spin.Value(), count.lowest);
    for (int i = 0; i < 200 && spin.Value() < start; ++i)
      ClickArrow(spin, Qt::Key_Up);
    ASSERT_EQ(spin.Value(), start);
  }
  EXPECT_EQ(tableau_.blnUitvoeren, kFalse);
}

// The same presses on two windows, by keys on one and by arrow clicks on the other, leave both
// showing the same at every step, the limits of the Big-M counts included; Enter then writes
// what OK writes.
TEST_P(EachKeyedDialog, KeysChangeTheCountsExactlyAsArrowClicks) {
  Tableau byClicks = Problem();
  std::unique_ptr<QDialog> clicked = GetParam().make(byClicks);
  clicked->show();
  QDialog& keyed = *window_;
  ShowActive(keyed);
  const std::vector<Count>& counts = GetParam().counts;

  unsigned seed = 12345;
  int changes = 0;
  for (int step = 0; step < 60; ++step) {
    seed = seed * 1103515245 + 12345;
    const Count& count = counts[(seed >> 16) % counts.size()];
    const Qt::Key key = (seed >> 8) % 2 == 0 ? Qt::Key_Up : Qt::Key_Down;
    SCOPED_TRACE(::testing::Message()
                 << "step " << step << ": " << (key == Qt::Key_Up ? "Up" : "Down") << " on "
                 << count.box);
    const auto before = Shown(keyed);
    ASSERT_TRUE(TabTo(Box(keyed, count)));
    QTest::keyClick(Focused(), key);
    ClickArrow(Spin(*clicked, count), key);
    ASSERT_EQ(Shown(keyed), Shown(*clicked));
    if (Shown(keyed) != before) ++changes;
  }
  EXPECT_GT(changes, 20);

  QTest::keyClick(Focused(), Qt::Key_Return);
  QTest::mouseClick(&Find<QPushButton>(*clicked, "OKButton"), Qt::LeftButton);
  EXPECT_EQ(keyed.result(), QDialog::Accepted);
  EXPECT_EQ(Written(tableau_), Written(byClicks));
  EXPECT_EQ(tableau_.blnUitvoeren, kTrue);
}

// A click on a spin still counts, as the keys do, and moves no focus: the keys go on where
// they were.
TEST_P(EachKeyedDialog, AClickOnASpinCountsAndLeavesTheKeyboardWhereItWas) {
  for (const Count& count : GetParam().counts) {
    SCOPED_TRACE(count.box);
    QWidget& box = Box(*window_, count);
    ReversedSpin& spin = Spin(*window_, count);
    ASSERT_TRUE(TabTo(TxtFocus(*window_)));
    const int start = spin.Value();
    ClickArrow(spin, Qt::Key_Up);
    EXPECT_GT(spin.Value(), start);
    EXPECT_EQ(Focused(), &TxtFocus(*window_));

    ASSERT_TRUE(TabTo(box));
    ClickArrow(spin, Qt::Key_Down);
    EXPECT_EQ(spin.Value(), start);
    EXPECT_EQ(Focused(), &box);
    EXPECT_TRUE(MarkShown(box));
    QTest::keyClick(Focused(), Qt::Key_Up);
    EXPECT_GT(spin.Value(), start);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachKeyedDialog, ::testing::ValuesIn(kDialogs), CaseName());

// ---- Enter and Escape, wherever the focus is.

enum class FocusAt { kFocusBox, kFirstCount, kOk, kCancel };

struct Closing {
  const char* name;
  FocusAt at;
  Qt::Key key;
  bool accepted;
};

void PrintTo(const Closing& c, std::ostream* out) {
  *out << c.name;
}

const Closing kClosings[] = {
    {"EnterInTheFocusBox", FocusAt::kFocusBox, Qt::Key_Return, true},
    {"KeypadEnterInTheFocusBox", FocusAt::kFocusBox, Qt::Key_Enter, true},
    {"EscapeInTheFocusBox", FocusAt::kFocusBox, Qt::Key_Escape, false},
    {"EnterOnACount", FocusAt::kFirstCount, Qt::Key_Return, true},
    {"EscapeOnACount", FocusAt::kFirstCount, Qt::Key_Escape, false},
    {"EnterOnOk", FocusAt::kOk, Qt::Key_Return, true},
    {"EscapeOnOk", FocusAt::kOk, Qt::Key_Escape, false},
    // Enter presses the button that has the focus.
    {"EnterOnAnnuleren", FocusAt::kCancel, Qt::Key_Return, false},
    {"EscapeOnAnnuleren", FocusAt::kCancel, Qt::Key_Escape, false},
};

class EachDialogAndClosing : public ::testing::TestWithParam<std::tuple<KeyedDialog, Closing>> {};

// Enter is OK and Escape Annuleren: each writes what its button writes, and nothing else.
TEST_P(EachDialogAndClosing, EnterIsOkAndEscapeIsAnnuleren) {
  const auto& [kind, closing] = GetParam();
  Tableau tableau = Problem();
  tableau.intNormeerKolom = dialog_cases::kHeldNormeerKolom;
  tableau.intPivotKolom = dialog_cases::kHeldPivotKolom;
  tableau.intPivotRij = dialog_cases::kHeldPivotRij;
  std::unique_ptr<QDialog> window = kind.make(tableau);
  ShowActive(*window);
  // A count changed first, so that writing it shows.
  const Count& first = kind.counts.front();
  ASSERT_TRUE(TabTo(Box(*window, first)));
  QTest::keyClick(Focused(), Qt::Key_Up);
  const int chosen = Spin(*window, first).Value();
  switch (closing.at) {
    case FocusAt::kFocusBox:
      ASSERT_TRUE(TabTo(TxtFocus(*window)));
      break;
    case FocusAt::kFirstCount:
      break;
    case FocusAt::kOk:
      ASSERT_TRUE(TabTo(Find<QPushButton>(*window, "OKButton")));
      break;
    case FocusAt::kCancel:
      ASSERT_TRUE(TabTo(Find<QPushButton>(*window, "CancelButton")));
      break;
  }
  const Tableau opened = tableau;
  int presses = 0;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });

  QTest::keyClick(Focused(), closing.key);

  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(window->result(), closing.accepted ? QDialog::Accepted : QDialog::Rejected);
  if (closing.accepted) {
    EXPECT_EQ(tableau.blnUitvoeren, kTrue);
    const bool column = std::string(first.box) == "txtKolom";
    const int stored =
        column ? (kind.counts.size() == 1 ? tableau.intNormeerKolom : tableau.intPivotKolom)
               : tableau.NrBeslisVar;
    EXPECT_EQ(stored, chosen);
  } else {
    EXPECT_EQ(Written(tableau), Written(opened));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EachDialogAndClosing,
    ::testing::Combine(::testing::ValuesIn(kDialogs), ::testing::ValuesIn(kClosings)),
    [](const ::testing::TestParamInfo<std::tuple<KeyedDialog, Closing>>& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace tablaris
