/*
 * Holds the counts of a new problem while its window is open and keeps them apart from the tableau
 * until Ok. The constructor lowers blnUitvoeren and loads the tableau's counts, clamped, into
 * working_ and the spins. Later edits go through Set, which calls Changed when the spin reports a
 * move; Changed copies the spin's value to working_ and, for Big-M constraints, re-limits the
 * other two kinds. That can move those spins and so call Changed again.
 */
#include "face/new_problem_model.h"

#include <algorithm>
#include <initializer_list>

#include "numbers/general_number_text.h"

namespace tablaris {

namespace {

constexpr std::size_t Index(ProblemCount count) {
  return static_cast<std::size_t>(count);
}

constexpr ProblemCount kDecision = ProblemCount::kDecision;
constexpr ProblemCount kLessEqual = ProblemCount::kLessEqual;
constexpr ProblemCount kGreaterEqual = ProblemCount::kGreaterEqual;
constexpr ProblemCount kEqual = ProblemCount::kEqual;
constexpr ProblemCount kBigM = ProblemCount::kBigM;

// A constraint spin's limits when the other two kinds hold this many constraints together.
int TopBeside(int others) {
  return kMostConstraints - others;
}
// With a minimum of 2, others = 0 gives 2, 1 gives 1, and 2 or more gives 0.
int BottomBeside(int others) {
  return std::max(0, kFewestConstraints - others);
}

// The two constraint spins a change of the third re-limits, in the order it does.
std::array<ProblemCount, 2> ReLimitedBy(ProblemCount changed) {
  switch (changed) {
    case kLessEqual:
      return {kGreaterEqual, kEqual};
    case kGreaterEqual:
      return {kEqual, kLessEqual};
    default:
      return {kGreaterEqual, kLessEqual};
  }
}

bool IsConstraint(ProblemCount count) {
  return count == kLessEqual || count == kGreaterEqual || count == kEqual;
}

struct ConstraintCounts {
  int lessEqual;
  int greaterEqual;
  int equal;
};

// The model's counts within the spins' reach: scripts may have set any value.
ConstraintCounts IntoRange(const Tableau& tableau) {
  ConstraintCounts counts{std::clamp<int>(tableau.NrKleinerGelijkVglen, 0, kMostConstraints),
                          std::clamp<int>(tableau.NrGroterGelijkVglen, 0, kMostConstraints),
                          std::clamp<int>(tableau.NrGelijkVglen, 0, kMostConstraints)};
  // Too many in total: the = rows give way first, the <= rows last.
  int excess = counts.lessEqual + counts.greaterEqual + counts.equal - kMostConstraints;
  // Counts 6, 5 and 4 (<=, >=, =) exceed 10 by 5: the = rows lose 4, the >= rows lose 1, leaving
  // 6, 4 and 0. A negative excess clamps to a cut of 0.
  for (int* count : {&counts.equal, &counts.greaterEqual, &counts.lessEqual}) {
    const int cut = std::clamp(excess, 0, *count);
    *count -= cut;
    excess -= cut;
  }
  const int total = counts.lessEqual + counts.greaterEqual + counts.equal;
  // A shortfall is made up with <= rows: 0, 1 and 0 become 1, 1 and 0.
  if (total < kFewestConstraints) counts.lessEqual += kFewestConstraints - total;
  return counts;
}

// The spins as the window makes them, before it opens.
std::array<CountSpin, kProblemCounts> NewSpins(NewProblemModel::Method method) {
  const bool simplex = method == NewProblemModel::Method::kSimplex;
  const int fewestLessEqual = simplex ? kFewestConstraints : 0;
  // The order must match ProblemCount, whose values index this array.
  return {CountSpin(kFewestDecisionVariables, kMostDecisionVariables),
          CountSpin(fewestLessEqual, kMostConstraints), CountSpin(0, kMostConstraints),
          CountSpin(0, kMostConstraints), CountSpin(kFewestM, kMostM, kMStep)};
}

}  // namespace

NewProblemModel::NewProblemModel(Tableau& tableau, Method method)
    : tableau_(tableau), method_(method), spins_(NewSpins(method)) {
  tableau_.blnUitvoeren = kFalse;
  if (method_ == Method::kSimplex) {
    OpenSimplex();
  } else {
    OpenBigM();
  }
}

bool NewProblemModel::Has(ProblemCount count) const {
  return method_ == Method::kBigM || count == kDecision || count == kLessEqual;
}

const CountSpin& NewProblemModel::Spin(ProblemCount count) const {
  return spins_[Index(count)];
}

CountSpin& NewProblemModel::SpinOf(ProblemCount count) {
  return spins_[Index(count)];
}

int NewProblemModel::Count(ProblemCount count) const {
  return working_[Index(count)];
}

DerivedCounts NewProblemModel::Derived() const {
  return DerivedCountsOf(Count(kLessEqual), Count(kGreaterEqual), Count(kEqual));
}

std::string NewProblemModel::CountText(int count) {
  return BlankedNumber(count);
}

void NewProblemModel::Set(ProblemCount count, int value) {
  if (Has(count) && SpinOf(count).SetValue(value)) Changed(count);
}

void NewProblemModel::Press(ProblemCount count, CountPress press) {
  Set(count, Spin(count).AimOf(press));
}

void NewProblemModel::Ok() {
  // For Simplex the >= and = counts are still 0 here, since Set ignores counts the window lacks,
  // so leftovers of an earlier Big-M problem are overwritten.
  tableau_.NrKleinerGelijkVglen = static_cast<std::int16_t>(Count(kLessEqual));
  tableau_.NrGroterGelijkVglen = static_cast<std::int16_t>(Count(kGreaterEqual));
  tableau_.NrGelijkVglen = static_cast<std::int16_t>(Count(kEqual));
  tableau_.NrBeslisVar = static_cast<std::int16_t>(Count(kDecision));
  // Must follow the four counts above, as it derives the remaining ones from them.
  tableau_.RecomputeDerivedCounts();
  if (method_ == Method::kBigM) tableau_.BigM = static_cast<std::int16_t>(Count(kBigM));
  tableau_.blnUitvoeren = kTrue;
}

void NewProblemModel::OpenSimplex() {
  // Stored directly first, because Set leaves working_ alone when the spin reports no move.
  working_[Index(kDecision)] =
      std::clamp<int>(tableau_.NrBeslisVar, kFewestDecisionVariables, kMostDecisionVariables);
  Set(kDecision, Count(kDecision));
  // After a Big-M problem the model may hold fewer than two <= constraints.
  working_[Index(kLessEqual)] =
      std::clamp<int>(tableau_.NrKleinerGelijkVglen, kFewestConstraints, kMostConstraints);
  Set(kLessEqual, Count(kLessEqual));
}

void NewProblemModel::OpenBigM() {
  // The derived counts follow from the constraint counts, whatever the model held.
  const ConstraintCounts counts = IntoRange(tableau_);
  // All three must be in place before the limits are set, since OthersOf reads them.
  working_[Index(kLessEqual)] = counts.lessEqual;
  working_[Index(kGreaterEqual)] = counts.greaterEqual;
  working_[Index(kEqual)] = counts.equal;
  working_[Index(kBigM)] = std::clamp<int>(tableau_.BigM, kFewestM, kMostM);
  working_[Index(kDecision)] =
      std::clamp<int>(tableau_.NrBeslisVar, kFewestDecisionVariables, kMostDecisionVariables);
  Set(kDecision, Count(kDecision));

  // Each bound may move a spin, whose change re-limits the others: the working counts are
  // read afresh every time.
  for (ProblemCount count : {kLessEqual, kGreaterEqual, kEqual}) {
    SetTop(count, TopBeside(OthersOf(count)));
    SetBottom(count, BottomBeside(OthersOf(count)));
  }
  // Setting the limits may have moved spins and overwritten working counts through Changed; the
  // local copy still has the intended values.
  Set(kLessEqual, counts.lessEqual);
  Set(kGreaterEqual, counts.greaterEqual);
  Set(kEqual, counts.equal);

  Set(kBigM, Count(kBigM));
}

void NewProblemModel::Changed(ProblemCount count) {
  // Comes before the re-limiting, which sums the working counts. Raising <= from 4 to 5 beside 3
  // and 2 gives the >= spin a top of 10 - 7 = 3 and the = spin 10 - 8 = 2.
  working_[Index(count)] = Spin(count).Value();
  if (method_ != Method::kBigM || !IsConstraint(count)) return;
  const auto [first, second] = ReLimitedBy(count);
  SetTop(first, TopBeside(OthersOf(first)));
  SetTop(second, TopBeside(OthersOf(second)));
  SetBottom(first, BottomBeside(OthersOf(first)));
  SetBottom(second, BottomBeside(OthersOf(second)));
}

// Meant for the three constraint kinds; for another count the subtraction would have no matching
// term in the sum.
int NewProblemModel::OthersOf(ProblemCount count) const {
  return Count(kLessEqual) + Count(kGreaterEqual) + Count(kEqual) - Count(count);
}

void NewProblemModel::SetTop(ProblemCount count, int highest) {
  if (SpinOf(count).SetTop(highest)) Changed(count);
}

void NewProblemModel::SetBottom(ProblemCount count, int lowest) {
  if (SpinOf(count).SetBottom(lowest)) Changed(count);
}

}  // namespace tablaris
