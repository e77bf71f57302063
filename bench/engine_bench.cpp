// The engine's "optimise" against GLPK's simplex on one Big-M problem of the engine's full
// size: 10 decision variables and 10 >= rows, so 10 + 10 surplus + 10 artificial = 30 columns.
// (With 10 rows, 30 columns need every row to be >=.)

#include <benchmark/benchmark.h>
#include <glpk.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/commands.h"
#include "engine/engine_context.h"
#include "engine/problem_setup.h"
#include "engine/tableau.h"
#include "numbers/bool16.h"
#include "support/null_face.h"

namespace tablaris {
namespace {

constexpr int kVariables = 10;
constexpr int kRows = 10;
constexpr int kBigM = 1000;

// max -c.x with A x >= b, x >= 0: a diet problem. c > 0 keeps it bounded, A > 0 and b > 0
// keep it feasible, and its duals (at most max c / min a = 9) stay well below M.
struct Lp {
  double a[kRows][kVariables];
  double b[kRows];
  double c[kVariables];
};

Lp MakeLp() {
  std::mt19937 rng(7u);
  auto draw = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  Lp lp{};
  for (auto& row : lp.a) {
    for (double& v : row)
      v = draw(0, 2) == 0 ? 0 : draw(1, 9);
  }
  for (double& v : lp.b)
    v = draw(10, 50);
  for (double& v : lp.c)
    v = draw(1, 9);
  return lp;
}

const Lp& TheLp() {
  static const Lp lp = MakeLp();
  return lp;
}

Tableau MakeStartingTableau(const Lp& lp) {
  Tableau t;
  t.NrBeslisVar = kVariables;
  t.NrKleinerGelijkVglen = 0;
  t.NrGroterGelijkVglen = kRows;
  t.NrGelijkVglen = 0;
  t.BigM = kBigM;
  t.RecomputeDerivedCounts();
  if (t.NrKolommen() != kMaxColumns || !InitTableau(t)) std::abort();
  for (int j = 1; j <= kVariables; ++j)
    t.dblRij_F[j] = lp.c[j - 1];  // F row: -(-c)
  for (int i = 1; i <= kRows; ++i) {
    for (int j = 1; j <= kVariables; ++j)
      t.dblTableau[i][j] = lp.a[i - 1][j - 1];
    t.dblRL[i] = lp.b[i - 1];
  }
  return t;
}

// blnBreuken: the texts as fractions, which also rounds every value to its fraction.
const Tableau& StartingTableau(Bool16 breuken) {
  static const Tableau decimals = MakeStartingTableau(TheLp());
  static const Tableau fractions = [] {
    Tableau t = decimals;
    t.blnBreuken = kTrue;
    return t;
  }();
  return breuken == kTrue ? fractions : decimals;
}

struct EngineRun {
  std::int16_t melding;
  double objective;
  int sweeps;
};

EngineRun RunEngine(Tableau& t) {
  ControlState control;
  NullFace face;
  EngineContext context{t, control, face};
  mnu_optimaliseren_Click(context);
  return {t.intMeldingNr, t.dblFRL, t.intTableauNr - 1};
}

glp_prob* BuildGlpk(const Lp& lp) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MAX);
  glp_add_rows(p, kRows);
  glp_add_cols(p, kVariables);
  for (int j = 1; j <= kVariables; ++j) {
    glp_set_col_bnds(p, j, GLP_LO, 0, 0);
    glp_set_obj_coef(p, j, -lp.c[j - 1]);
  }
  int ia[1 + kRows * kVariables], ja[1 + kRows * kVariables];
  double ar[1 + kRows * kVariables];
  int ne = 0;
  for (int i = 1; i <= kRows; ++i) {
    glp_set_row_bnds(p, i, GLP_LO, lp.b[i - 1], 0);
    for (int j = 1; j <= kVariables; ++j) {
      if (lp.a[i - 1][j - 1] == 0) continue;
      ++ne;
      ia[ne] = i;
      ja[ne] = j;
      ar[ne] = lp.a[i - 1][j - 1];
    }
  }
  glp_load_matrix(p, ne, ia, ja, ar);
  return p;
}

glp_smcp SimplexParameters() {
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_OFF;
  return parm;
}

// Both solvers agree on this problem before anything is timed; otherwise the ratio is
// meaningless.
void VerifyOnce() {
  static const bool verified = [] {
    Tableau decimals = StartingTableau(kFalse);
    const EngineRun engine = RunEngine(decimals);
    Tableau fractions = StartingTableau(kTrue);
    const EngineRun inFractions = RunEngine(fractions);
    glp_prob* p = BuildGlpk(TheLp());
    const glp_smcp parm = SimplexParameters();
    const int rc = glp_simplex(p, &parm);
    const int status = glp_get_status(p);
    const double glpk = glp_get_obj_val(p);
    const int iterations = glp_get_it_cnt(p);
    glp_delete_prob(p);
    std::printf(
        "Problem: engine F = %.10g after %d sweeps (fractions: %.10g after %d); GLPK %.10g after "
        "%d iterations\n",
        engine.objective, engine.sweeps, inFractions.objective, inFractions.sweeps, glpk,
        iterations);
    auto agrees = [glpk](const EngineRun& run) {
      return run.melding == kMeldingOptimaal &&
             std::fabs(run.objective - glpk) <= 1e-6 * std::fmax(1.0, std::fabs(glpk));
    };
    if (rc != 0 || status != GLP_OPT || !agrees(engine) || !agrees(inFractions)) {
      std::fprintf(stderr, "engine and GLPK disagree; not benchmarking\n");
      std::abort();
    }
    return true;
  }();
  (void)verified;
}

// Includes copying the starting tableau; BM_TableauCopy measures that part alone.
void EngineOptimise(benchmark::State& state, Bool16 breuken) {
  VerifyOnce();
  int sweeps = 0;
  for (auto _ : state) {
    Tableau t = StartingTableau(breuken);
    const EngineRun run = RunEngine(t);
    benchmark::DoNotOptimize(run.objective);
    sweeps = run.sweeps;
  }
  state.counters["sweeps"] = sweeps;
}

void BM_EngineOptimise(benchmark::State& state) {
  EngineOptimise(state, kFalse);
}
void BM_EngineOptimiseFractions(benchmark::State& state) {
  EngineOptimise(state, kTrue);
}

void BM_TableauCopy(benchmark::State& state) {
  for (auto _ : state) {
    Tableau t = StartingTableau(kFalse);
    benchmark::DoNotOptimize(t.dblRL[1]);
    benchmark::ClobberMemory();
  }
}

// The fair counterpart of BM_EngineOptimise: the problem is built anew each time.
void BM_GlpkSimplex(benchmark::State& state) {
  VerifyOnce();
  const glp_smcp parm = SimplexParameters();
  int iterations = 0;
  for (auto _ : state) {
    glp_prob* p = BuildGlpk(TheLp());
    glp_simplex(p, &parm);
    benchmark::DoNotOptimize(glp_get_obj_val(p));
    iterations = glp_get_it_cnt(p);
    glp_delete_prob(p);
  }
  state.counters["iterations"] = iterations;
}

// Built once; each time back to the all-slack basis and solved again.
void BM_GlpkResolve(benchmark::State& state) {
  VerifyOnce();
  const glp_smcp parm = SimplexParameters();
  glp_prob* p = BuildGlpk(TheLp());
  for (auto _ : state) {
    glp_std_basis(p);
    glp_simplex(p, &parm);
    benchmark::DoNotOptimize(glp_get_obj_val(p));
  }
  glp_delete_prob(p);
}

BENCHMARK(BM_EngineOptimise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineOptimiseFractions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableauCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkSimplex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkResolve)->Unit(benchmark::kMicrosecond);

// The console output, with the real time per iteration kept for the summary line.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> microseconds;
};

void PrintRatio(const SummaryReporter& reporter, const char* label, const char* engine,
                const char* glpk) {
  const auto e = reporter.microseconds.find(engine);
  const auto g = reporter.microseconds.find(glpk);
  if (e == reporter.microseconds.end() || g == reporter.microseconds.end()) return;
  std::printf("%s: engine %.2f us / GLPK %.2f us = %.1fx\n", label, e->second, g->second,
              e->second / g->second);
}

}  // namespace
}  // namespace tablaris

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tablaris::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tablaris::PrintRatio(reporter, "build and solve", "BM_EngineOptimise", "BM_GlpkSimplex");
  tablaris::PrintRatio(reporter, "solve again", "BM_EngineOptimise", "BM_GlpkResolve");
  tablaris::PrintRatio(reporter, "fractions, build and solve", "BM_EngineOptimiseFractions",
                       "BM_GlpkSimplex");
  benchmark::Shutdown();
  return 0;
}
