// The column windows as models: the numbers they choose from, from 1 to the model's counts,
// and what OK and Annuleren leave in the model.
#include "face/column_choice_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace tablaris {
namespace {

using Choice = ColumnChoiceModel::Choice;
using Number = ColumnChoiceModel::Number;

// Choices of an earlier command that a window must not touch unless it writes them.
constexpr std::int16_t kHeldNormeerKolom = 9;
constexpr std::int16_t kHeldPivotKolom = 8;
constexpr std::int16_t kHeldPivotRij = 7;

Tableau HoldingOtherChoices() {
  Tableau tableau;
  tableau.intNormeerKolom = kHeldNormeerKolom;
  tableau.intPivotKolom = kHeldPivotKolom;
  tableau.intPivotRij = kHeldPivotRij;
  tableau.blnUitvoeren = kTrue;
  return tableau;
}

struct RangeCase {
  const char* name;
  std::int16_t decision, le, ge, eq;
  bool derive;  // else the three counts below, as a script may have left them
  std::int16_t slack, surplus, artificial;
  int highestColumn, highestRow;
};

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

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

Tableau WithCounts(const RangeCase& c) {
  Tableau tableau = HoldingOtherChoices();
  tableau.NrBeslisVar = c.decision;
  tableau.NrKleinerGelijkVglen = c.le;
  tableau.NrGroterGelijkVglen = c.ge;
  tableau.NrGelijkVglen = c.eq;
  if (c.derive) {
    tableau.RecomputeDerivedCounts();
  } else {
    tableau.NrSlackVar = c.slack;
    tableau.NrSurplusVar = c.surplus;
    tableau.NrKunstmatigeVar = c.artificial;
  }
  return tableau;
}

std::string Shown(const CountSpin& spin) {
  return std::to_string(spin.Bottom()) + " <= " + std::to_string(spin.Value()) +
         " <= " + std::to_string(spin.Top());
}

// Up past the top and down past the bottom, one press at a time.
void ExpectRunsFromOneTo(ColumnChoiceModel& model, Number number, int highest) {
  SCOPED_TRACE(number == Number::kColumn ? "column" : "row");
  EXPECT_EQ(Shown(model.Spin(number)), "1 <= 1 <= " + std::to_string(highest));
  EXPECT_EQ(model.Spin(number).Step(), 1);
  for (int i = 0; i < highest + 2; ++i)
    model.Press(number, CountPress::kUpperArrow);
  EXPECT_EQ(model.Spin(number).Value(), highest);
  model.Press(number, CountPress::kLowerArrow);
  EXPECT_EQ(model.Spin(number).Value(), std::max(1, highest - 1));
  for (int i = 0; i < highest + 2; ++i)
    model.Press(number, CountPress::kLowerArrow);
  EXPECT_EQ(model.Spin(number).Value(), 1);
  model.Set(number, highest + 100);
  EXPECT_EQ(model.Spin(number).Value(), highest);
  model.Set(number, -100);
  EXPECT_EQ(model.Spin(number).Value(), 1);
}

class ColumnRanges : public ::testing::TestWithParam<std::tuple<Choice, RangeCase>> {};

TEST_P(ColumnRanges, OpenAtOneWithTheFlagLoweredAndRunFromOneToTheCount) {
  const auto& [choice, c] = GetParam();
  Tableau tableau = WithCounts(c);
  ColumnChoiceModel model(tableau, choice);
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  ExpectRunsFromOneTo(model, Number::kColumn, c.highestColumn);
  EXPECT_EQ(model.Has(Number::kRow), choice == Choice::kVegen);
  if (choice == Choice::kVegen) ExpectRunsFromOneTo(model, Number::kRow, c.highestRow);
}

INSTANTIATE_TEST_SUITE_P(Counts, ColumnRanges,
                         ::testing::Combine(::testing::Values(Choice::kNormeren, Choice::kVegen),
                                            ::testing::ValuesIn(kRanges)),
                         [](const ::testing::TestParamInfo<std::tuple<Choice, RangeCase>>& info) {
                           return std::string(std::get<0>(info.param) == Choice::kNormeren
                                                  ? "Normeren"
                                                  : "Vegen") +
                                  std::get<1>(info.param).name;
                         });

struct Leaving {
  const char* name;
  Choice choice;
  int columnPresses, rowPresses;  // of the upper arrow
  bool ok;
  std::int16_t normeerKolom, pivotKolom, pivotRij;
  Bool16 flag;
};

void PrintTo(const Leaving& c, std::ostream* out) {
  *out << c.name;
}

class Leavings : public ::testing::TestWithParam<Leaving> {};

// The standard problem with 3 decision variables and 4 rows: columns 1 to 7, rows 1 to 4.
TEST_P(Leavings, OkWritesOnlyItsChoicesAndCancelNothing) {
  const Leaving& c = GetParam();
  Tableau tableau = WithCounts(kRanges[0]);
  ColumnChoiceModel model(tableau, c.choice);
  for (int i = 0; i < c.columnPresses; ++i)
    model.Press(Number::kColumn, CountPress::kUpperArrow);
  for (int i = 0; i < c.rowPresses; ++i)
    model.Press(Number::kRow, CountPress::kUpperArrow);
  if (c.ok) {
    model.Ok();
  } else {
    model.Cancel();
  }
  EXPECT_EQ(tableau.intNormeerKolom, c.normeerKolom);
  EXPECT_EQ(tableau.intPivotKolom, c.pivotKolom);
  EXPECT_EQ(tableau.intPivotRij, c.pivotRij);
  EXPECT_EQ(tableau.blnUitvoeren, c.flag);
}

const Leaving kLeavings[] = {
    {"NormerenOk", Choice::kNormeren, 2, 0, true, 3, kHeldPivotKolom, kHeldPivotRij, kTrue},
    {"NormerenOkAtOne", Choice::kNormeren, 0, 0, true, 1, kHeldPivotKolom, kHeldPivotRij, kTrue},
    {"NormerenOkAtTheTop", Choice::kNormeren, 9, 0, true, 7, kHeldPivotKolom, kHeldPivotRij, kTrue},
    // A row pressed in a window without one changes nothing.
    {"NormerenOkWithARowPressed", Choice::kNormeren, 1, 3, true, 2, kHeldPivotKolom, kHeldPivotRij,
     kTrue},
    {"NormerenCancel", Choice::kNormeren, 2, 0, false, kHeldNormeerKolom, kHeldPivotKolom,
     kHeldPivotRij, kFalse},
    {"VegenOk", Choice::kVegen, 3, 1, true, kHeldNormeerKolom, 4, 2, kTrue},
    {"VegenOkAtOne", Choice::kVegen, 0, 0, true, kHeldNormeerKolom, 1, 1, kTrue},
    {"VegenOkRowAtTheTop", Choice::kVegen, 0, 6, true, kHeldNormeerKolom, 1, 4, kTrue},
    {"VegenCancel", Choice::kVegen, 3, 1, false, kHeldNormeerKolom, kHeldPivotKolom, kHeldPivotRij,
     kFalse},
};

INSTANTIATE_TEST_SUITE_P(Choices, Leavings, ::testing::ValuesIn(kLeavings),
                         [](const ::testing::TestParamInfo<Leaving>& info) {
                           return info.param.name;
                         });

// A window opened again starts at 1, whatever was chosen in the last one.
TEST(ColumnChoiceModel, RemembersNothingFromTheLastOpening) {
  for (Choice choice : {Choice::kNormeren, Choice::kVegen}) {
    Tableau tableau = WithCounts(kRanges[0]);
    {
      ColumnChoiceModel first(tableau, choice);
      first.Set(Number::kColumn, 5);
      first.Set(Number::kRow, 3);
      first.Ok();
    }
    const ColumnChoiceModel again(tableau, choice);
    EXPECT_EQ(tableau.blnUitvoeren, kFalse);
    EXPECT_EQ(again.Spin(Number::kColumn).Value(), 1);
    EXPECT_EQ(again.Spin(Number::kRow).Value(), 1);
  }
}

}  // namespace
}  // namespace tablaris
