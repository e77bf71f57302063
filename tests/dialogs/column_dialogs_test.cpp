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
#include "view/twips.h"
#include "window_checks.h"

namespace tablaris {
namespace {

// The two dialogs, and what each offers.
struct DialogKind {
  const char* name;
  std::unique_ptr<QDialog> (*make)(Tableau& tableau, QWidget* owner);
  bool chooses_row;
  const char* title;
};

void PrintTo(const DialogKind& kind, std::ostream* out) {
  *out << kind.name;
}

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
  for (int i = 0; i < times; ++i)
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {spin.width() / 2, 2});
}
void ClickDown(ReversedSpin& spin, int times = 1) {
  for (int i = 0; i < times; ++i) {
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {spin.width() / 2, spin.height() - 3});
  }
}

// The chosen numbers are held where OK would write them, so any write shows.
constexpr std::int16_t kHeldNormeerKolom = 11;
constexpr std::int16_t kHeldPivotKolom = 12;
constexpr std::int16_t kHeldPivotRij = 13;

Tableau HoldingOtherChoices() {
  Tableau tableau;
  tableau.intNormeerKolom = kHeldNormeerKolom;
  tableau.intPivotKolom = kHeldPivotKolom;
  tableau.intPivotRij = kHeldPivotRij;
  tableau.blnUitvoeren = kTrue;
  return tableau;
}

void ExpectChoicesHeld(const Tableau& tableau) {
  EXPECT_EQ(tableau.intNormeerKolom, kHeldNormeerKolom);
  EXPECT_EQ(tableau.intPivotKolom, kHeldPivotKolom);
  EXPECT_EQ(tableau.intPivotRij, kHeldPivotRij);
}

// Counts of the model, and the highest column and row the dialogs offer for them.
struct RangeCase {
  const char* name;
  std::int16_t beslis, kleiner_gelijk, groter_gelijk, gelijk;
  bool derive;  // slack, surplus and artificial counts from the constraints, as set up
  std::int16_t slack, surplus, kunstmatig;
  int highest_column;
  int highest_row;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

Tableau WithCounts(const RangeCase& c) {
  Tableau tableau = HoldingOtherChoices();
  tableau.NrBeslisVar = c.beslis;
  tableau.NrKleinerGelijkVglen = c.kleiner_gelijk;
  tableau.NrGroterGelijkVglen = c.groter_gelijk;
  tableau.NrGelijkVglen = c.gelijk;
  if (c.derive) {
    tableau.RecomputeDerivedCounts();
  } else {
    tableau.NrSlackVar = c.slack;
    tableau.NrSurplusVar = c.surplus;
    tableau.NrKunstmatigeVar = c.kunstmatig;
  }
  return tableau;
}

const RangeCase kRanges[] = {
    {"Standard3By4", 3, 4, 0, 0, true, 0, 0, 0, 7, 4},
    {"BigM2With1Each", 2, 1, 1, 1, true, 0, 0, 0, 6, 3},
    {"StartProblem", 2, 2, 0, 0, true, 0, 0, 0, 4, 2},
    {"OneColumnOneRow", 1, 1, 0, 0, false, 0, 0, 0, 1, 1},
    {"FullSize", 20, 10, 0, 0, true, 0, 0, 0, 30, 10},
    {"CountsBeyondTheArrays", 32767, 32767, 32767, 0, false, 32767, 32767, 0, 30, 10},
    {"NegativeCounts", -32768, -32768, -32768, -32768, false, -32768, -32768, -32768, 1, 1},
    {"NothingAtAll", 0, 0, 0, 0, false, 0, 0, 0, 1, 1},
    {"NegativeSlackEatsColumns", 5, 3, 0, 0, false, -2, 0, 0, 3, 3},
};

class ColumnRanges : public ::testing::TestWithParam<std::tuple<DialogKind, RangeCase>> {};

// Clicks up past the top and down past the bottom, checking the box at both ends.
void ExpectRunsFromOneTo(ReversedSpin& spin, QLineEdit& box, int highest) {
  SCOPED_TRACE(spin.objectName().toStdString());
  EXPECT_TRUE(spin.isEnabled());
  EXPECT_EQ(spin.Value(), 1);
  EXPECT_EQ(box.text(), "1");
  ClickUp(spin, highest + 2);
  EXPECT_EQ(spin.Value(), highest);
  EXPECT_EQ(box.text(), QString::number(highest));
  ClickDown(spin);
  EXPECT_EQ(spin.Value(), std::max(1, highest - 1));
  EXPECT_EQ(box.text(), QString::number(std::max(1, highest - 1)));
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
    EXPECT_EQ(window->findChild<ReversedSpin*>("VScrollRij"), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ColumnRanges,
    ::testing::Combine(::testing::ValuesIn(kDialogs), ::testing::ValuesIn(kRanges)),
    [](const ::testing::TestParamInfo<std::tuple<DialogKind, RangeCase>>& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

class EachColumnDialog : public ::testing::TestWithParam<DialogKind> {};

TEST_P(EachColumnDialog, OpensAtOneWithTheFlagLoweredWhateverTheModelHeld) {
  Tableau tableau = HoldingOtherChoices();
  tableau.NrBeslisVar = 20;
  tableau.NrKleinerGelijkVglen = 10;
  tableau.RecomputeDerivedCounts();
  std::unique_ptr<QDialog> window = GetParam().make(tableau, nullptr);
  window->show();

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
  first.reset();

  std::unique_ptr<QDialog> second = GetParam().make(tableau, nullptr);
  second->show();
  EXPECT_EQ(ColumnSpin(*second).Value(), 1);
  EXPECT_EQ(ColumnBox(*second).text(), "1");
  if (GetParam().chooses_row) {
    EXPECT_EQ(RowSpin(*second).Value(), 1);
  }
}

// What a learner clicks before leaving, and what the model holds afterwards.
struct LeaveCase {
  const char* name;
  const DialogKind* kind;
  int column_clicks_up;
  int row_clicks_up;
  bool by_ok;  // otherwise Cancel
  std::int16_t normeer_kolom, pivot_kolom, pivot_rij;
  Bool16 uitvoeren;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << c.name;
}

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, OkWritesOnlyItsChoicesAndCancelNothing) {
  const LeaveCase& c = GetParam();
  Tableau tableau = HoldingOtherChoices();
  tableau.NrBeslisVar = 3;
  tableau.NrKleinerGelijkVglen = 4;
  tableau.RecomputeDerivedCounts();
  std::unique_ptr<QDialog> window = c.kind->make(tableau, nullptr);
  ShowActive(*window);
  ClickUp(ColumnSpin(*window), c.column_clicks_up);
  if (c.kind->chooses_row) ClickUp(RowSpin(*window), c.row_clicks_up);
  // Whatever raised the flag meanwhile, Cancel leaves it lowered.
  tableau.blnUitvoeren = c.by_ok ? kFalse : kTrue;

  (c.by_ok ? Ok(*window) : Cancel(*window)).click();

  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), c.by_ok ? QDialog::Accepted : QDialog::Rejected);
  EXPECT_EQ(tableau.intNormeerKolom, c.normeer_kolom);
  EXPECT_EQ(tableau.intPivotKolom, c.pivot_kolom);
  EXPECT_EQ(tableau.intPivotRij, c.pivot_rij);
  EXPECT_EQ(tableau.blnUitvoeren, c.uitvoeren);
}

const LeaveCase kLeaving[] = {
    {"NormerenOk", &kNormeren, 2, 0, true, 3, kHeldPivotKolom, kHeldPivotRij, kTrue},
    {"NormerenOkAtOne", &kNormeren, 0, 0, true, 1, kHeldPivotKolom, kHeldPivotRij, kTrue},
    {"NormerenOkAtTheTop", &kNormeren, 9, 0, true, 7, kHeldPivotKolom, kHeldPivotRij, kTrue},
    {"NormerenCancel", &kNormeren, 2, 0, false, kHeldNormeerKolom, kHeldPivotKolom, kHeldPivotRij,
     kFalse},
    {"VegenOk", &kVegen, 3, 1, true, kHeldNormeerKolom, 4, 2, kTrue},
    {"VegenOkAtOne", &kVegen, 0, 0, true, kHeldNormeerKolom, 1, 1, kTrue},
    {"VegenOkRowAtTheTop", &kVegen, 0, 6, true, kHeldNormeerKolom, 1, 4, kTrue},
    {"VegenCancel", &kVegen, 3, 1, false, kHeldNormeerKolom, kHeldPivotKolom, kHeldPivotRij,
     kFalse},
};

INSTANTIATE_TEST_SUITE_P(Choices, Leaving, ::testing::ValuesIn(kLeaving),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                           return info.param.name;
                         });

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
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(*window));

  TypeAtRandom(*window);
  // A click into the locked box hands the keyboard on to txtFocus.
  QTest::mouseClick(&ColumnBox(*window), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(*window));
  TypeAtRandom(*window);

  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ColumnSpin(*window).Value(), 2);
  EXPECT_EQ(ColumnBox(*window).text(), "2");
  if (GetParam().chooses_row) {
    EXPECT_EQ(RowSpin(*window).Value(), 1);
    EXPECT_EQ(RowBox(*window).text(), "1");
  }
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

  std::vector<QWidget*> line{&kolom, &ColumnBox(*window), &ColumnSpin(*window), &rest};
  if (GetParam().chooses_row) {
    line.push_back(&RowBox(*window));
    line.push_back(&RowSpin(*window));
  }
  for (size_t i = 1; i < line.size(); ++i) {
    SCOPED_TRACE(line[i]->objectName().toStdString());
    EXPECT_GE(line[i]->x(), line[i - 1]->geometry().right());
    EXPECT_LE(std::abs(line[i]->geometry().center().y() - kolom.geometry().center().y()), 1);
  }
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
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
  ASSERT_EQ(QApplication::focusWidget(), &Ok(*window));

  QTest::keyClick(&Ok(*window), Qt::Key_Tab);

  EXPECT_EQ(QApplication::focusWidget(), &Cancel(*window));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachColumnDialog, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogKind>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tablaris
