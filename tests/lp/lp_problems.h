#pragma once

// The linear programs that the engine is checked on: generated families and hand-picked
// problems, and how a page sets one up.

#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/model/control_state.h"
#include "engine/model/tableau.h"

namespace tablaris {
namespace lp {

enum class Sense { kLe, kGe, kEq };
enum class Verdict { kOptimal, kInfeasible, kUnbounded };

const char* VerdictName(Verdict v);

struct Row {
  Sense sense = Sense::kLe;
  std::vector<double> a;
  double b = 0;
};

// max c.x subject to the rows and x >= 0.
struct Problem {
  std::string origin;
  std::vector<double> c;
  std::vector<Row> rows;
  int bigM = 1000;

  int Variables() const { return static_cast<int>(c.size()); }
  int Count(Sense s) const;
  bool HasArtificials() const { return Count(Sense::kGe) + Count(Sense::kEq) > 0; }
  // The engine's row order: <= rows, then >=, then =.
  void SortRows();
};

// The shortest text that reads back as v.
std::string Number(double v);

// The problem on one line, for failure messages.
std::string Describe(const Problem& p);

// The counts, InitTableau and the five texts, as a page sets a problem up; checks (with
// gtest's ASSERTs) that the tableau holds the problem.
void SetUp(Tableau& t, ControlState& control, const Problem& p);

struct Family {
  const char* name;
  int count;
  std::function<Problem(std::mt19937&)> make;
  // The verdicts GLPK may give for the family, and how many of each it must give at least,
  // so a family that stops producing its kind of problem is noticed.
  std::set<Verdict> allowed;
  int minOptimal, minInfeasible, minUnbounded;
};

std::vector<Family> Families();

// The family's problems in their row order, each named after its family and number.
std::vector<Problem> GeneratedProblems(const Family& family);

struct NamedProblem {
  const char* name;
  Problem problem;
  Verdict verdict;
  double objective;
  std::vector<double> x;  // the unique optimum, when there is one
};

std::vector<NamedProblem> NamedProblems();

void PrintTo(const Family& family, std::ostream* out);
void PrintTo(const NamedProblem& named, std::ostream* out);

}  // namespace lp
}  // namespace tablaris
