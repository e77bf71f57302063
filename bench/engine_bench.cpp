// The engine's "optimise" against GLPK's simplex at every size from 2 x 6 to 10 x 30, as a
// standard problem (m <= rows, 2m decision variables) and as a Big-M problem (m >= rows, m
// decision variables), in decimals and in fractions. On each LP the two are first checked to
// give the same optimum; then they run interleaved, the engine with the copy of the starting
// tableau and the reading of the texts a window shows, GLPK with building the problem. Each
// line gives the medians and their ratio. Then strSoortGetal in both modes on the values the
// tableaux of the largest fraction-mode solution hold. Run by hand:
// build/bench/engine_bench [samples] [decimals|fractions|texts].

#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/commands/commands.h"
#include "engine/commands/common_steps.h"
#include "engine/commands/engine_context.h"
#include "engine/commands/silent_face.h"
#include "engine/commands/worked_solution.h"
#include "engine/model/problem_setup.h"
#include "engine/model/tableau.h"
#include "numbers/general_number_text.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

constexpr int kSmallestRows = 2;
constexpr int kBigM = 1000;
constexpr int kDefaultSamples = 41;
// A timed batch runs at least this long, so the clock's resolution does not matter.
constexpr double kBatchMicroseconds = 300;

enum class Kind { kStandard, kBigM };

// Standard: max c.x with A x <= b, every column with a positive entry, so it is bounded.
// Big-M: max -c.x with A x >= b (a diet problem), every row with a positive entry, so it is
// feasible; its duals stay well below M. Both have integer data.
struct Lp {
  Kind kind;
  int rows;
  int variables;
  std::vector<std::vector<double>> a;
  std::vector<double> b;
  std::vector<double> c;  // the objective is max c.x (standard) or max -c.x (Big-M)
};

Lp MakeLp(Kind kind, int rows) {
  std::mt19937 rng(static_cast<unsigned>(7 + rows + (kind == Kind::kBigM ? 100 : 0)));
  auto draw = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  Lp lp{kind, rows, kind == Kind::kStandard ? 2 * rows : rows, {}, {}, {}};
  lp.a.assign(rows, std::vector<double>(lp.variables, 0));
  for (auto& row : lp.a) {
    for (double& v : row)
      v = draw(0, 2) == 0 ? 0 : draw(1, 9);
  }
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < lp.variables; ++j) {
      const bool diagonal = kind == Kind::kStandard ? j % rows == i : j == i;
      if (diagonal && lp.a[i][j] == 0) lp.a[i][j] = draw(1, 9);
    }
  }
  for (int i = 0; i < rows; ++i)
    lp.b.push_back(draw(10, 50));
  for (int j = 0; j < lp.variables; ++j)
    lp.c.push_back(draw(1, 9));
  return lp;
}

std::string Fields(const std::vector<double>& values) {
  std::string text;
  for (double v : values)
    text += (text.empty() ? "" : ",") + GeneralNumberText(v);
  return text;
}

// The starting tableau as a page sets it up, in the display mode asked for.
Tableau StartingTableau(const Lp& lp, bool fractions) {
  Tableau t;
  ControlState control;
  SilentFace face;
  EngineContext context{t, control, face};
  t.NrBeslisVar = static_cast<std::int16_t>(lp.variables);
  const auto rows = static_cast<std::int16_t>(lp.rows);
  t.NrKleinerGelijkVglen = lp.kind == Kind::kStandard ? rows : 0;
  t.NrGroterGelijkVglen = lp.kind == Kind::kBigM ? rows : 0;
  t.NrGelijkVglen = 0;
  t.BigM = kBigM;
  t.RecomputeDerivedCounts();
  if (!InitTableau(t)) std::abort();
  std::vector<double> fRow;
  for (double c : lp.c)
    fRow.push_back(lp.kind == Kind::kStandard ? -c : c);
  std::vector<double> block;
  for (const auto& row : lp.a)
    block.insert(block.end(), row.begin(), row.end());
  ApplyParameterText(t, control, ParameterText::kDLfunctie, Fields(fRow));
  ApplyParameterText(t, control,
                     lp.kind == Kind::kStandard ? ParameterText::kKleinerGelijkVglen
                                                : ParameterText::kGroterGelijkVglen,
                     Fields(block));
  ApplyParameterText(t, control, ParameterText::kRL, Fields(lp.b));
  if (fractions) mnu_Breuken_Click(context);
  if ((t.blnBreuken == kTrue) != fractions) std::abort();
  return t;
}

// The texts the grid shows at the window's position: coefficients, right-hand sides, the F
// row and the objective value; their lengths are summed so none of them can be left out.
std::size_t ReadVisibleTexts(const Tableau& t) {
  std::size_t length = t.strFRL.str().size();
  const int lastColumn = std::min<int>(t.intEersteKolom + kVisibleColumns - 1, t.NrKolommen());
  const int lastRow = std::min<int>(t.intEersteRij + kVisibleRows - 1, t.NrVglen());
  for (int j = t.intEersteKolom; j <= lastColumn; ++j)
    length += t.strRij_F[j].str().size();
  for (int i = t.intEersteRij; i <= lastRow; ++i) {
    length += t.strRL[i].str().size();
    for (int j = t.intEersteKolom; j <= lastColumn; ++j)
      length += t.strTableau[i][j].str().size();
  }
  return length;
}

struct EngineRun {
  std::int16_t melding;
  double objective;
  int sweeps;
  std::size_t textLength;
};

EngineRun RunEngine(const Tableau& start) {
  Tableau t = start;
  ControlState control;
  SilentFace face;
  EngineContext context{t, control, face};
  mnu_optimaliseren_Click(context);
  return {t.intMeldingNr, t.dblFRL, t.intTableauNr - 1, ReadVisibleTexts(t)};
}

glp_smcp SimplexParameters() {
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_OFF;
  return parm;
}

struct GlpkRun {
  int status;
  double objective;
  int iterations;
};

GlpkRun RunGlpk(const Lp& lp, const glp_smcp& parm) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MAX);
  glp_add_rows(p, lp.rows);
  glp_add_cols(p, lp.variables);
  for (int j = 1; j <= lp.variables; ++j) {
    glp_set_col_bnds(p, j, GLP_LO, 0, 0);
    glp_set_obj_coef(p, j, lp.kind == Kind::kStandard ? lp.c[j - 1] : -lp.c[j - 1]);
  }
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int i = 1; i <= lp.rows; ++i) {
    const int type = lp.kind == Kind::kStandard ? GLP_UP : GLP_LO;
    glp_set_row_bnds(p, i, type, lp.b[i - 1], lp.b[i - 1]);
    for (int j = 1; j <= lp.variables; ++j) {
      if (lp.a[i - 1][j - 1] == 0) continue;
      ia.push_back(i);
      ja.push_back(j);
      ar.push_back(lp.a[i - 1][j - 1]);
    }
  }
  glp_load_matrix(p, static_cast<int>(ar.size()) - 1, ia.data(), ja.data(), ar.data());
  const int rc = glp_simplex(p, &parm);
  const GlpkRun run{rc == 0 ? glp_get_status(p) : -rc, glp_get_obj_val(p), glp_get_it_cnt(p)};
  glp_delete_prob(p);
  return run;
}

using Clock = std::chrono::steady_clock;

template <typename Work>
double MicrosecondsPerRun(int runs, Work work) {
  const auto begin = Clock::now();
  for (int k = 0; k < runs; ++k)
    work();
  const std::chrono::duration<double, std::micro> spent = Clock::now() - begin;
  return spent.count() / runs;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The same answer from both, or no timing at all.
void Verify(const Lp& lp, const char* label, const EngineRun& engine, const GlpkRun& glpk) {
  const bool agree = engine.melding == kMeldingOptimaal && glpk.status == GLP_OPT &&
                     std::fabs(engine.objective - glpk.objective) <=
                         1e-6 * std::fmax(1.0, std::fabs(glpk.objective));
  if (agree) return;
  std::fprintf(stderr, "%s %dx%d: engine F = %.10g (message %d), GLPK %.10g (status %d)\n", label,
               lp.rows, lp.variables, engine.objective, engine.melding, glpk.objective,
               glpk.status);
  std::abort();
}

void Compare(const Lp& lp, bool fractions, int samples) {
  const char* label = lp.kind == Kind::kStandard ? "standard" : "Big-M   ";
  const Tableau start = StartingTableau(lp, fractions);
  const glp_smcp parm = SimplexParameters();
  const EngineRun engine = RunEngine(start);
  const GlpkRun glpk = RunGlpk(lp, parm);
  Verify(lp, label, engine, glpk);

  // Every engine batch starts with no remembered texts: the same LP again must not find its
  // texts from the last run.
  std::size_t used = 0;
  auto engineBatch = [&](int runs) {
    double total = 0;
    for (int k = 0; k < runs; ++k) {
      ForgetShownTexts();
      total += MicrosecondsPerRun(1, [&] { used += RunEngine(start).textLength; });
    }
    return total / runs;
  };
  auto glpkBatch = [&](int runs) {
    return MicrosecondsPerRun(runs, [&] { used += RunGlpk(lp, parm).iterations; });
  };
  const int engineRuns = std::max(1, static_cast<int>(kBatchMicroseconds / engineBatch(3)));
  const int glpkRuns = std::max(1, static_cast<int>(kBatchMicroseconds / glpkBatch(3)));
  std::vector<double> engineTimes, glpkTimes;
  for (int s = 0; s < samples; ++s) {
    engineTimes.push_back(engineBatch(engineRuns));
    glpkTimes.push_back(glpkBatch(glpkRuns));
  }
  const double e = Median(engineTimes);
  const double g = Median(glpkTimes);
  std::printf("%s %-9s %2d x %2d  engine %9.2f us (%2d sweeps)  GLPK %7.2f us (%2d it.)  %8.2fx\n",
              label, fractions ? "fractions" : "decimals", lp.rows, start.NrKolommen(), e,
              engine.sweeps, g, glpk.iterations, e / g);
  if (used == 0) std::abort();  // the results are used
}

// Every distinct value that a cell, right-hand side, F row or objective value of the worked
// solution's tableaux holds: the kind of values strSoortGetal meets in fraction mode.
std::vector<double> SolutionValues(const Lp& lp) {
  std::set<double> distinct;
  for (const TrailTableau& step : WorkedSolution(StartingTableau(lp, true))) {
    const Tableau& t = step.model;
    distinct.insert(t.dblFRL);
    for (int j = 1; j <= t.UsedColumns(); ++j)
      distinct.insert(t.dblRij_F[j]);
    for (int i = 1; i <= t.UsedRows(); ++i) {
      distinct.insert(t.dblRL[i]);
      for (int j = 1; j <= t.UsedColumns(); ++j)
        distinct.insert(t.dblTableau[i][j]);
    }
  }
  return {distinct.begin(), distinct.end()};
}

// Nanoseconds per strSoortGetal call over the values, none of them remembered from before.
double NanosecondsPerText(Bool16 mode, const std::vector<double>& values, std::size_t& used) {
  ForgetShownTexts();
  std::string text;
  const double us = MicrosecondsPerRun(1, [&] {
    for (double v : values) {
      double x = v;
      strSoortGetal(mode, x, text);
      used += text.size() + (x == v);
    }
  });
  return 1000 * us / static_cast<double>(values.size());
}

void CompareTextModes(int samples) {
  const Lp lp = MakeLp(Kind::kBigM, kMaxRows);
  const std::vector<double> values = SolutionValues(lp);
  std::size_t used = 0;
  std::vector<double> decimal, fraction;
  for (int s = 0; s < samples; ++s) {
    decimal.push_back(NanosecondsPerText(kFalse, values, used));
    fraction.push_back(NanosecondsPerText(kTrue, values, used));
  }
  const double d = Median(decimal);
  const double f = Median(fraction);
  std::printf(
      "strSoortGetal on the %zu values of the Big-M %d x %d fraction solution: decimal "
      "%.1f ns, fraction %.1f ns  %8.2fx\n",
      values.size(), lp.rows, StartingTableau(lp, true).NrKolommen(), d, f, f / d);
  if (used == 0) std::abort();  // the results are used
}

}  // namespace
}  // namespace tablaris

int main(int argc, char** argv) {
  using namespace tablaris;
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSamples;
  const std::string only = argc > 2 ? argv[2] : "";
  std::printf("Medians of %d interleaved samples; ratio = engine / GLPK.\n", samples);
  for (bool fractions : {false, true}) {
    if (!only.empty() && only != (fractions ? "fractions" : "decimals")) continue;
    for (Kind kind : {Kind::kStandard, Kind::kBigM}) {
      for (int rows = kSmallestRows; rows <= kMaxRows; ++rows)
        Compare(MakeLp(kind, rows), fractions, samples);
    }
  }
  if (only.empty() || only == "texts") CompareTextModes(samples);
  return 0;
}
