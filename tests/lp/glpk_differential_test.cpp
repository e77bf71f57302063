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

#include "engine/commands/commands.h"
#include "engine/commands/messages.h"
#include "engine/model/tableau.h"
#include "support/recording_face.h"
#include "tests/lp/lp_problems.h"

namespace tablaris {
namespace lp {
namespace {

constexpr double kTolerance = 1e-6;
// GLPK's primal values are exact to about its own feasibility tolerance.
constexpr double kArtificialZero = 1e-7;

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
  SetUp(f.tableau, f.control, p);
  f.face.calls.clear();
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

class GeneratedLp : public ::testing::TestWithParam<Family> {};

TEST_P(GeneratedLp, EngineAgreesWithGlpk) {
  const Family& family = GetParam();
  std::array<int, 3> verdicts{};
  int mTooSmall = 0;
  for (const Problem& p : GeneratedProblems(family)) {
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

class KnownLp : public ::testing::TestWithParam<NamedProblem> {};

TEST_P(KnownLp, KnownAnswer) {
  const NamedProblem& named = GetParam();
  Problem p = named.problem;
  p.origin = named.name;
  SCOPED_TRACE(Describe(p));

  // The answer is checked against GLPK too, so a wrong hand answer cannot hide a fault.
  const LpResult glpk = SolveWithGlpk(p, std::nullopt);
  ASSERT_EQ(glpk.verdict, named.verdict) << "GLPK: " << VerdictName(glpk.verdict);
  if (named.verdict == Verdict::kOptimal) ExpectSameObjective(glpk.objective, named.objective);

  for (bool fractions : {false, true}) {
    SCOPED_TRACE(fractions ? "in fractions" : "in decimals");
    EngineFixture f;
    const EngineResult got = RunEngine(f, p, fractions);
    EXPECT_EQ(got.optimal, named.verdict == Verdict::kOptimal);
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
}  // namespace lp
}  // namespace tablaris
