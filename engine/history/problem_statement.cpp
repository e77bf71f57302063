#include "engine/history/problem_statement.h"

#include <cmath>

#include "numbers/general_number_text.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

const char kMax[] = "max F = ";
const char kSoMin[] = ", dus min -F = ";
const char kNonNegative[] = " ≥ 0";
const char kM[] = "M = ";

// The text of a magnitude in the display mode, bracketed when it has a sign inside (a mixed
// number "2+1/2", a scientific form), so that it reads as one factor.
std::string Magnitude(Bool16 mode, double value) {
  const std::string text = Trimmed(NumberTextOf(mode, std::fabs(value)));
  if (text.find_first_of("+-", 1) != std::string::npos) return "(" + text + ")";
  return text;
}

std::string Variable(int column) {
  return "x" + WholeNumberText(column);
}

// a1 x1 + a2 x2 + ...: terms of zero left out, a factor 1 not written; "0" when all are zero.
std::string Sum(Bool16 mode, const std::vector<double>& coefficients) {
  std::string sum;
  for (std::size_t j = 0; j < coefficients.size(); ++j) {
    const double a = coefficients[j];
    if (a == 0) continue;
    if (sum.empty()) {
      if (a < 0) sum += "-";
    } else {
      sum += a < 0 ? " - " : " + ";
    }
    const std::string factor = Magnitude(mode, a);
    if (factor != "1") sum += factor + " ";
    sum += Variable(static_cast<int>(j) + 1);
  }
  return sum.empty() ? "0" : sum;
}

std::string Relation(RowKind kind) {
  switch (kind) {
    case RowKind::kLessEqual:
      return " ≤ ";
    case RowKind::kGreaterEqual:
      return " ≥ ";
    case RowKind::kEqual:
    case RowKind::kNone:
      break;
  }
  return " = ";
}

std::string Signed(Bool16 mode, double value) {
  return (value < 0 ? "-" : "") + Magnitude(mode, value);
}

std::string Objective(const Tableau& t, int decision) {
  std::vector<double> c;
  std::vector<double> minusC;
  bool anyNegative = false;
  bool anyPositive = false;
  for (int j = 1; j <= decision; ++j) {
    // The F row holds F - c1 x1 - c2 x2 - ... = 0.
    c.push_back(-t.dblBeginRij_F[j]);
    minusC.push_back(t.dblBeginRij_F[j]);
    anyNegative = anyNegative || c.back() < 0;
    anyPositive = anyPositive || c.back() > 0;
  }
  std::string objective = kMax + Sum(t.blnBreuken, c);
  if (anyNegative && !anyPositive) objective += kSoMin + Sum(t.blnBreuken, minusC);
  return objective;
}

}  // namespace

ProblemStatement ProblemOf(const Tableau& t) {
  const int decision = std::min<int>(t.NrBeslisVar, t.UsedColumns());
  ProblemStatement problem;
  problem.objective = Objective(t, decision);
  for (int i = 1; i <= t.UsedRows(); ++i) {
    std::vector<double> a(t.dblBeginTableau[i].begin() + 1,
                          t.dblBeginTableau[i].begin() + 1 + std::max(decision, 0));
    problem.constraints.push_back(Sum(t.blnBreuken, a) + Relation(t.ClassifyRow(i)) +
                                  Signed(t.blnBreuken, t.dblBeginRL[i]));
  }
  for (int j = 1; j <= decision; ++j) {
    problem.signs += (j > 1 ? ", " : "") + Variable(j);
  }
  if (!problem.signs.empty()) problem.signs += kNonNegative;
  if (t.NrKunstmatigeVar > 0) problem.bigM = kM + WholeNumberText(t.BigM);
  return problem;
}

}  // namespace tablaris
