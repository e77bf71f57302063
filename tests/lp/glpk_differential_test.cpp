// The engine's "optimise" command against GLPK on generated and hand-picked problems.

#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/commands.h"
#include "engine/messages.h"
#include "engine/problem_setup.h"
#include "engine/tableau.h"
#include "support/recording_face.h"

namespace tablaris {
namespace {

constexpr double kTolerance = 1e-6;
// GLPK's primal values are exact to about its own feasibility tolerance.
constexpr double kArtificialZero = 1e-7;

enum class Sense { kLe, kGe, kEq };
enum class Verdict { kOptimal, kInfeasible, kUnbounded };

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
  int Count(Sense s) const {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [s](const Row& r) { return r.sense == s; }));
  }
  bool HasArtificials() const { return Count(Sense::kGe) + Count(Sense::kEq) > 0; }
  // The engine's row order: <= rows, then >=, then =.
  void SortRows() {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& x, const Row& y) { return x.sense < y.sense; });
  }
};

// The shortest text that reads back as v.
std::string Number(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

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

std::string Describe(const Problem& p) {
  static const char* const kSenseText[] = {" <= ", " >= ", " = "};
  std::string text = p.origin + " (M=" + std::to_string(p.bigM) + "): max " + Linear(p.c);
  for (const Row& r : p.rows) {
    text += " | " + Linear(r.a) + kSenseText[static_cast<int>(r.sense)] + Number(r.b);
  }
  return text;
}

// ---------------------------------------------------------------------------------------------
// GLPK

struct LpResult {
  Verdict verdict = Verdict::kInfeasible;
  double objective = 0;
  std::vector<double> x;
  double artificialSum = 0;
};

using GlpkProblem = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

// The problem as it is (artificialCost nullopt), or the engine's Big-M problem: an artificial
// column per >= and = row with objective -artificialCost.
LpResult SolveWithGlpk(const Problem& p, std::optional<double> artificialCost) {
  GlpkProblem lp(glp_create_prob(), &glp_delete_prob);
  glp_set_obj_dir(lp.get(), GLP_MAX);
  const int m = static_cast<int>(p.rows.size());
  const int n = p.Variables();
  glp_add_rows(lp.get(), m);
  glp_add_cols(lp.get(), n);
  for (int j = 1; j <= n; ++j) {
    glp_set_col_bnds(lp.get(), j, GLP_LO, 0, 0);
    glp_set_obj_coef(lp.get(), j, p.c[j - 1]);
  }
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  auto add = [&](int i, int j, double v) {
    ia.push_back(i);
    ja.push_back(j);
    ar.push_back(v);
  };
  int artificials = 0;
  for (int i = 1; i <= m; ++i) {
    const Row& r = p.rows[i - 1];
    const int type = r.sense == Sense::kLe ? GLP_UP : r.sense == Sense::kGe ? GLP_LO : GLP_FX;
    glp_set_row_bnds(lp.get(), i, type, r.b, r.b);
    for (int j = 1; j <= n; ++j) {
      if (r.a[j - 1] != 0) add(i, j, r.a[j - 1]);
    }
    if (artificialCost && r.sense != Sense::kLe) {
      const int col = glp_add_cols(lp.get(), 1);
      glp_set_col_bnds(lp.get(), col, GLP_LO, 0, 0);
      glp_set_obj_coef(lp.get(), col, -*artificialCost);
      add(i, col, 1);
      ++artificials;
    }
  }
  glp_load_matrix(lp.get(), static_cast<int>(ar.size()) - 1, ia.data(), ja.data(), ar.data());

  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_OFF;
  const int rc = glp_simplex(lp.get(), &parm);
  EXPECT_EQ(rc, 0) << "glp_simplex failed";

  LpResult result;
  const int status = glp_get_status(lp.get());
  if (status == GLP_OPT) {
    result.verdict = Verdict::kOptimal;
  } else if (status == GLP_UNBND) {
    result.verdict = Verdict::kUnbounded;
  } else {
    EXPECT_TRUE(status == GLP_NOFEAS || glp_get_prim_stat(lp.get()) == GLP_NOFEAS)
        << "GLPK status " << status;
    result.verdict = Verdict::kInfeasible;
  }
  result.objective = glp_get_obj_val(lp.get());
  for (int j = 1; j <= n; ++j) {
    result.x.push_back(glp_get_col_prim(lp.get(), j));
  }
  for (int k = 1; k <= artificials; ++k) {
    result.artificialSum += glp_get_col_prim(lp.get(), n + k);
  }
  return result;
}

// What a correct Big-M run with this M must end in. The problem's own verdict when M is
// clearly large enough; otherwise the Big-M problem's, which may legitimately differ.
struct Expectation {
  Verdict problemVerdict = Verdict::kInfeasible;
  double objective = 0;
  enum class Engine { kOptimal, kModelError, kEither } engine = Engine::kModelError;
  bool mTooSmall = false;
};

Expectation Expect(const Problem& p) {
  Expectation e;
  const LpResult own = SolveWithGlpk(p, std::nullopt);
  e.problemVerdict = own.verdict;
  e.objective = own.objective;
  // Then no Big-M optimum has every artificial zero, or there is no optimum.
  if (own.verdict != Verdict::kOptimal) return e;
  e.engine = Expectation::Engine::kOptimal;
  if (!p.HasArtificials()) return e;
  // When a slightly smaller M already ends with every artificial zero, every optimum at M has
  // them zero, so no tie can let a correct run end elsewhere.
  const LpResult below = SolveWithGlpk(p, p.bigM * 0.999);
  if (below.verdict == Verdict::kOptimal && below.artificialSum <= kArtificialZero) return e;
  e.mTooSmall = true;
  const LpResult full = SolveWithGlpk(p, p.bigM);
  const bool tie =
      full.verdict == Verdict::kOptimal && std::fabs(full.objective - own.objective) <= kTolerance;
  e.engine = tie ? Expectation::Engine::kEither : Expectation::Engine::kModelError;
  return e;
}

// ---------------------------------------------------------------------------------------------
// The engine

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

// The counts, InitTableau and the five texts, as a page sets a problem up.
void SetUp(EngineFixture& f, const Problem& p) {
  Tableau& t = f.tableau;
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
  ApplyParameterText(t, f.control, ParameterText::kDLfunctie, FieldsText(fRow));
  ApplyParameterText(t, f.control, ParameterText::kKleinerGelijkVglen, FieldsText(blocks[0]));
  ApplyParameterText(t, f.control, ParameterText::kGroterGelijkVglen, FieldsText(blocks[1]));
  ApplyParameterText(t, f.control, ParameterText::kGelijkVglen, FieldsText(blocks[2]));
  ApplyParameterText(t, f.control, ParameterText::kRL, FieldsText(rl));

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
  f.face.calls.clear();
}

struct EngineResult {
  bool optimal = false;
  double objective = 0;
  std::vector<double> x;
};

// Runs "optimise" and checks what holds for every outcome; the solution is read from the
// basis. Checks that need the problem's verdict are the caller's.
// fractions: the learner switches to fractions first, which rounds every value that a step
// computes to the fraction shown.
EngineResult RunEngine(EngineFixture& f, const Problem& p, bool fractions) {
  SetUp(f, p);
  EngineResult result;
  if (::testing::Test::HasFatalFailure()) return result;
  const Tableau& t = f.tableau;
  if (fractions) {
    mnu_Breuken_Click(f.context);
    EXPECT_EQ(t.blnBreuken, kTrue);
    f.face.calls.clear();
  }
  mnu_optimaliseren_Click(f.context);

  EXPECT_TRUE(t.intMeldingNr == kMeldingOptimaal || t.intMeldingNr == kMeldingModelfout)
      << "intMeldingNr " << t.intMeldingNr;
  result.optimal = t.intMeldingNr == kMeldingOptimaal;
  const std::vector<std::string> shown{result.optimal ? kTextOptimaal : kTextModelfout};
  EXPECT_EQ(f.face.Messages(), shown);
  result.objective = t.dblFRL;
  if (!result.optimal) return result;

  const int n = p.Variables();
  result.x.assign(n, 0);
  std::set<int> basis;
  for (int i = 1; i <= t.NrVglen(); ++i) {
    const int col = t.intBasis[i];
    EXPECT_TRUE(col >= 1 && col <= t.NrKolommen()) << "row " << i << " basic column " << col;
    EXPECT_TRUE(basis.insert(col).second) << "column " << col << " basic twice";
    EXPECT_GE(t.dblRL[i], -kTolerance) << "basic value of row " << i;
    const ColumnKind kind = t.ClassifyColumn(col).kind;
    if (kind == ColumnKind::kArtificialGreater || kind == ColumnKind::kArtificialEqual) {
      EXPECT_LE(t.dblRL[i], kTolerance) << "artificial column " << col << " positive";
    }
    if (col >= 1 && col <= n) result.x[col - 1] = t.dblRL[i];
  }

  // The basic solution against the original rows, not the final tableau.
  double cx = 0;
  for (int j = 0; j < n; ++j) {
    EXPECT_GE(result.x[j], -kTolerance) << "x" << j + 1;
    cx += p.c[j] * result.x[j];
  }
  EXPECT_NEAR(cx, t.dblFRL, kTolerance * std::max(1.0, std::fabs(cx))) << "F differs from c.x";
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const Row& r = p.rows[i];
    double lhs = 0;
    for (int j = 0; j < n; ++j) {
      lhs += r.a[j] * result.x[j];
    }
    const double slack = kTolerance * std::max(1.0, std::fabs(r.b));
    if (r.sense != Sense::kGe) {
      EXPECT_LE(lhs, r.b + slack) << "row " << i + 1;
    }
    if (r.sense != Sense::kLe) {
      EXPECT_GE(lhs, r.b - slack) << "row " << i + 1;
    }
  }
  return result;
}

void ExpectSameObjective(double engine, double reference) {
  EXPECT_NEAR(engine, reference, kTolerance * std::max(1.0, std::fabs(reference)))
      << "objective value";
}

void ExpectVerdict(const Expectation& e, const EngineResult& got) {
  switch (e.engine) {
    case Expectation::Engine::kOptimal:
      EXPECT_TRUE(got.optimal) << "GLPK: optimal, " << Number(e.objective);
      if (got.optimal) ExpectSameObjective(got.objective, e.objective);
      break;
    case Expectation::Engine::kModelError:
      EXPECT_FALSE(got.optimal) << "GLPK: " << VerdictName(e.problemVerdict)
                                << (e.mTooSmall ? " (M too small)" : "") << "; engine F "
                                << Number(got.objective);
      break;
    case Expectation::Engine::kEither:
      if (got.optimal) ExpectSameObjective(got.objective, e.objective);
      break;
  }
}

// Runs the engine in both display modes and compares with GLPK; returns GLPK's expectation
// for the bookkeeping.
Expectation CheckAgainstGlpk(const Problem& p) {
  SCOPED_TRACE(Describe(p));
  const Expectation e = Expect(p);
  for (bool fractions : {false, true}) {
    SCOPED_TRACE(fractions ? "in fractions" : "in decimals");
    EngineFixture f;
    const EngineResult got = RunEngine(f, p, fractions);
    ExpectVerdict(e, got);
  }
  return e;
}

// ---------------------------------------------------------------------------------------------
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

struct Family {
  const char* name;
  int count;
  std::function<Problem(std::mt19937&)> make;
  // The verdicts GLPK may give for the family, and how many of each it must give at least,
  // so a family that stops producing its kind of problem is noticed.
  std::set<Verdict> allowed;
  int minOptimal, minInfeasible, minUnbounded;
};

const Verdict kOpt = Verdict::kOptimal;
const Verdict kInf = Verdict::kInfeasible;
const Verdict kUnb = Verdict::kUnbounded;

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

void PrintTo(const Family& family, std::ostream* out) {
  *out << family.name;
}

class GeneratedLp : public ::testing::TestWithParam<Family> {};

TEST_P(GeneratedLp, EngineAgreesWithGlpk) {
  const Family& family = GetParam();
  std::mt19937 rng(20240611u);
  std::array<int, 3> verdicts{};
  int mTooSmall = 0;
  for (int k = 0; k < family.count; ++k) {
    Problem p = family.make(rng);
    p.SortRows();
    p.origin = std::string(family.name) + " #" + std::to_string(k);
    const Expectation e = CheckAgainstGlpk(p);
    ++verdicts[static_cast<int>(e.problemVerdict)];
    if (e.mTooSmall) ++mTooSmall;
    EXPECT_TRUE(family.allowed.count(e.problemVerdict))
        << Describe(p) << ": GLPK " << VerdictName(e.problemVerdict);
  }
  EXPECT_GE(verdicts[0], family.minOptimal) << "optimal problems";
  EXPECT_GE(verdicts[1], family.minInfeasible) << "infeasible problems";
  EXPECT_GE(verdicts[2], family.minUnbounded) << "unbounded problems";
  // Each such problem is checked only against the Big-M problem, not the LP itself.
  EXPECT_LE(mTooSmall, family.count / 20) << "problems whose M is too small";
  RecordProperty("optimal", verdicts[0]);
  RecordProperty("infeasible", verdicts[1]);
  RecordProperty("unbounded", verdicts[2]);
  RecordProperty("m_too_small", mTooSmall);
}

INSTANTIATE_TEST_SUITE_P(Lp, GeneratedLp, ::testing::ValuesIn(Families()),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// Hand-picked problems with their known answer.

struct NamedProblem {
  const char* name;
  Problem problem;
  Verdict verdict;
  double objective;
  std::vector<double> x;  // the unique optimum, when there is one
};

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
  };
}

void PrintTo(const NamedProblem& named, std::ostream* out) {
  *out << named.name;
}

class KnownLp : public ::testing::TestWithParam<NamedProblem> {};

TEST_P(KnownLp, KnownAnswer) {
  const NamedProblem& named = GetParam();
  Problem p = named.problem;
  p.origin = named.name;
  SCOPED_TRACE(Describe(p));

  // The answer is checked against GLPK too, so a wrong hand answer cannot hide a fault.
  const LpResult glpk = SolveWithGlpk(p, std::nullopt);
  ASSERT_EQ(glpk.verdict, named.verdict) << "GLPK: " << VerdictName(glpk.verdict);
  if (named.verdict == kOpt) ExpectSameObjective(glpk.objective, named.objective);

  for (bool fractions : {false, true}) {
    SCOPED_TRACE(fractions ? "in fractions" : "in decimals");
    EngineFixture f;
    const EngineResult got = RunEngine(f, p, fractions);
    EXPECT_EQ(got.optimal, named.verdict == kOpt);
    if (!got.optimal) continue;
    ExpectSameObjective(got.objective, named.objective);
    for (std::size_t j = 0; j < named.x.size(); ++j) {
      EXPECT_NEAR(got.x[j], named.x[j], kTolerance) << "x" << j + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lp, KnownLp, ::testing::ValuesIn(NamedProblems()),
                         [](const ::testing::TestParamInfo<NamedProblem>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tablaris
