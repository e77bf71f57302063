// The cases of the new-problem and column windows, one table for the tests of the Qt-free
// models and the tests of the Qt dialogs: what the model holds when a window opens, what the
// window shows for it, the presses of its spins and what OK leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/model/tableau.h"

namespace tablaris::dialog_cases {

// Names each test of a table after its case.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// ---- The new-problem windows.

// The model fields the windows read and write.
struct Model {
  int NrBeslisVar;
  int NrKleinerGelijkVglen;
  int NrGroterGelijkVglen;
  int NrGelijkVglen;
  int NrSlackVar;
  int NrSurplusVar;
  int NrKunstmatigeVar;
  int BigM;
  int blnUitvoeren;
};

inline auto Tie(const Model& m) {
  return std::tie(m.NrBeslisVar, m.NrKleinerGelijkVglen, m.NrGroterGelijkVglen, m.NrGelijkVglen,
                  m.NrSlackVar, m.NrSurplusVar, m.NrKunstmatigeVar, m.BigM, m.blnUitvoeren);
}
inline bool operator==(const Model& a, const Model& b) {
  return Tie(a) == Tie(b);
}
inline bool operator!=(const Model& a, const Model& b) {
  return !(a == b);
}
inline void PrintTo(const Model& m, std::ostream* out) {
  *out << "{decision " << m.NrBeslisVar << ", <= " << m.NrKleinerGelijkVglen
       << ", >= " << m.NrGroterGelijkVglen << ", = " << m.NrGelijkVglen << ", slack "
       << m.NrSlackVar << ", surplus " << m.NrSurplusVar << ", artificial " << m.NrKunstmatigeVar
       << ", M " << m.BigM << ", flag " << m.blnUitvoeren << "}";
}

inline Model Read(const Tableau& t) {
  return {t.NrBeslisVar, t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen,
          t.NrSlackVar,  t.NrSurplusVar,         t.NrKunstmatigeVar,    t.BigM,
          t.blnUitvoeren};
}
inline Tableau Make(const Model& m) {
  Tableau t;
  t.NrBeslisVar = static_cast<std::int16_t>(m.NrBeslisVar);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(m.NrKleinerGelijkVglen);
  t.NrGroterGelijkVglen = static_cast<std::int16_t>(m.NrGroterGelijkVglen);
  t.NrGelijkVglen = static_cast<std::int16_t>(m.NrGelijkVglen);
  t.NrSlackVar = static_cast<std::int16_t>(m.NrSlackVar);
  t.NrSurplusVar = static_cast<std::int16_t>(m.NrSurplusVar);
  t.NrKunstmatigeVar = static_cast<std::int16_t>(m.NrKunstmatigeVar);
  t.BigM = static_cast<std::int16_t>(m.BigM);
  t.blnUitvoeren = static_cast<Bool16>(m.blnUitvoeren);
  return t;
}
// A consistent Big-M problem with the flag still raised from the last one.
inline Model Problem(int decision, int le, int ge, int eq, int m = 100) {
  return {decision, le, ge, eq, le, ge, ge + eq, m, kTrue};
}

// What the Big-M window shows for the constraint counts; the derived counts follow from them.
struct BigMCounts {
  int le;
  int ge;
  int eq;
};

// Opening, and OK without a change: what the model held, brought into range.
struct SimplexOpening {
  const char* name;
  int decision;
  int le;
  int shown_decision;
  int shown_le;
};

inline void PrintTo(const SimplexOpening& c, std::ostream* out) {
  *out << c.name;
}

// A Big-M problem before: >=, = and their variables must go.
inline Model Before(const SimplexOpening& c) {
  return {c.decision, c.le, 3, 2, c.le, 3, 5, 250, kTrue};
}
// What OK stores: what is shown, with M as it was.
inline Model Stored(const SimplexOpening& c) {
  return {c.shown_decision, c.shown_le, 0, 0, c.shown_le, 0, 0, 250, kTrue};
}

class SimplexOpenings : public ::testing::TestWithParam<SimplexOpening> {};

inline const SimplexOpening kSimplexOpenings[] = {
    {"Start", 2, 2, 2, 2},
    {"Middle", 6, 4, 6, 4},
    {"Largest", 10, 10, 10, 10},
    {"OneLessEqual", 3, 1, 3, 2},
    {"NoLessEqual", 3, 0, 3, 2},
    {"MinusFive", -5, -5, 2, 2},
    {"Zero", 0, 0, 2, 2},
    {"Eleven", 11, 11, 10, 10},
    {"Highest", 32767, 32767, 10, 10},
    {"Lowest", -32768, -32768, 2, 2},
    {"OnlyDecisionOut", 32767, 5, 10, 5},
    {"OnlyLessEqualOut", 5, -32768, 5, 2},
};

struct BigMOpening {
  const char* name;
  Model model;
  int shown_decision;
  BigMCounts shown;
  int shown_m;
};

inline void PrintTo(const BigMOpening& c, std::ostream* out) {
  *out << c.name;
}

// What OK stores: what is shown, the derived counts with it.
inline Model Stored(const BigMOpening& c) {
  const BigMCounts& s = c.shown;
  return {c.shown_decision, s.le, s.ge, s.eq, s.le, s.ge, s.ge + s.eq, c.shown_m, kTrue};
}

class BigMOpenings : public ::testing::TestWithParam<BigMOpening> {};

inline const BigMOpening kBigMOpenings[] = {
    {"Start", Read(Tableau{}), 2, {2, 0, 0}, 100},
    {"Mixed", Problem(3, 2, 1, 1, 250), 3, {2, 1, 1}, 250},
    {"Full", Problem(10, 4, 3, 3, 1000), 10, {4, 3, 3}, 1000},
    {"OnlyEqualRows", Problem(4, 0, 0, 2, 5), 4, {0, 0, 2}, 5},
    {"OnlyGreaterRows", Problem(4, 0, 10, 0), 4, {0, 10, 0}, 100},
    {"MNotAMultipleOfFive", Problem(2, 2, 0, 0, 7), 2, {2, 0, 0}, 7},
    // Slack and surplus follow the constraint counts, not what a script left.
    {"DerivedCountsOff", {5, 3, 2, 1, 7, 0, 9, 100, kTrue}, 5, {3, 2, 1}, 100},
    {"AllMinusFive", {-5, -5, -5, -5, -5, -5, -5, -5, kTrue}, 2, {2, 0, 0}, 5},
    {"AllZero", {0, 0, 0, 0, 0, 0, 0, 0, kTrue}, 2, {2, 0, 0}, 5},
    {"AllEleven", {11, 11, 11, 11, 11, 11, 11, 11, kTrue}, 10, {10, 0, 0}, 11},
    {"AllHighest",
     {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, kTrue},
     10,
     {10, 0, 0},
     1000},
    {"AllLowest",
     {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, kTrue},
     2,
     {2, 0, 0},
     5},
    {"OneEqualRowOnly", Problem(2, 0, 0, 1), 2, {1, 0, 1}, 100},
    {"OneGreaterRowOnly", Problem(2, 0, 1, 0), 2, {1, 1, 0}, 100},
    {"GreaterOutAlone", Problem(2, 2, -5, 0), 2, {2, 0, 0}, 100},
    {"EqualRowsGiveWayFirst", Problem(2, 4, 3, 5), 2, {4, 3, 3}, 100},
    {"ThenGreaterRows", Problem(2, 5, 8, 3), 2, {5, 5, 0}, 100},
    {"GreaterTooHigh", Problem(2, 2, 32767, 0), 2, {2, 8, 0}, 100},
    {"LessEqualRowsLast", Problem(2, 11, 11, 11), 2, {10, 0, 0}, 100},
    {"MOnlyOut", Problem(3, 2, 1, 0, -32768), 3, {2, 1, 0}, 5},
};

// A spin from its start, clicked up (when positive) or down so many times.
struct SpinCase {
  const char* name;
  int start;
  int clicks;  // up when positive
  int shown;
};

inline void PrintTo(const SpinCase& c, std::ostream* out) {
  *out << c.name;
}

inline const SpinCase kDecisionCases[] = {{"Up", 5, 1, 6},          {"Down", 5, -1, 4},
                                          {"UpToTen", 8, 2, 10},    {"StopsAtTen", 9, 3, 10},
                                          {"StopsAtTwo", 3, -3, 2}, {"BackAndForth", 10, -8, 2}};

class SimplexLessEqualSpin : public ::testing::TestWithParam<SpinCase> {};

inline const SpinCase kSimplexLessEqualCases[] = {
    {"Up", 4, 1, 5},
    {"Down", 4, -1, 3},
    {"StopsAtTen", 9, 2, 10},
    {"StopsAtTwo", 3, -2, 2},
    // Raised to 2 at opening, so one click up is 3.
    {"UpFromZero", 0, 1, 3},
};

class BigMSpin : public ::testing::TestWithParam<SpinCase> {};

inline const SpinCase kBigMCases[] = {
    {"Up", 100, 1, 105},
    {"Down", 100, -1, 95},
    {"ThreeUp", 100, 3, 115},
    {"StopsAtFive", 15, -4, 5},
    {"StopsAtThousand", 990, 4, 1000},
    {"SevenShownAsIs", 7, 0, 7},
    {"SevenUp", 7, 1, 12},
    {"SevenDownStopsAtFive", 7, -1, 5},
    {"NearTopStopsAtThousand", 998, 1, 1000},
    {"OffStepDown", 103, -2, 93},
};

// Every problem the Big-M window can make: 2 to 10 constraints.
inline std::vector<BigMCounts> EveryBigMProblem() {
  std::vector<BigMCounts> problems;
  for (int le = 0; le <= 10; ++le) {
    for (int ge = 0; ge + le <= 10; ++ge) {
      for (int eq = 0; le + ge + eq <= 10; ++eq) {
        if (le + ge + eq >= 2) problems.push_back({le, ge, eq});
      }
    }
  }
  return problems;
}

// The constraint spins of the Big-M window, clicked in turn.
enum class ConstraintSpin { kLessEqual, kGreaterEqual, kEqual };
enum class Arrow { kUp, kDown };

struct ConstraintClick {
  ConstraintSpin spin;
  Arrow arrow;
  BigMCounts after;
};

struct ConstraintScript {
  const char* name;
  BigMCounts start;
  std::vector<ConstraintClick> clicks;
};

inline void PrintTo(const ConstraintScript& c, std::ostream* out) {
  *out << c.name;
}

namespace script {
constexpr ConstraintSpin kLe = ConstraintSpin::kLessEqual;
constexpr ConstraintSpin kGe = ConstraintSpin::kGreaterEqual;
constexpr ConstraintSpin kEq = ConstraintSpin::kEqual;
constexpr Arrow kUp = Arrow::kUp;
constexpr Arrow kDown = Arrow::kDown;

inline const ConstraintScript kConstraintScripts[] = {
    {"EqualStaysAtTwoWithoutOtherRows",
     {0, 0, 3},
     {{kEq, kDown, {0, 0, 2}}, {kEq, kDown, {0, 0, 2}}}},
    {"NoneGoesUpAtTen",
     {4, 3, 3},
     {{kLe, kUp, {4, 3, 3}}, {kGe, kUp, {4, 3, 3}}, {kEq, kUp, {4, 3, 3}}}},
    {"GreaterRaisesSurplusAndArtificial", {2, 1, 1}, {{kGe, kUp, {2, 2, 1}}}},
    {"EqualRaisesOnlyArtificial", {2, 1, 1}, {{kEq, kUp, {2, 1, 2}}}},
    {"LessEqualMayGoOnceOtherRowsCome",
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
    {"FreedRoomMayBeTaken",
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
    {"EqualRowsToTheTop",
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
      {kLe, kUp, {0, 5, 5}}}},
};
}  // namespace script
using script::kConstraintScripts;

// ---- The column windows.

// Choices of an earlier command, held where OK would write them, so any write shows.
constexpr std::int16_t kHeldNormeerKolom = 11;
constexpr std::int16_t kHeldPivotKolom = 12;
constexpr std::int16_t kHeldPivotRij = 13;

inline Tableau HoldingOtherChoices() {
  Tableau tableau;
  tableau.intNormeerKolom = kHeldNormeerKolom;
  tableau.intPivotKolom = kHeldPivotKolom;
  tableau.intPivotRij = kHeldPivotRij;
  tableau.blnUitvoeren = kTrue;
  return tableau;
}

// Counts of the model, and the highest column and row the windows offer for them.
struct RangeCase {
  const char* name;
  std::int16_t beslis, kleiner_gelijk, groter_gelijk, gelijk;
  bool derive;  // slack, surplus and artificial counts from the constraints, as set up
  std::int16_t slack, surplus, kunstmatig;
  int highest_column;
  int highest_row;
};

inline void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

inline Tableau WithCounts(const RangeCase& c) {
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

inline const RangeCase kRanges[] = {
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

// The two column windows: Normeren chooses a column, Vegen a column and a row.
enum class ColumnWindow { kNormeren, kVegen };

// What a learner clicks before leaving the standard problem with 3 decision variables and 4
// rows (columns 1 to 7, rows 1 to 4), and what the model holds afterwards.
struct LeaveCase {
  const char* name;
  ColumnWindow kind;
  int column_clicks_up;
  int row_clicks_up;
  bool by_ok;  // otherwise Cancel
  std::int16_t normeer_kolom, pivot_kolom, pivot_rij;
  Bool16 uitvoeren;
};

inline void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << c.name;
}

inline const LeaveCase kLeaving[] = {
    {"NormerenOk", ColumnWindow::kNormeren, 2, 0, true, 3, kHeldPivotKolom, kHeldPivotRij, kTrue},
    {"NormerenOkAtOne", ColumnWindow::kNormeren, 0, 0, true, 1, kHeldPivotKolom, kHeldPivotRij,
     kTrue},
    {"NormerenOkAtTheTop", ColumnWindow::kNormeren, 9, 0, true, 7, kHeldPivotKolom, kHeldPivotRij,
     kTrue},
    // A row clicked in a window without one changes nothing.
    {"NormerenOkWithARowPressed", ColumnWindow::kNormeren, 1, 3, true, 2, kHeldPivotKolom,
     kHeldPivotRij, kTrue},
    {"NormerenCancel", ColumnWindow::kNormeren, 2, 0, false, kHeldNormeerKolom, kHeldPivotKolom,
     kHeldPivotRij, kFalse},
    {"VegenOk", ColumnWindow::kVegen, 3, 1, true, kHeldNormeerKolom, 4, 2, kTrue},
    {"VegenOkAtOne", ColumnWindow::kVegen, 0, 0, true, kHeldNormeerKolom, 1, 1, kTrue},
    {"VegenOkRowAtTheTop", ColumnWindow::kVegen, 0, 6, true, kHeldNormeerKolom, 1, 4, kTrue},
    {"VegenCancel", ColumnWindow::kVegen, 3, 1, false, kHeldNormeerKolom, kHeldPivotKolom,
     kHeldPivotRij, kFalse},
};

}  // namespace tablaris::dialog_cases
