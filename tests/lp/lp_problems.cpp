#include "tests/lp/lp_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/model/problem_setup.h"

namespace tablaris {
namespace lp {

const char* VerdictName(Verdict v) {
  switch (v) {
    case Verdict::kOptimal:
      return "optimal";
    case Verdict::kInfeasible:
      return "infeasible";
    case Verdict::kUnbounded:
      break;
  }
  return "unbounded";
}

int Problem::Count(Sense s) const {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [s](const Row& r) { return r.sense == s; }));
}

void Problem::SortRows() {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& x, const Row& y) { return x.sense < y.sense; });
}

std::string Number(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

namespace {

std::string Linear(const std::vector<double>& a) {
  std::string text;
  for (std::size_t j = 0; j < a.size(); ++j) {
    if (a[j] == 0) continue;
    const double mag = std::fabs(a[j]);
    if (!text.empty() || a[j] < 0) text += a[j] < 0 ? " - " : " + ";
    if (mag != 1) text += Number(mag);
    text += "x" + std::to_string(j + 1);
  }
  return text.empty() ? "0" : text;
}

}  // namespace

std::string Describe(const Problem& p) {
  static const char* const kSenseText[] = {" <= ", " >= ", " = "};
  std::string text = p.origin + " (M=" + std::to_string(p.bigM) + "): max " + Linear(p.c);
  for (const Row& r : p.rows) {
    text += " | " + Linear(r.a) + kSenseText[static_cast<int>(r.sense)] + Number(r.b);
  }
  return text;
}

namespace {

// A value as a page text: integers plain, other values in full precision.
std::string FieldText(double v) {
  if (v == 0) return " 0";  // also -0
  return (v < 0 ? "" : " ") + Number(v);
}

std::string FieldsText(const std::vector<double>& values) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    text += (k ? "," : "") + FieldText(values[k]);
  }
  return text;
}

}  // namespace

void SetUp(Tableau& t, ControlState& control, const Problem& p) {
  const int n = p.Variables();
  t.NrBeslisVar = static_cast<std::int16_t>(n);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(p.Count(Sense::kLe));
  t.NrGroterGelijkVglen = static_cast<std::int16_t>(p.Count(Sense::kGe));
  t.NrGelijkVglen = static_cast<std::int16_t>(p.Count(Sense::kEq));
  t.BigM = static_cast<std::int16_t>(p.bigM);
  t.RecomputeDerivedCounts();
  ASSERT_TRUE(InitTableau(t));

  std::vector<double> fRow;
  for (double c : p.c) {
    fRow.push_back(c == 0 ? 0 : -c);
  }
  std::array<std::vector<double>, 3> blocks;
  std::vector<double> rl;
  for (const Row& r : p.rows) {
    auto& block = blocks[static_cast<int>(r.sense)];
    block.insert(block.end(), r.a.begin(), r.a.end());
    rl.push_back(r.b);
  }
  ApplyParameterText(t, control, ParameterText::kDLfunctie, FieldsText(fRow));
  ApplyParameterText(t, control, ParameterText::kKleinerGelijkVglen, FieldsText(blocks[0]));
  ApplyParameterText(t, control, ParameterText::kGroterGelijkVglen, FieldsText(blocks[1]));
  ApplyParameterText(t, control, ParameterText::kGelijkVglen, FieldsText(blocks[2]));
  ApplyParameterText(t, control, ParameterText::kRL, FieldsText(rl));

  // A setup fault would otherwise show up as a wrong optimum.
  auto same = [](double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
  };
  for (int j = 1; j <= n; ++j) {
    ASSERT_TRUE(same(t.dblRij_F[j], -p.c[j - 1])) << "F row " << j;
  }
  for (int i = 1; i <= t.NrVglen(); ++i) {
    for (int j = 1; j <= n; ++j) {
      ASSERT_TRUE(same(t.dblTableau[i][j], p.rows[i - 1].a[j - 1])) << "cell " << i << "," << j;
    }
    ASSERT_TRUE(same(t.dblRL[i], p.rows[i - 1].b)) << "right-hand side " << i;
  }
}

namespace {

// Generators. Drawn with rng() % n rather than a distribution, so the problems are the same
// on every platform.

int Draw(std::mt19937& rng, int lo, int hi) {
  return lo + static_cast<int>(rng() % static_cast<std::uint32_t>(hi - lo + 1));
}

double Coefficient(std::mt19937& rng) {
  return Draw(rng, 0, 9) < 4 ? 0 : Draw(rng, -3, 5);
}

std::vector<double> RandomRowCoefficients(std::mt19937& rng, int n) {
  std::vector<double> a(n);
  for (double& v : a) {
    v = Coefficient(rng);
  }
  return a;
}

Problem RandomProblem(std::mt19937& rng, int n, int le, int ge, int eq) {
  Problem p;
  p.bigM = Draw(rng, 0, 1) ? 1000 : 100;
  p.c.resize(n);
  for (double& c : p.c) {
    c = Draw(rng, -4, 6);
  }
  const std::array<std::pair<Sense, int>, 3> counts{
      {{Sense::kLe, le}, {Sense::kGe, ge}, {Sense::kEq, eq}}};
  for (const auto& [sense, count] : counts) {
    for (int k = 0; k < count; ++k) {
      p.rows.push_back({sense, RandomRowCoefficients(rng, n), double(Draw(rng, 0, 12))});
    }
  }
  return p;
}

Problem Standard(std::mt19937& rng) {
  return RandomProblem(rng, Draw(rng, 2, 5), Draw(rng, 2, 6), 0, 0);
}

// At least one >= or = row.
Problem MixedSenses(std::mt19937& rng, int maxRows) {
  const int rows = Draw(rng, 2, maxRows);
  const int artificialRows = Draw(rng, 1, rows);
  const int ge = Draw(rng, 0, artificialRows);
  return RandomProblem(rng, Draw(rng, 2, 5), rows - artificialRows, ge, artificialRows - ge);
}

Problem BigM(std::mt19937& rng) {
  return MixedSenses(rng, 6);
}

// Makes a random point x0 >= 0 (many zeros) feasible: a row x0 would take below zero is
// negated, then b is set to a.x0 moved by up to 4 in the row's allowed direction (tight: not
// moved, so every row is active at x0, a degenerate vertex when x0 has zeros).
Problem AroundPoint(Problem p, std::mt19937& rng, bool tight) {
  std::vector<double> x0(p.Variables());
  for (double& v : x0) {
    v = Draw(rng, 0, 2) ? 0 : Draw(rng, 1, 3);
  }
  for (Row& r : p.rows) {
    double v = 0;
    for (int j = 0; j < p.Variables(); ++j) {
      v += r.a[j] * x0[j];
    }
    if (v < 0) {
      for (double& a : r.a) {
        a = -a;
      }
      v = -v;
    }
    const double d = tight ? 0 : Draw(rng, 0, 4);
    r.b = r.sense == Sense::kLe ? v + d : r.sense == Sense::kGe ? std::max(0.0, v - d) : v;
  }
  return p;
}

Problem BigMFeasible(std::mt19937& rng) {
  return AroundPoint(MixedSenses(rng, 6), rng, false);
}

Problem EqualityRows(std::mt19937& rng) {
  const int eq = Draw(rng, 2, 4);
  Problem p = RandomProblem(rng, Draw(rng, 3, 5), Draw(rng, 0, 6 - eq), 0, eq);
  return AroundPoint(p, rng, false);
}

// Up to the engine's 10 rows and 30 columns.
Problem AtLimits(std::mt19937& rng) {
  const int n = Draw(rng, 6, 10);
  const int rows = Draw(rng, 6, kMaxRows);
  int le = 0, ge = 0, eq = 0;
  for (int k = 0; k < rows; ++k) {
    const int columnsLeft = kMaxColumns - (n + le + 2 * ge + eq);
    const int sense = Draw(rng, 0, 2);
    if (sense == 1 && columnsLeft >= 2 + (rows - k - 1)) {
      ++ge;
    } else if (sense == 2) {
      ++eq;
    } else {
      ++le;
    }
  }
  return AroundPoint(RandomProblem(rng, n, le, ge, eq), rng, false);
}

// The row repeated, scaled by 1..3: ties in the ratio test.
Problem RepeatRow(Problem p, std::mt19937& rng) {
  Row copy = p.rows[Draw(rng, 0, static_cast<int>(p.rows.size()) - 1)];
  const int factor = Draw(rng, 1, 3);
  for (double& v : copy.a) {
    v *= factor;
  }
  copy.b *= factor;
  p.rows.push_back(copy);
  return p;
}

// Zero right-hand sides and a repeated row: degenerate sweeps.
Problem StandardDegenerate(std::mt19937& rng) {
  Problem p = RandomProblem(rng, Draw(rng, 2, 5), Draw(rng, 2, 5), 0, 0);
  for (Row& r : p.rows) {
    if (Draw(rng, 0, 1)) r.b = 0;
  }
  return RepeatRow(p, rng);
}

// Every row active at one point, and a repeated row.
Problem BigMDegenerate(std::mt19937& rng) {
  return RepeatRow(AroundPoint(MixedSenses(rng, 5), rng, true), rng);
}

// xi + xj <= 2 together with xi + xj >= 5.
Problem Infeasible(std::mt19937& rng) {
  Problem p = MixedSenses(rng, 4);
  const int n = p.Variables();
  const int i = Draw(rng, 0, n - 1);
  const int j = (i + Draw(rng, 1, n - 1)) % n;
  std::vector<double> a(n, 0);
  a[i] = a[j] = 1;
  p.rows.push_back({Sense::kLe, a, 2});
  p.rows.push_back({Sense::kGe, a, 5});
  return p;
}

// Raising column j never violates a row and gains: unbounded once feasible.
Problem OpenColumn(Problem p, std::mt19937& rng) {
  const int j = Draw(rng, 0, p.Variables() - 1);
  p.c[j] = Draw(rng, 1, 6);
  for (Row& r : p.rows) {
    const double a = Draw(rng, 0, 3);
    r.a[j] = r.sense == Sense::kLe ? -a : r.sense == Sense::kGe ? a : 0;
  }
  return p;
}

Problem StandardUnbounded(std::mt19937& rng) {
  return OpenColumn(Standard(rng), rng);
}
Problem BigMUnbounded(std::mt19937& rng) {
  return OpenColumn(BigM(rng), rng);
}

const Verdict kOpt = Verdict::kOptimal;
const Verdict kInf = Verdict::kInfeasible;
const Verdict kUnb = Verdict::kUnbounded;

}  // namespace

std::vector<Family> Families() {
  return {
      {"standard", 120, Standard, {kOpt, kUnb}, 50, 0, 10},
      {"standard_degenerate", 50, StandardDegenerate, {kOpt, kUnb}, 20, 0, 0},
      {"standard_unbounded", 30, StandardUnbounded, {kUnb}, 0, 0, 30},
      {"bigm", 100, BigM, {kOpt, kInf, kUnb}, 15, 40, 15},
      {"bigm_feasible", 100, BigMFeasible, {kOpt, kUnb}, 50, 0, 15},
      {"bigm_equality", 50, EqualityRows, {kOpt, kUnb}, 30, 0, 2},
      {"bigm_degenerate", 60, BigMDegenerate, {kOpt, kUnb}, 20, 0, 5},
      {"bigm_at_limits", 40, AtLimits, {kOpt, kUnb}, 10, 0, 2},
      {"bigm_infeasible", 30, Infeasible, {kInf}, 0, 30, 0},
      {"bigm_unbounded", 30, BigMUnbounded, {kInf, kUnb}, 0, 0, 8},
  };
}

std::vector<Problem> GeneratedProblems(const Family& family) {
  std::mt19937 rng(20240611u);
  std::vector<Problem> problems;
  for (int k = 0; k < family.count; ++k) {
    Problem p = family.make(rng);
    p.SortRows();
    p.origin = std::string(family.name) + " #" + std::to_string(k);
    problems.push_back(std::move(p));
  }
  return problems;
}

// Hand-picked problems with their known answer.

namespace {

Problem Make(std::vector<double> c, std::vector<Row> rows, int bigM = 100) {
  Problem p;
  p.c = std::move(c);
  p.rows = std::move(rows);
  p.bigM = bigM;
  p.SortRows();
  return p;
}

const Sense kLe = Sense::kLe;
const Sense kGe = Sense::kGe;
const Sense kEq = Sense::kEq;

}  // namespace

std::vector<NamedProblem> NamedProblems() {
  return {
      {"WorkedExample", Make({3, 2}, {{kLe, {1, 1}, 4}, {kLe, {1, 3}, 6}}), kOpt, 12, {4, 0}},
      // The ratio test ties between two rows; the second sweep is degenerate.
      {"DegenerateTie", Make({2, 1}, {{kLe, {1, 1}, 4}, {kLe, {1, -1}, 0}}), kOpt, 6, {2, 2}},
      // Beale's example: the most negative entry with the lowest row on ties cycles.
      {"BealeCycling",
       Make({0.75, -150, 0.02, -6}, {{kLe, {0.25, -60, -0.04, 9}, 0},
                                     {kLe, {0.5, -90, -0.02, 3}, 0},
                                     {kLe, {0, 0, 1, 0}, 1}}),
       kOpt,
       0.05,
       {0.04, 0, 1, 0}},
      {"InfeasibleBigM", Make({1, 1}, {{kLe, {1, 1}, 2}, {kGe, {1, 1}, 5}}), kInf, 0, {}},
      {"InfeasibleEquality",
       Make({1, 1}, {{kLe, {1, 0}, 1}, {kLe, {0, 1}, 1}, {kEq, {1, 1}, 3}}, 1000),
       kInf,
       0,
       {}},
      // Column x1 has no positive entry.
      {"Unbounded", Make({1, 1}, {{kLe, {-1, 1}, 2}, {kLe, {0, 1}, 3}}), kUnb, 0, {}},
      {"UnboundedBigM", Make({1, 0}, {{kGe, {1, -1}, 1}, {kLe, {0, 1}, 3}}), kUnb, 0, {}},
      {"GreaterRows", Make({-2, -3}, {{kLe, {1, 0}, 3}, {kGe, {1, 1}, 4}}), kOpt, -9, {3, 1}},
      {"EqualityRow", Make({1, 2}, {{kLe, {1, 0}, 3}, {kEq, {1, 1}, 4}}), kOpt, 8, {0, 4}},
      // A repeated = row: one artificial stays basic at zero, which is still an optimum.
      {"RedundantEquality",
       Make({1, 1}, {{kLe, {1, 0}, 3}, {kEq, {1, 1}, 4}, {kEq, {2, 2}, 8}}, 1000),
       kOpt,
       4,
       {}},
      // Every right-hand side zero: only the origin is feasible, reached by degenerate sweeps.
      {"AllZeroRightHandSides",
       Make({1, 1, -3}, {{kLe, {1, -1, 0}, 0}, {kLe, {1, 1, -1}, 0}, {kGe, {1, 1, -2}, 0}}),
       kOpt,
       0,
       {0, 0, 0}},
      // Klee and Minty's cube for n = 4: the most negative entry visits all 16 vertices.
      {"KleeMinty4",
       Make({8, 4, 2, 1}, {{kLe, {1, 0, 0, 0}, 5},
                           {kLe, {4, 1, 0, 0}, 25},
                           {kLe, {8, 4, 1, 0}, 125},
                           {kLe, {16, 8, 4, 1}, 625}}),
       kOpt,
       625,
       {0, 0, 0, 625}},
  };
}

void PrintTo(const Family& family, std::ostream* out) {
  *out << family.name;
}

void PrintTo(const NamedProblem& named, std::ostream* out) {
  *out << named.name;
}

}  // namespace lp
}  // namespace tablaris
