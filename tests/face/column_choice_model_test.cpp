// The column windows as models: the numbers they choose from, from 1 to the model's counts,
// and what OK and Annuleren leave in the model.
#include "face/column_choice_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "tests/support/dialog_cases.h"

namespace tablaris {
namespace {

using namespace dialog_cases;
using ::testing::ValuesIn;
using Choice = ColumnChoiceModel::Choice;
using Number = ColumnChoiceModel::Number;

// Puts lowest, current and highest number in one text, such as "1 <= 1 <= 7", so that one
// comparison checks all three and a failure shows them together.
std::string Shown(const CountSpin& spin) {
  return std::to_string(spin.Bottom()) + " <= " + std::to_string(spin.Value()) +
         " <= " + std::to_string(spin.Top());
}

// Up past the top and down past the bottom, one press at a time.
void ExpectRunsFromOneTo(ColumnChoiceModel& model, Number number, int highest) {
  // Expects a model just opened, with the number still at 1, and leaves it at 1 again.
  SCOPED_TRACE(number == Number::kColumn ? "column" : "row");
  EXPECT_EQ(Shown(model.Spin(number)), "1 <= 1 <= " + std::to_string(highest));
  EXPECT_EQ(model.Spin(number).Step(), 1);
  // Two presses more than the range has numbers, to show that the value stays at the top and does
  // not wrap round to 1.
  for (int i = 0; i < highest + 2; ++i)
    model.Press(number, CountPress::kUpperArrow);
  EXPECT_EQ(model.Spin(number).Value(), highest);
  model.Press(number, CountPress::kLowerArrow);
  // One press brings it down at once, so the extra presses above were not saved up. When highest
  // is 1 there is no lower number and it stays at 1.
  EXPECT_EQ(model.Spin(number).Value(), std::max(1, highest - 1));
  for (int i = 0; i < highest + 2; ++i)
    model.Press(number, CountPress::kLowerArrow);
  EXPECT_EQ(model.Spin(number).Value(), 1);
  // Set is held to the same range as the arrows: far too high gives the highest number, a negative
  // one gives 1.
  model.Set(number, highest + 100);
  EXPECT_EQ(model.Spin(number).Value(), highest);
  model.Set(number, -100);
  EXPECT_EQ(model.Spin(number).Value(), 1);
}

// Each window kind is tried with each set of counts.
class ColumnRanges : public ::testing::TestWithParam<std::tuple<Choice, RangeCase>> {};

TEST_P(ColumnRanges, OpenAtOneWithTheFlagLoweredAndRunFromOneToTheCount) {
  const auto& [choice, c] = GetParam();
  Tableau tableau = WithCounts(c);
  ColumnChoiceModel model(tableau, choice);
  // Opening the window already writes to the tableau: it lowers the flag, so a flag left raised
  // earlier cannot pass for this window's OK.
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  ExpectRunsFromOneTo(model, Number::kColumn, c.highest_column);
  EXPECT_EQ(model.Has(Number::kRow), choice == Choice::kVegen);
  // Only the kVegen window has a row to choose; the other has just its column.
  if (choice == Choice::kVegen) ExpectRunsFromOneTo(model, Number::kRow, c.highest_row);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ColumnRanges,
    ::testing::Combine(::testing::Values(Choice::kNormeren, Choice::kVegen), ValuesIn(kRanges)),
    [](const ::testing::TestParamInfo<std::tuple<Choice, RangeCase>>& info) {
      // Test names may hold only letters, digits and underscores, and must be unique; the kind in
      // front keeps the same counts apart in the two windows.
      return std::string(std::get<0>(info.param) == Choice::kNormeren ? "Normeren" : "Vegen") +
             std::get<1>(info.param).name;
    });

Choice ChoiceOf(ColumnWindow window) {
  return window == ColumnWindow::kVegen ? Choice::kVegen : Choice::kNormeren;
}

class Leavings : public ::testing::TestWithParam<LeaveCase> {};

// The standard problem with 3 decision variables and 4 rows: columns 1 to 7, rows 1 to 4.
TEST_P(Leavings, OkWritesOnlyItsChoicesAndCancelNothing) {
  const LeaveCase& c = GetParam();
  // The presses start from 1, so a case with 2 clicks up chooses number 3, as long as the range
  // reaches that far.
  Tableau tableau = WithCounts(kRanges[0]);
  ColumnChoiceModel model(tableau, ChoiceOf(c.kind));
  for (int i = 0; i < c.column_clicks_up; ++i)
    model.Press(Number::kColumn, CountPress::kUpperArrow);
  for (int i = 0; i < c.row_clicks_up; ++i)
    model.Press(Number::kRow, CountPress::kUpperArrow);
  if (c.by_ok) {
    model.Ok();
  } else {
    model.Cancel();
  }
  // All three numbers and the flag are checked in every case, so a window that writes a number
  // belonging to the other kind is caught as well.
  EXPECT_EQ(tableau.intNormeerKolom, c.normeer_kolom);
  EXPECT_EQ(tableau.intPivotKolom, c.pivot_kolom);
  EXPECT_EQ(tableau.intPivotRij, c.pivot_rij);
  EXPECT_EQ(tableau.blnUitvoeren, c.uitvoeren);
}

INSTANTIATE_TEST_SUITE_P(Choices, Leavings, ValuesIn(kLeaving), CaseName());

// A window opened again starts at 1, whatever was chosen in the last one.
TEST(ColumnChoiceModel, RemembersNothingFromTheLastOpening) {
  for (Choice choice : {Choice::kNormeren, Choice::kVegen}) {
    Tableau tableau = WithCounts(kRanges[0]);
    {
      // The inner block ends the first model before the second opens on the same tableau, which
      // still carries what Ok wrote.
      ColumnChoiceModel first(tableau, choice);
      first.Set(Number::kColumn, 5);
      first.Set(Number::kRow, 3);
      first.Ok();
    }
    const ColumnChoiceModel again(tableau, choice);
    // Whatever Ok left in the flag, opening has lowered it again.
    EXPECT_EQ(tableau.blnUitvoeren, kFalse);
    EXPECT_EQ(again.Spin(Number::kColumn).Value(), 1);
    // Asked for kNormeren as well: the row number exists there and starts at 1, though that window
    // does not offer it.
    EXPECT_EQ(again.Spin(Number::kRow).Value(), 1);
  }
}

// The locked boxes show the number alone, without the sign position of the count boxes.
TEST(ColumnChoiceModel, ItsBoxesShowTheNumberAlone) {
  // Three <= rows give three slack columns and three rows, enough for column 2 and row 3 to be set
  // without being held back by the range.
  Tableau tableau;
  tableau.NrKleinerGelijkVglen = 3;
  tableau.RecomputeDerivedCounts();
  ColumnChoiceModel model(tableau, ColumnChoiceModel::Choice::kVegen);
  model.Set(ColumnChoiceModel::Number::kColumn, 2);
  model.Set(ColumnChoiceModel::Number::kRow, 3);
  EXPECT_EQ(model.Text(ColumnChoiceModel::Number::kColumn), "2");
  EXPECT_EQ(model.Text(ColumnChoiceModel::Number::kRow), "3");
}

}  // namespace
}  // namespace tablaris
