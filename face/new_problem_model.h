#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/model/count_bounds.h"
#include "engine/model/tableau.h"
#include "face/count_spin.h"

namespace tablaris {

// Limits of the number of decision variables, and of the constraints: of the <= rows in
// frmNieuw_Simplex, of all rows together in frmNieuw_Big_M; and of M, which moves in fives.
constexpr int kFewestDecisionVariables = 2;
constexpr int kMostDecisionVariables = kMaxCountOfAKind;
constexpr int kFewestConstraints = 2;
constexpr int kMostConstraints = kMaxRows;
constexpr int kFewestM = 5;
constexpr int kMostM = 1000;
constexpr int kMStep = 5;
// Decision, surplus and artificial columns at their most.
static_assert(kMostDecisionVariables + 2 * kMostConstraints <= kMaxColumns);

// The counts a new-problem window sets, each with its spin.
enum class ProblemCount { kDecision, kLessEqual, kGreaterEqual, kEqual, kBigM };
constexpr int kProblemCounts = 5;

// The model of frmNieuw_Simplex (decision variables and <= constraints) and of frmNieuw_Big_M
// (decision variables, <=, >= and = constraints, 2 to 10 in all, and M). Opening reads the
// model's counts into the spins' reach and lowers blnUitvoeren; OK writes the working counts,
// the counts derived from them (and M for Big-M) and raises blnUitvoeren; Annuleren writes
// nothing. Every change of a Big-M constraint count re-limits the other two, so that the
// total stays within 2 to 10.
class NewProblemModel {
 public:
  enum class Method { kSimplex, kBigM };

  NewProblemModel(Tableau& tableau, Method method);

  Method Of() const { return method_; }
  // Whether the window has this count: frmNieuw_Simplex has neither >= nor = rows nor M.
  bool Has(ProblemCount count) const;
  const CountSpin& Spin(ProblemCount count) const;
  // The working count its value box shows.
  int Count(ProblemCount count) const;
  // The slack, surplus and artificial counts that follow from the working constraint counts.
  DerivedCounts Derived() const;
  // The text of a count's value box, a derived count's too: the sign position in front (" 3").
  static std::string CountText(int count);

  // The learner moves a spin: to a count (kept within its limits), or by one press of an
  // arrow (Up and Down in its value box are those presses too). A count the window lacks is left
  // alone.
  void Set(ProblemCount count, int value);
  void Press(ProblemCount count, CountPress press);

  void Ok();

 private:
  CountSpin& SpinOf(ProblemCount count);
  void OpenSimplex();
  void OpenBigM();
  // What follows a spin's move: its working count, and the limits of the spins it bounds.
  void Changed(ProblemCount count);
  void SetTop(ProblemCount count, int highest);
  void SetBottom(ProblemCount count, int lowest);
  // The working constraints of the two kinds other than count.
  int OthersOf(ProblemCount count) const;

  Tableau& tableau_;
  Method method_;
  std::array<CountSpin, kProblemCounts> spins_;
  std::array<int, kProblemCounts> working_{};
};

}  // namespace tablaris
