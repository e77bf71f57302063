// The new-problem windows as models: what they open with, every spin's limits and how the
// Big-M spins re-limit each other, and what OK and Annuleren leave in the model.
#include "face/new_problem_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/dialog_cases.h"

namespace tablaris {
namespace {

using namespace dialog_cases;
using ::testing::ValuesIn;
using Method = NewProblemModel::Method;
constexpr ProblemCount kDecision = ProblemCount::kDecision;
constexpr ProblemCount kLe = ProblemCount::kLessEqual;
constexpr ProblemCount kGe = ProblemCount::kGreaterEqual;
constexpr ProblemCount kEq = ProblemCount::kEqual;
constexpr ProblemCount kM = ProblemCount::kBigM;

// A spin as "bottom <= value <= top", so that a failure shows all three.
std::string Shown(const CountSpin& spin) {
  return std::to_string(spin.Bottom()) + " <= " + std::to_string(spin.Value()) +
         " <= " + std::to_string(spin.Top());
}
std::string Limits(int bottom, int value, int top) {
  return std::to_string(bottom) + " <= " + std::to_string(value) + " <= " + std::to_string(top);
}

// Each constraint spin's limits follow from the other two counts, so that the total stays
// within 2 to 10; the boxes show the spins' counts and the counts that follow from them.
void ExpectBigM(const NewProblemModel& model, const BigMCounts& c) {
  const struct {
    ProblemCount count;
    int value, others;
  } spins[] = {{kLe, c.le, c.ge + c.eq}, {kGe, c.ge, c.le + c.eq}, {kEq, c.eq, c.le + c.ge}};
  for (const auto& spin : spins) {
    SCOPED_TRACE(static_cast<int>(spin.count));
    EXPECT_EQ(Shown(model.Spin(spin.count)),
              Limits(std::max(0, 2 - spin.others), spin.value, 10 - spin.others));
    EXPECT_EQ(model.Count(spin.count), spin.value);
    EXPECT_EQ(model.Spin(spin.count).Step(), 1);
  }
  const DerivedCounts derived = model.Derived();
  EXPECT_EQ(derived.slack, c.le);
  EXPECT_EQ(derived.surplus, c.ge);
  EXPECT_EQ(derived.artificial, c.ge + c.eq);
}

// ---- Opening: the model's counts brought into the spins' reach, the flag lowered.

TEST_P(SimplexOpenings, ShowTheModelInRangeAndOkStoresWhatIsShown) {
  const SimplexOpening& c = GetParam();
  Tableau tableau = Make(Before(c));
  NewProblemModel model(tableau, Method::kSimplex);

  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  EXPECT_EQ(Shown(model.Spin(kDecision)), Limits(2, c.shown_decision, 10));
  EXPECT_EQ(Shown(model.Spin(kLe)), Limits(2, c.shown_le, 10));
  EXPECT_EQ(model.Count(kDecision), c.shown_decision);
  EXPECT_EQ(model.Count(kLe), c.shown_le);
  EXPECT_EQ(model.Derived().slack, c.shown_le);
  for (ProblemCount absent : {kGe, kEq, kM})
    EXPECT_FALSE(model.Has(absent));

  model.Ok();
  EXPECT_EQ(Read(tableau), Stored(c));
}

INSTANTIATE_TEST_SUITE_P(Models, SimplexOpenings, ValuesIn(kSimplexOpenings), CaseName());

TEST_P(BigMOpenings, ShowTheModelInRangeAndOkStoresWhatIsShown) {
  const BigMOpening& c = GetParam();
  Tableau tableau = Make(c.model);
  NewProblemModel model(tableau, Method::kBigM);

  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  EXPECT_EQ(Shown(model.Spin(kDecision)), Limits(2, c.shown_decision, 10));
  EXPECT_EQ(model.Count(kDecision), c.shown_decision);
  ExpectBigM(model, c.shown);
  EXPECT_EQ(Shown(model.Spin(kM)), Limits(5, c.shown_m, 1000));
  EXPECT_EQ(model.Spin(kM).Step(), 5);
  EXPECT_EQ(model.Count(kM), c.shown_m);

  model.Ok();
  EXPECT_EQ(Read(tableau), Stored(c));
}

INSTANTIATE_TEST_SUITE_P(Models, BigMOpenings, ValuesIn(kBigMOpenings), CaseName());

// Every problem the Big-M window can make, and every pair of counts past its reach, opens with
// each constraint spin limited by the other two.
TEST(NewBigMModel, OpensWithEverySpinLimitedByTheOtherTwo) {
  for (int le = -1; le <= 11; ++le) {
    for (int ge = -1; ge <= 11; ++ge) {
      for (int eq = -1; eq <= 11; ++eq) {
        SCOPED_TRACE(::testing::Message() << "model " << le << "/" << ge << "/" << eq);
        Tableau tableau = Make(Problem(2, le, ge, eq));
        const NewProblemModel model(tableau, Method::kBigM);
        ExpectBigM(model, {model.Count(kLe), model.Count(kGe), model.Count(kEq)});
        const int total = model.Count(kLe) + model.Count(kGe) + model.Count(kEq);
        EXPECT_GE(total, 2);
        EXPECT_LE(total, 10);
        if (HasFailure()) return;
      }
    }
  }
}

// ---- The spins one at a time.

void Press(NewProblemModel& model, ProblemCount count, int presses) {
  for (int i = 0; i < presses; ++i)
    model.Press(count, CountPress::kUpperArrow);
  for (int i = 0; i > presses; --i)
    model.Press(count, CountPress::kLowerArrow);
}

class DecisionSpin : public ::testing::TestWithParam<std::tuple<Method, SpinCase>> {};

TEST_P(DecisionSpin, UpperArrowCountsUpWithinTwoToTen) {
  const auto& [method, c] = GetParam();
  Tableau tableau = Make(Problem(c.start, 2, 0, 0));
  NewProblemModel model(tableau, method);
  Press(model, kDecision, c.clicks);
  EXPECT_EQ(Shown(model.Spin(kDecision)), Limits(2, c.shown, 10));
  EXPECT_EQ(model.Count(kDecision), c.shown);
  EXPECT_EQ(model.Count(kLe), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecisionSpin,
                         ::testing::Combine(::testing::Values(Method::kSimplex, Method::kBigM),
                                            ValuesIn(kDecisionCases)),
                         [](const ::testing::TestParamInfo<std::tuple<Method, SpinCase>>& info) {
                           return std::string(std::get<0>(info.param) == Method::kSimplex
                                                  ? "Simplex"
                                                  : "BigM") +
                                  std::get<1>(info.param).name;
                         });

TEST_P(SimplexLessEqualSpin, CountsTwoToTenAndTheSlackFollows) {
  const SpinCase& c = GetParam();
  Tableau tableau = Make(Problem(3, c.start, 0, 0));
  NewProblemModel model(tableau, Method::kSimplex);
  Press(model, kLe, c.clicks);
  EXPECT_EQ(Shown(model.Spin(kLe)), Limits(2, c.shown, 10));
  EXPECT_EQ(model.Derived().slack, c.shown);
  EXPECT_EQ(model.Count(kDecision), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimplexLessEqualSpin, ValuesIn(kSimplexLessEqualCases), CaseName());

TEST_P(BigMSpin, MovesInFivesBetweenFiveAndThousand) {
  const SpinCase& c = GetParam();
  Tableau tableau = Make(Problem(2, 2, 0, 0, c.start));
  NewProblemModel model(tableau, Method::kBigM);
  Press(model, kM, c.clicks);
  EXPECT_EQ(Shown(model.Spin(kM)), Limits(5, c.shown, 1000));
  EXPECT_EQ(model.Count(kM), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigMSpin, ValuesIn(kBigMCases), CaseName());

// A count set outright (a drag, a face's own spin) is held to the spin's limits, and a count
// the window lacks is left alone.
TEST(NewProblemModel, ACountSetOutrightStaysWithinItsLimits) {
  Tableau tableau = Make(Problem(4, 3, 2, 1, 200));
  NewProblemModel bigM(tableau, Method::kBigM);
  const struct {
    ProblemCount count;
    int value;
    int shown;
  } cases[] = {{kDecision, 99, 10}, {kDecision, -7, 2}, {kM, 0, 5},   {kM, 5000, 1000},
               {kM, 333, 333},      {kLe, 50, 7},       {kGe, -1, 0}, {kEq, 9, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.count) << " set to " << c.value);
    bigM.Set(c.count, c.value);
    EXPECT_EQ(bigM.Count(c.count), c.shown);
    EXPECT_EQ(bigM.Spin(c.count).Value(), c.shown);
    ExpectBigM(bigM, {bigM.Count(kLe), bigM.Count(kGe), bigM.Count(kEq)});
  }

  Tableau simplexTableau = Make(Problem(4, 3, 0, 0, 200));
  NewProblemModel simplex(simplexTableau, Method::kSimplex);
  simplex.Set(kGe, 3);
  simplex.Press(kEq, CountPress::kUpperArrow);
  simplex.Press(kM, CountPress::kUpperArrow);
  simplex.Ok();
  EXPECT_EQ(Read(simplexTableau), (Model{4, 3, 0, 0, 3, 0, 0, 200, kTrue}));
}

// ---- The Big-M constraint spins pressed in turn: the total stays within 2 to 10.

ProblemCount CountOf(ConstraintSpin spin) {
  switch (spin) {
    case ConstraintSpin::kLessEqual:
      return kLe;
    case ConstraintSpin::kGreaterEqual:
      return kGe;
    case ConstraintSpin::kEqual:
      return kEq;
  }
  return kLe;
}
CountPress PressOf(Arrow arrow) {
  return arrow == Arrow::kUp ? CountPress::kUpperArrow : CountPress::kLowerArrow;
}

class BigMConstraintScripts : public ::testing::TestWithParam<ConstraintScript> {};

TEST_P(BigMConstraintScripts, KeepTwoToTenConstraintsAndTheDerivedCounts) {
  const ConstraintScript& c = GetParam();
  Tableau tableau = Make(Problem(2, c.start.le, c.start.ge, c.start.eq));
  NewProblemModel model(tableau, Method::kBigM);
  ExpectBigM(model, c.start);
  for (std::size_t i = 0; i < c.clicks.size(); ++i) {
    const ConstraintClick& press = c.clicks[i];
    SCOPED_TRACE(::testing::Message() << "press " << i + 1);
    model.Press(CountOf(press.spin), PressOf(press.arrow));
    ExpectBigM(model, press.after);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BigMConstraintScripts, ValuesIn(kConstraintScripts), CaseName());

// From every problem the window can make, each constraint spin moves one step exactly when the
// total stays within 2 to 10, the others are re-limited at once, and moving back restores the
// problem, limits included.
TEST(NewBigMModel, EverySpinMovesExactlyWhenTheTotalStaysTwoToTen) {
  const ProblemCount spins[] = {kLe, kGe, kEq};
  for (const BigMCounts& start : EveryBigMProblem()) {
    const auto& [le, ge, eq] = start;
    SCOPED_TRACE(::testing::Message() << "start " << le << "/" << ge << "/" << eq);
    Tableau tableau = Make(Problem(2, le, ge, eq));
    NewProblemModel model(tableau, Method::kBigM);
    ExpectBigM(model, start);
    const int total = le + ge + eq;
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(kind);
      BigMCounts up = start;
      int* upCount[] = {&up.le, &up.ge, &up.eq};
      if (total < 10) ++*upCount[kind];
      model.Press(spins[kind], CountPress::kUpperArrow);
      ExpectBigM(model, up);
      if (total < 10) model.Press(spins[kind], CountPress::kLowerArrow);
      ExpectBigM(model, start);

      BigMCounts down = start;
      int* downCount[] = {&down.le, &down.ge, &down.eq};
      const bool canGoDown = *downCount[kind] > 0 && total > 2;
      if (canGoDown) --*downCount[kind];
      model.Press(spins[kind], CountPress::kLowerArrow);
      ExpectBigM(model, down);
      if (canGoDown) model.Press(spins[kind], CountPress::kUpperArrow);
      ExpectBigM(model, start);
    }
    if (HasFailure()) return;
  }
}

// ---- OK and Annuleren.

TEST(NewProblemModel, OkWritesTheChangedProblem) {
  Tableau tableau = Make(Problem(3, 2, 1, 1, 100));
  NewProblemModel model(tableau, Method::kBigM);
  Press(model, kDecision, 2);
  Press(model, kGe, 2);
  Press(model, kEq, -1);
  Press(model, kM, 3);
  EXPECT_EQ(Read(tableau), (Model{3, 2, 1, 1, 2, 1, 2, 100, kFalse}));
  model.Ok();
  EXPECT_EQ(Read(tableau), (Model{5, 2, 3, 0, 2, 3, 3, 115, kTrue}));
}

TEST(NewProblemModel, OkOfTheStandardMethodClearsTheBigMRowsAndKeepsM) {
  Tableau tableau = Make(Problem(3, 2, 3, 2, 250));
  NewProblemModel model(tableau, Method::kSimplex);
  Press(model, kDecision, -1);
  Press(model, kLe, 4);
  model.Ok();
  EXPECT_EQ(Read(tableau), (Model{2, 6, 0, 0, 6, 0, 0, 250, kTrue}));
}

// Annuleren is no operation of the model: what opening lowered stays lowered, and nothing the
// spins did reaches the model.
TEST(NewProblemModel, WithoutOkOnlyTheFlagIsLowered) {
  for (Method method : {Method::kSimplex, Method::kBigM}) {
    SCOPED_TRACE(static_cast<int>(method));
    const Model before{7, 3, 2, 1, 9, 9, 9, 40, kTrue};
    Tableau tableau = Make(before);
    NewProblemModel model(tableau, method);
    for (ProblemCount count : {kDecision, kLe, kGe, kEq, kM})
      Press(model, count, 2);
    Model expected = before;
    expected.blnUitvoeren = kFalse;
    EXPECT_EQ(Read(tableau), expected);
  }
}

// ---- A spin's limits, as a scroll bar keeps them.

TEST(CountSpin, ALimitThatPassesTheOtherTakesItAlongAndMovesTheCount) {
  CountSpin spin(2, 10);
  EXPECT_EQ(Shown(spin), "2 <= 2 <= 10");
  const struct {
    const char* step;
    bool top;  // SetTop, else SetBottom
    int limit;
    bool moved;
    const char* shown;
  } steps[] = {
      {"top below the count", true, 1, true, "1 <= 1 <= 1"},
      {"bottom above the top", false, 4, true, "4 <= 4 <= 4"},
      {"top above", true, 9, false, "4 <= 4 <= 9"},
      {"bottom below", false, 0, false, "0 <= 4 <= 9"},
      {"top at the count", true, 4, false, "0 <= 4 <= 4"},
      {"negative top", true, -3, true, "-3 <= -3 <= -3"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    EXPECT_EQ(s.top ? spin.SetTop(s.limit) : spin.SetBottom(s.limit), s.moved);
    EXPECT_EQ(Shown(spin), s.shown);
  }
  EXPECT_FALSE(spin.SetValue(-3));
  EXPECT_FALSE(spin.SetValue(100));
  const CountSpin m(5, 1000, 5);
  EXPECT_EQ(m.AimOf(CountPress::kUpperArrow), 10);
  EXPECT_EQ(m.AimOf(CountPress::kLowerArrow), 0);
  EXPECT_EQ(m.AimOf(CountPress::kNone), 5);
}

// A count's value box keeps the sign position in front of the count, as a number of the grid.
TEST(NewProblemModel, ACountsBoxShowsTheSignPositionInFront) {
  EXPECT_EQ(NewProblemModel::CountText(3), " 3");
  EXPECT_EQ(NewProblemModel::CountText(10), " 10");
  EXPECT_EQ(NewProblemModel::CountText(0), " 0");
}

}  // namespace
}  // namespace tablaris
