/*
 * Drives two column dialogs through their real widgets with mouse clicks and keys, and checks both
 * what they show and what they write into the Tableau they were built on. A DialogKind carries a
 * factory and the expected differences, so the same steps run for both dialogs, with extra row
 * checks where chooses_row is set. Tests prepare the Tableau first, build the window on it, act
 * through the widgets and then read the Tableau back. Widgets are found by object name, so
 * renaming one in a dialog breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/frmKolommen_normeren.h"
#include "dialogs/frmKolommen_vegen.h"
#include "dialogs/reversed_spin.h"
#include "engine/model/tableau.h"
#include "tests/support/dialog_cases.h"
#include "view/twips.h"
#include "window_checks.h"

namespace tablaris {
namespace {

using namespace dialog_cases;
using ::testing::ValuesIn;

// The two dialogs, and what each offers.
struct DialogKind {
  const char* name;
  // The dialog gets the Tableau by reference and writes to it on OK, so the Tableau must outlive
  // it; the tests declare it before the window for that reason.
  std::unique_ptr<QDialog> (*make)(Tableau& tableau, QWidget* owner);
  // When false the dialog has no row spin, and tests must not call RowSpin or RowBox on it.
  bool chooses_row;
  const char* title;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const DialogKind& kind, std::ostream* out) {
  *out << kind.name;
}

// Gives each dialog class a function of one common type, so that a plain function pointer in
// DialogKind can hold it.
template <typename Window>
std::unique_ptr<QDialog> Make(Tableau& tableau, QWidget* owner) {
  return std::make_unique<Window>(tableau, owner);
}

const DialogKind kNormeren{"Normeren", Make<frmKolommen_normeren>, false, " Kolom normeren"};
const DialogKind kVegen{"Vegen", Make<frmKolommen_vegen>, true, " Kolom vegen met een rij"};
const DialogKind kDialogs[] = {kNormeren, kVegen};

ReversedSpin& ColumnSpin(QDialog& window) {
  return Find<ReversedSpin>(window, "VScrollKolom");
}
ReversedSpin& RowSpin(QDialog& window) {
  return Find<ReversedSpin>(window, "VScrollRij");
}
QLineEdit& ColumnBox(QDialog& window) {
  return Find<QLineEdit>(window, "txtKolom");
}
QLineEdit& RowBox(QDialog& window) {
  return Find<QLineEdit>(window, "txtRij");
}
QPushButton& Ok(QDialog& window) {
  return Find<QPushButton>(window, "OKButton");
}
QPushButton& Cancel(QDialog& window) {
  return Find<QPushButton>(window, "CancelButton");
}

// Clicks an arrow of the spin, as the mouse would.
void ClickUp(ReversedSpin& spin, int times = 1) {
  // Two pixels below the top edge, halfway across, lands on the upper arrow.
  for (int i = 0; i < times; ++i)
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {spin.width() / 2, 2});
}
void ClickDown(ReversedSpin& spin, int times = 1) {
  for (int i = 0; i < times; ++i) {
    // Pixel rows end at height - 1, so height - 3 mirrors the 2 used for the upper arrow: in a
    // spin 21 high it is row 18, two above the last.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {spin.width() / 2, spin.height() - 3});
  }
}

// Only meaningful on a tableau that started with the kHeld values, as one from HoldingOtherChoices
// does.
void ExpectChoicesHeld(const Tableau& tableau) {
  EXPECT_EQ(tableau.intNormeerKolom, kHeldNormeerKolom);
  EXPECT_EQ(tableau.intPivotKolom, kHeldPivotKolom);
  EXPECT_EQ(tableau.intPivotRij, kHeldPivotRij);
}

class ColumnRanges : public ::testing::TestWithParam<std::tuple<DialogKind, RangeCase>> {};

// Clicks up past the top and down past the bottom, checking the box at both ends.
void ExpectRunsFromOneTo(ReversedSpin& spin, QLineEdit& box, int highest) {
  // Names the spin in failures, since one test may run these checks for both the column and the
  // row.
  SCOPED_TRACE(spin.objectName().toStdString());
  EXPECT_TRUE(spin.isEnabled());
  EXPECT_EQ(spin.Value(), 1);
  EXPECT_EQ(box.text(), "1");
  // From 1, highest - 1 clicks reach the top and three more push against it: with 8, seven arrive
  // and three must do nothing.
  ClickUp(spin, highest + 2);
  EXPECT_EQ(spin.Value(), highest);
  EXPECT_EQ(box.text(), QString::number(highest));
  ClickDown(spin);
  // With a highest of 1 there is nowhere to go down to, so the expected value is max(1, 0) = 1.
  EXPECT_EQ(spin.Value(), std::max(1, highest - 1));
  EXPECT_EQ(box.text(), QString::number(std::max(1, highest - 1)));
  // Overshoots the bottom as well: from 7 with a highest of 8, six of the ten clicks reach 1 and
  // four must do nothing.
  ClickDown(spin, highest + 2);
  EXPECT_EQ(spin.Value(), 1);
  EXPECT_EQ(box.text(), "1");
}

TEST_P(ColumnRanges, SpinsRunFromOneToTheCount) {
  const auto& [kind, range] = GetParam();
  Tableau tableau = WithCounts(range);
  std::unique_ptr<QDialog> window = kind.make(tableau, nullptr);
  ShowActive(*window);

  ExpectRunsFromOneTo(ColumnSpin(*window), ColumnBox(*window), range.highest_column);
  if (kind.chooses_row) {
    ExpectRunsFromOneTo(RowSpin(*window), RowBox(*window), range.highest_row);
  } else {
    // Uses findChild directly because absence shows as a null pointer, while Find hands back a
    // reference.
    EXPECT_EQ(window->findChild<ReversedSpin*>("VScrollRij"), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ColumnRanges, ::testing::Combine(ValuesIn(kDialogs), ValuesIn(kRanges)),
    [](const ::testing::TestParamInfo<std::tuple<DialogKind, RangeCase>>& info) {
      // Joins both names, as test names within a suite must be unique and may hold no spaces or
      // punctuation.
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

class EachColumnDialog : public ::testing::TestWithParam<DialogKind> {};

TEST_P(EachColumnDialog, OpensAtOneWithTheFlagLoweredWhateverTheModelHeld) {
  Tableau tableau = HoldingOtherChoices();
  tableau.NrBeslisVar = 20;
  tableau.NrKleinerGelijkVglen = 10;
  // The derived counts depend on the two fields just set, so they are refreshed before the dialog
  // reads the model.
  tableau.RecomputeDerivedCounts();
  std::unique_ptr<QDialog> window = GetParam().make(tableau, nullptr);
  window->show();

  // No button has been pressed yet: opening alone must lower the flag and leave the three choices
  // as they were.
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  ExpectChoicesHeld(tableau);
  EXPECT_EQ(ColumnSpin(*window).Value(), 1);
  EXPECT_EQ(ColumnBox(*window).text(), "1");
  if (GetParam().chooses_row) {
    EXPECT_EQ(RowSpin(*window).Value(), 1);
    EXPECT_EQ(RowBox(*window).text(), "1");
  }
}

TEST_P(EachColumnDialog, RemembersNothingFromTheLastOpening) {
  Tableau tableau;
  std::unique_ptr<QDialog> first = GetParam().make(tableau, nullptr);
  ShowActive(*first);
  ClickUp(ColumnSpin(*first), 2);
  if (GetParam().chooses_row) ClickUp(RowSpin(*first));
  Ok(*first).click();
  // Destroys the first dialog, so only the Tableau can carry its choices over to the second.
  first.reset();

  std::unique_ptr<QDialog> second = GetParam().make(tableau, nullptr);
  second->show();
  EXPECT_EQ(ColumnSpin(*second).Value(), 1);
  EXPECT_EQ(ColumnBox(*second).text(), "1");
  if (GetParam().chooses_row) {
    EXPECT_EQ(RowSpin(*second).Value(), 1);
  }
}

// Anything other than kVegen gives kNormeren. The reference stays valid because both are namespace
// constants.
const DialogKind& KindOf(ColumnWindow window) {
  return window == ColumnWindow::kVegen ? kVegen : kNormeren;
}

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, OkWritesOnlyItsChoicesAndCancelNothing) {
  const LeaveCase& c = GetParam();
  // The counts are fixed because the expected values in each case depend on how far its clicks can
  // go.
  Tableau tableau = WithCounts(kRanges[0]);
  std::unique_ptr<QDialog> window = KindOf(c.kind).make(tableau, nullptr);
  ShowActive(*window);
  ClickUp(ColumnSpin(*window), c.column_clicks_up);
  if (KindOf(c.kind).chooses_row) ClickUp(RowSpin(*window), c.row_clicks_up);
  // Whatever raised the flag meanwhile, Cancel leaves it lowered.
  tableau.blnUitvoeren = c.by_ok ? kFalse : kTrue;

  (c.by_ok ? Ok(*window) : Cancel(*window)).click();

  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), c.by_ok ? QDialog::Accepted : QDialog::Rejected);
  // The case states all three choices, so a write to a field that is not this dialog's own shows
  // up too.
  EXPECT_EQ(tableau.intNormeerKolom, c.normeer_kolom);
  EXPECT_EQ(tableau.intPivotKolom, c.pivot_kolom);
  EXPECT_EQ(tableau.intPivotRij, c.pivot_rij);
  EXPECT_EQ(tableau.blnUitvoeren, c.uitvoeren);
}

INSTANTIATE_TEST_SUITE_P(Choices, Leaving, ValuesIn(kLeaving), CaseName());

// The column is moved and the flag raised before closing, so a stored choice or a flag left
// standing would be noticed.
TEST_P(EachColumnDialog, ClosingTheWindowIsCancel) {
  Tableau tableau = HoldingOtherChoices();
  std::unique_ptr<QDialog> window = GetParam().make(tableau, nullptr);
  ShowActive(*window);
  ClickUp(ColumnSpin(*window));
  tableau.blnUitvoeren = kTrue;

  window->close();

  EXPECT_FALSE(window->isVisible());
  ExpectChoicesHeld(tableau);
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
}

TEST_P(EachColumnDialog, TypingChangesNothing) {
  Tableau tableau = HoldingOtherChoices();
  std::unique_ptr<QDialog> window = GetParam().make(tableau, nullptr);
  ShowActive(*window);
  ClickUp(ColumnSpin(*window));
  // Clicking the spin must not take the focus away from txtFocus.
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(*window));

  TypeAtRandom(*window);
  // A click into the locked box hands the keyboard on to txtFocus.
  QTest::mouseClick(&ColumnBox(*window), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(*window));
  TypeAtRandom(*window);

  EXPECT_TRUE(window->isVisible());
  // Still 2 from the single click, so typing moved the spin in neither direction.
  EXPECT_EQ(ColumnSpin(*window).Value(), 2);
  EXPECT_EQ(ColumnBox(*window).text(), "2");
  if (GetParam().chooses_row) {
    EXPECT_EQ(RowSpin(*window).Value(), 1);
    EXPECT_EQ(RowBox(*window).text(), "1");
  }
  // The box takes the keyboard focus but must keep none of the typed text.
  EXPECT_TRUE(TxtFocus(*window).text().isEmpty());
  ExpectChoicesHeld(tableau);
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
}

TEST_P(EachColumnDialog, ReadsAsOneLineWithCancelLeftOfOk) {
  Tableau tableau;
  std::unique_ptr<QDialog> window = GetParam().make(tableau, nullptr);
  window->show();

  ExpectWindow(*window, GetParam().title, 5070, 1530);
  QLabel& kolom = Find<QLabel>(*window, "Label2");
  EXPECT_EQ(kolom.text(), "Kolom :");
  EXPECT_TRUE(kolom.alignment() & Qt::AlignRight);
  QLabel& rest = Find<QLabel>(*window, "Label1");
  EXPECT_EQ(rest.text(), GetParam().chooses_row ? "vegen met rij :" : "normeren");

  // Listed in the expected order from left to right, since the loop compares each widget with the
  // one before it.
  std::vector<QWidget*> line{&kolom, &ColumnBox(*window), &ColumnSpin(*window), &rest};
  if (GetParam().chooses_row) {
    line.push_back(&RowBox(*window));
    line.push_back(&RowSpin(*window));
  }
  for (size_t i = 1; i < line.size(); ++i) {
    SCOPED_TRACE(line[i]->objectName().toStdString());
    // QRect::right() is x + width - 1, so neighbours may touch: after a widget at 10 that is 20
    // wide, the next may start at 29.
    EXPECT_GE(line[i]->x(), line[i - 1]->geometry().right());
    // Widgets of odd and even height round their centres differently, hence the pixel of slack.
    EXPECT_LE(std::abs(line[i]->geometry().center().y() - kolom.geometry().center().y()), 1);
  }
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    // txtFocus is left out because it is there to receive the keyboard, not to show a value.
    if (box->objectName() != "txtFocus") {
      EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    }
  }
  for (ReversedSpin* spin : window->findChildren<ReversedSpin*>()) {
    EXPECT_EQ(spin->size(), TwipsSize(315, 315));
    EXPECT_EQ(spin->orientation(), Qt::Vertical);
  }

  ExpectPlainButton(Ok(*window), "&OK");
  ExpectPlainButton(Cancel(*window), "&Annuleren");
  EXPECT_LT(Cancel(*window).geometry().right(), Ok(*window).x());
  EXPECT_GT(Ok(*window).y(), kolom.geometry().bottom());
  EXPECT_EQ(Cancel(*window).y(), Ok(*window).y());
  ExpectAllShown(*window);
}

TEST_P(EachColumnDialog, TabGoesFromOkToCancel) {
  Tableau tableau;
  std::unique_ptr<QDialog> window = GetParam().make(tableau, nullptr);
  ShowActive(*window);
  Ok(*window).setFocus(Qt::TabFocusReason);
  // Stops here if OK did not get the focus, because the Tab below would then prove nothing about
  // the order.
  ASSERT_EQ(QApplication::focusWidget(), &Ok(*window));

  QTest::keyClick(&Ok(*window), Qt::Key_Tab);

  EXPECT_EQ(QApplication::focusWidget(), &Cancel(*window));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachColumnDialog, ValuesIn(kDialogs), CaseName());

}  // namespace
}  // namespace tablaris
