// The new-problem windows as models: what they open with, every spin's limits and how the
// Big-M spins re-limit each other, and what OK and Annuleren leave in the model.
#include "face/new_problem_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace tablaris {
namespace {

using Method = NewProblemModel::Method;
constexpr ProblemCount kDecision = ProblemCount::kDecision;
constexpr ProblemCount kLe = ProblemCount::kLessEqual;
constexpr ProblemCount kGe = ProblemCount::kGreaterEqual;
constexpr ProblemCount kEq = ProblemCount::kEqual;
constexpr ProblemCount kM = ProblemCount::kBigM;

// The model fields the windows read and write.
struct Fields {
  int decision, le, ge, eq, slack, surplus, artificial, m, flag;
};

auto Tie(const Fields& f) {
  return std::tie(f.decision, f.le, f.ge, f.eq, f.slack, f.surplus, f.artificial, f.m, f.flag);
}
bool operator==(const Fields& a, const Fields& b) {
  return Tie(a) == Tie(b);
}
void PrintTo(const Fields& f, std::ostream* out) {
  *out << "{decision " << f.decision << ", <= " << f.le << ", >= " << f.ge << ", = " << f.eq
       << ", slack " << f.slack << ", surplus " << f.surplus << ", artificial " << f.artificial
       << ", M " << f.m << ", flag " << f.flag << "}";
}

Fields Read(const Tableau& t) {
  return {t.NrBeslisVar, t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen,
          t.NrSlackVar,  t.NrSurplusVar,         t.NrKunstmatigeVar,    t.BigM,
          t.blnUitvoeren};
}
Tableau Make(const Fields& f) {
  Tableau t;
  t.NrBeslisVar = static_cast<std::int16_t>(f.decision);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(f.le);
  t.NrGroterGelijkVglen = static_cast<std::int16_t>(f.ge);
  t.NrGelijkVglen = static_cast<std::int16_t>(f.eq);
  t.NrSlackVar = static_cast<std::int16_t>(f.slack);
  t.NrSurplusVar = static_cast<std::int16_t>(f.surplus);
  t.NrKunstmatigeVar = static_cast<std::int16_t>(f.artificial);
  t.BigM = static_cast<std::int16_t>(f.m);
  t.blnUitvoeren = static_cast<Bool16>(f.flag);
  return t;
}
// A consistent problem with the flag still raised from the last one.
Fields Problem(int decision, int le, int ge, int eq, int m = 100) {
  return {decision, le, ge, eq, le, ge, ge + eq, m, kTrue};
}

// A spin as "bottom <= value <= top", so that a failure shows all three.
std::string Shown(const CountSpin& spin) {
  return std::to_string(spin.Bottom()) + " <= " + std::to_string(spin.Value()) +
         " <= " + std::to_string(spin.Top());
}
std::string Limits(int bottom, int value, int top) {
  return std::to_string(bottom) + " <= " + std::to_string(value) + " <= " + std::to_string(top);
}

struct Constraints {
  int le, ge, eq;
};

// Each constraint spin's limits follow from the other two counts, so that the total stays
// within 2 to 10; the boxes show the spins' counts and the counts that follow from them.
void ExpectBigM(const NewProblemModel& model, const Constraints& c) {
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

struct SimplexOpening {
  const char* name;
  int decision, le;
  int shownDecision, shownLe;
};

void PrintTo(const SimplexOpening& c, std::ostream* out) {
  *out << c.name;
}

class SimplexOpenings : public ::testing::TestWithParam<SimplexOpening> {};

TEST_P(SimplexOpenings, ShowTheModelInRangeAndOkStoresWhatIsShown) {
  const SimplexOpening& c = GetParam();
  // A Big-M problem before: >=, = and their variables must go.
  Tableau tableau = Make({c.decision, c.le, 3, 2, c.le, 3, 5, 250, kTrue});
  NewProblemModel model(tableau, Method::kSimplex);

  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  EXPECT_EQ(Shown(model.Spin(kDecision)), Limits(2, c.shownDecision, 10));
  EXPECT_EQ(Shown(model.Spin(kLe)), Limits(2, c.shownLe, 10));
  EXPECT_EQ(model.Count(kDecision), c.shownDecision);
  EXPECT_EQ(model.Count(kLe), c.shownLe);
  EXPECT_EQ(model.Derived().slack, c.shownLe);
  for (ProblemCount absent : {kGe, kEq, kM})
    EXPECT_FALSE(model.Has(absent));

  model.Ok();
  EXPECT_EQ(Read(tableau), (Fields{c.shownDecision, c.shownLe, 0, 0, c.shownLe, 0, 0, 250, kTrue}));
}

INSTANTIATE_TEST_SUITE_P(
    Models, SimplexOpenings,
    ::testing::Values(SimplexOpening{"Start", 2, 2, 2, 2}, SimplexOpening{"Middle", 6, 4, 6, 4},
                      SimplexOpening{"Largest", 10, 10, 10, 10},
                      SimplexOpening{"OneLessEqual", 3, 1, 3, 2},
                      SimplexOpening{"NoLessEqual", 3, 0, 3, 2},
                      SimplexOpening{"MinusFive", -5, -5, 2, 2}, SimplexOpening{"Zero", 0, 0, 2, 2},
                      SimplexOpening{"Eleven", 11, 11, 10, 10},
                      SimplexOpening{"Highest", 32767, 32767, 10, 10},
                      SimplexOpening{"Lowest", -32768, -32768, 2, 2},
                      SimplexOpening{"OnlyDecisionOut", 32767, 5, 10, 5},
                      SimplexOpening{"OnlyLessEqualOut", 5, -32768, 5, 2}),
    [](const ::testing::TestParamInfo<SimplexOpening>& info) { return info.param.name; });

struct BigMOpening {
  const char* name;
  Fields fields;
  int shownDecision;
  Constraints shown;
  int shownM;
};

void PrintTo(const BigMOpening& c, std::ostream* out) {
  *out << c.name;
}

class BigMOpenings : public ::testing::TestWithParam<BigMOpening> {};

TEST_P(BigMOpenings, ShowTheModelInRangeAndOkStoresWhatIsShown) {
  const BigMOpening& c = GetParam();
  Tableau tableau = Make(c.fields);
  NewProblemModel model(tableau, Method::kBigM);

  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  EXPECT_EQ(Shown(model.Spin(kDecision)), Limits(2, c.shownDecision, 10));
  EXPECT_EQ(model.Count(kDecision), c.shownDecision);
  ExpectBigM(model, c.shown);
  EXPECT_EQ(Shown(model.Spin(kM)), Limits(5, c.shownM, 1000));
  EXPECT_EQ(model.Spin(kM).Step(), 5);
  EXPECT_EQ(model.Count(kM), c.shownM);

  model.Ok();
  const Constraints& s = c.shown;
  EXPECT_EQ(Read(tableau),
            (Fields{c.shownDecision, s.le, s.ge, s.eq, s.le, s.ge, s.ge + s.eq, c.shownM, kTrue}));
}

INSTANTIATE_TEST_SUITE_P(
    Models, BigMOpenings,
    ::testing::Values(
        BigMOpening{"Start", Read(Tableau{}), 2, {2, 0, 0}, 100},
        BigMOpening{"Mixed", Problem(3, 2, 1, 1, 250), 3, {2, 1, 1}, 250},
        BigMOpening{"Full", Problem(10, 4, 3, 3, 1000), 10, {4, 3, 3}, 1000},
        BigMOpening{"OnlyEqualRows", Problem(4, 0, 0, 2, 5), 4, {0, 0, 2}, 5},
        BigMOpening{"OnlyGreaterRows", Problem(4, 0, 10, 0), 4, {0, 10, 0}, 100},
        BigMOpening{"MNotAMultipleOfFive", Problem(2, 2, 0, 0, 7), 2, {2, 0, 0}, 7},
        // Slack and surplus follow the constraint counts, not what a script left.
        BigMOpening{"DerivedCountsOff", {5, 3, 2, 1, 7, 0, 9, 100, kTrue}, 5, {3, 2, 1}, 100},
        BigMOpening{"AllMinusFive", {-5, -5, -5, -5, -5, -5, -5, -5, kTrue}, 2, {2, 0, 0}, 5},
        BigMOpening{"AllZero", {0, 0, 0, 0, 0, 0, 0, 0, kTrue}, 2, {2, 0, 0}, 5},
        BigMOpening{"AllEleven", {11, 11, 11, 11, 11, 11, 11, 11, kTrue}, 10, {10, 0, 0}, 11},
        BigMOpening{"AllHighest",
                    {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, kTrue},
                    10,
                    {10, 0, 0},
                    1000},
        BigMOpening{"AllLowest",
                    {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, kTrue},
                    2,
                    {2, 0, 0},
                    5},
        BigMOpening{"OneEqualRowOnly", Problem(2, 0, 0, 1), 2, {1, 0, 1}, 100},
        BigMOpening{"OneGreaterRowOnly", Problem(2, 0, 1, 0), 2, {1, 1, 0}, 100},
        BigMOpening{"GreaterOutAlone", Problem(2, 2, -5, 0), 2, {2, 0, 0}, 100},
        BigMOpening{"EqualRowsGiveWayFirst", Problem(2, 4, 3, 5), 2, {4, 3, 3}, 100},
        BigMOpening{"ThenGreaterRows", Problem(2, 5, 8, 3), 2, {5, 5, 0}, 100},
        BigMOpening{"GreaterTooHigh", Problem(2, 2, 32767, 0), 2, {2, 8, 0}, 100},
        BigMOpening{"LessEqualRowsLast", Problem(2, 11, 11, 11), 2, {10, 0, 0}, 100},
        BigMOpening{"MOnlyOut", Problem(3, 2, 1, 0, -32768), 3, {2, 1, 0}, 5}),
    [](const ::testing::TestParamInfo<BigMOpening>& info) { return info.param.name; });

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

struct SpinCase {
  const char* name;
  int start;
  int presses;  // of the upper arrow when positive
  int shown;
};

void PrintTo(const SpinCase& c, std::ostream* out) {
  *out << c.name;
}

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
  Press(model, kDecision, c.presses);
  EXPECT_EQ(Shown(model.Spin(kDecision)), Limits(2, c.shown, 10));
  EXPECT_EQ(model.Count(kDecision), c.shown);
  EXPECT_EQ(model.Count(kLe), 2);
}

const SpinCase kDecisionCases[] = {{"Up", 5, 1, 6},          {"Down", 5, -1, 4},
                                   {"UpToTen", 8, 2, 10},    {"StopsAtTen", 9, 3, 10},
                                   {"StopsAtTwo", 3, -3, 2}, {"BackAndForth", 10, -8, 2}};

INSTANTIATE_TEST_SUITE_P(Cases, DecisionSpin,
                         ::testing::Combine(::testing::Values(Method::kSimplex, Method::kBigM),
                                            ::testing::ValuesIn(kDecisionCases)),
                         [](const ::testing::TestParamInfo<std::tuple<Method, SpinCase>>& info) {
                           return std::string(std::get<0>(info.param) == Method::kSimplex
                                                  ? "Simplex"
                                                  : "BigM") +
                                  std::get<1>(info.param).name;
                         });

class SimplexLessEqualSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SimplexLessEqualSpin, CountsTwoToTenAndTheSlackFollows) {
  const SpinCase& c = GetParam();
  Tableau tableau = Make(Problem(3, c.start, 0, 0));
  NewProblemModel model(tableau, Method::kSimplex);
  Press(model, kLe, c.presses);
  EXPECT_EQ(Shown(model.Spin(kLe)), Limits(2, c.shown, 10));
  EXPECT_EQ(model.Derived().slack, c.shown);
  EXPECT_EQ(model.Count(kDecision), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimplexLessEqualSpin,
                         ::testing::Values(SpinCase{"Up", 4, 1, 5}, SpinCase{"Down", 4, -1, 3},
                                           SpinCase{"StopsAtTen", 9, 2, 10},
                                           SpinCase{"StopsAtTwo", 3, -2, 2},
                                           SpinCase{"UpFromZero", 0, 1, 3}),
                         [](const ::testing::TestParamInfo<SpinCase>& info) {
                           return info.param.name;
                         });

class BigMSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(BigMSpin, MovesInFivesBetweenFiveAndThousand) {
  const SpinCase& c = GetParam();
  Tableau tableau = Make(Problem(2, 2, 0, 0, c.start));
  NewProblemModel model(tableau, Method::kBigM);
  Press(model, kM, c.presses);
  EXPECT_EQ(Shown(model.Spin(kM)), Limits(5, c.shown, 1000));
  EXPECT_EQ(model.Count(kM), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigMSpin,
    ::testing::Values(SpinCase{"Up", 100, 1, 105}, SpinCase{"Down", 100, -1, 95},
                      SpinCase{"ThreeUp", 100, 3, 115}, SpinCase{"StopsAtFive", 15, -4, 5},
                      SpinCase{"StopsAtThousand", 990, 4, 1000},
                      SpinCase{"SevenShownAsIs", 7, 0, 7}, SpinCase{"SevenUp", 7, 1, 12},
                      SpinCase{"SevenDownStopsAtFive", 7, -1, 5},
                      SpinCase{"NearTopStopsAtThousand", 998, 1, 1000},
                      SpinCase{"OffStepDown", 103, -2, 93}),
    [](const ::testing::TestParamInfo<SpinCase>& info) { return info.param.name; });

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
  EXPECT_EQ(Read(simplexTableau), (Fields{4, 3, 0, 0, 3, 0, 0, 200, kTrue}));
}

// ---- The Big-M constraint spins pressed in turn: the total stays within 2 to 10.

struct ConstraintPress {
  ProblemCount count;
  CountPress arrow;
  Constraints after;
};

struct ConstraintScript {
  const char* name;
  Constraints start;
  std::vector<ConstraintPress> presses;
};

void PrintTo(const ConstraintScript& c, std::ostream* out) {
  *out << c.name;
}

class BigMConstraintScripts : public ::testing::TestWithParam<ConstraintScript> {};

TEST_P(BigMConstraintScripts, KeepTwoToTenConstraintsAndTheDerivedCounts) {
  const ConstraintScript& c = GetParam();
  Tableau tableau = Make(Problem(2, c.start.le, c.start.ge, c.start.eq));
  NewProblemModel model(tableau, Method::kBigM);
  ExpectBigM(model, c.start);
  for (std::size_t i = 0; i < c.presses.size(); ++i) {
    const ConstraintPress& press = c.presses[i];
    SCOPED_TRACE(::testing::Message() << "press " << i + 1);
    model.Press(press.count, press.arrow);
    ExpectBigM(model, press.after);
  }
}

constexpr CountPress kUp = CountPress::kUpperArrow;
constexpr CountPress kDown = CountPress::kLowerArrow;

INSTANTIATE_TEST_SUITE_P(
    Scripts, BigMConstraintScripts,
    ::testing::Values(
        ConstraintScript{"EqualStaysAtTwoWithoutOtherRows",
                         {0, 0, 3},
                         {{kEq, kDown, {0, 0, 2}}, {kEq, kDown, {0, 0, 2}}}},
        ConstraintScript{"NoneGoesUpAtTen",
                         {4, 3, 3},
                         {{kLe, kUp, {4, 3, 3}}, {kGe, kUp, {4, 3, 3}}, {kEq, kUp, {4, 3, 3}}}},
        ConstraintScript{"GreaterRaisesSurplusAndArtificial", {2, 1, 1}, {{kGe, kUp, {2, 2, 1}}}},
        ConstraintScript{"EqualRaisesOnlyArtificial", {2, 1, 1}, {{kEq, kUp, {2, 1, 2}}}},
        ConstraintScript{"LessEqualMayGoOnceOtherRowsCome",
                         {2, 0, 0},
                         {{kLe, kDown, {2, 0, 0}},
                          {kEq, kUp, {2, 0, 1}},
                          {kLe, kDown, {1, 0, 1}},
                          {kLe, kDown, {1, 0, 1}},
                          {kGe, kUp, {1, 1, 1}},
                          {kLe, kDown, {0, 1, 1}},
                          {kLe, kDown, {0, 1, 1}},
                          {kEq, kDown, {0, 1, 1}},
                          {kGe, kDown, {0, 1, 1}}}},
        ConstraintScript{"FreedRoomMayBeTaken",
                         {10, 0, 0},
                         {{kGe, kUp, {10, 0, 0}},
                          {kEq, kUp, {10, 0, 0}},
                          {kLe, kDown, {9, 0, 0}},
                          {kGe, kUp, {9, 1, 0}},
                          {kEq, kUp, {9, 1, 0}},
                          {kLe, kUp, {9, 1, 0}},
                          {kGe, kDown, {9, 0, 0}},
                          {kEq, kUp, {9, 0, 1}},
                          {kLe, kUp, {9, 0, 1}}}},
        ConstraintScript{"EqualRowsToTheTop",
                         {0, 0, 2},
                         {{kEq, kUp, {0, 0, 3}},
                          {kLe, kUp, {1, 0, 3}},
                          {kEq, kUp, {1, 0, 4}},
                          {kGe, kUp, {1, 1, 4}},
                          {kGe, kUp, {1, 2, 4}},
                          {kGe, kUp, {1, 3, 4}},
                          {kGe, kUp, {1, 4, 4}},
                          {kGe, kUp, {1, 5, 4}},
                          {kGe, kUp, {1, 5, 4}},
                          {kEq, kUp, {1, 5, 4}},
                          {kLe, kDown, {0, 5, 4}},
                          {kEq, kUp, {0, 5, 5}},
                          {kLe, kUp, {0, 5, 5}}}}),
    [](const ::testing::TestParamInfo<ConstraintScript>& info) { return info.param.name; });

// From every problem the window can make, each constraint spin moves one step exactly when the
// total stays within 2 to 10, the others are re-limited at once, and moving back restores the
// problem, limits included.
TEST(NewBigMModel, EverySpinMovesExactlyWhenTheTotalStaysTwoToTen) {
  const ProblemCount spins[] = {kLe, kGe, kEq};
  for (int le = 0; le <= 10; ++le) {
    for (int ge = 0; ge + le <= 10; ++ge) {
      for (int eq = 0; le + ge + eq <= 10; ++eq) {
        if (le + ge + eq < 2) continue;
        SCOPED_TRACE(::testing::Message() << "start " << le << "/" << ge << "/" << eq);
        Tableau tableau = Make(Problem(2, le, ge, eq));
        NewProblemModel model(tableau, Method::kBigM);
        const Constraints start{le, ge, eq};
        ExpectBigM(model, start);
        const int total = le + ge + eq;
        for (int kind = 0; kind < 3; ++kind) {
          SCOPED_TRACE(kind);
          Constraints up = start;
          int* upCount[] = {&up.le, &up.ge, &up.eq};
          if (total < 10) ++*upCount[kind];
          model.Press(spins[kind], CountPress::kUpperArrow);
          ExpectBigM(model, up);
          if (total < 10) model.Press(spins[kind], CountPress::kLowerArrow);
          ExpectBigM(model, start);

          Constraints down = start;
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
  EXPECT_EQ(Read(tableau), (Fields{3, 2, 1, 1, 2, 1, 2, 100, kFalse}));
  model.Ok();
  EXPECT_EQ(Read(tableau), (Fields{5, 2, 3, 0, 2, 3, 3, 115, kTrue}));
}

TEST(NewProblemModel, OkOfTheStandardMethodClearsTheBigMRowsAndKeepsM) {
  Tableau tableau = Make(Problem(3, 2, 3, 2, 250));
  NewProblemModel model(tableau, Method::kSimplex);
  Press(model, kDecision, -1);
  Press(model, kLe, 4);
  model.Ok();
  EXPECT_EQ(Read(tableau), (Fields{2, 6, 0, 0, 6, 0, 0, 250, kTrue}));
}

// Annuleren is no operation of the model: what opening lowered stays lowered, and nothing the
// spins did reaches the model.
TEST(NewProblemModel, WithoutOkOnlyTheFlagIsLowered) {
  for (Method method : {Method::kSimplex, Method::kBigM}) {
    SCOPED_TRACE(static_cast<int>(method));
    const Fields before{7, 3, 2, 1, 9, 9, 9, 40, kTrue};
    Tableau tableau = Make(before);
    NewProblemModel model(tableau, method);
    for (ProblemCount count : {kDecision, kLe, kGe, kEq, kM})
      Press(model, count, 2);
    Fields expected = before;
    expected.flag = kFalse;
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

}  // namespace
}  // namespace tablaris
