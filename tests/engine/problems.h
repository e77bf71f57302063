#pragma once

#include <string>
#include <vector>

#include "engine/model/problem_setup.h"
#include "support/recording_face.h"

namespace tablaris {

// A problem as a page gives it: the counts, M and the five parameter texts.
struct ProblemTexts {
  int beslis = 2;
  int kleinerGelijk = 2;
  int groterGelijk = 0;
  int gelijk = 0;
  int bigM = 100;
  std::string objective;  // the F row: minus the objective coefficients
  std::string kleinerGelijkBlock;
  std::string groterGelijkBlock;
  std::string gelijkBlock;
  std::string rl;
};

// Counts, M = 100 and the texts.
inline ProblemTexts MakeProblem(int beslis, int le, int ge, int eq, const char* objective,
                                const char* leBlock, const char* geBlock, const char* eqBlock,
                                const char* rl) {
  ProblemTexts p;
  p.beslis = beslis;
  p.kleinerGelijk = le;
  p.groterGelijk = ge;
  p.gelijk = eq;
  p.objective = objective;
  p.kleinerGelijkBlock = leBlock;
  p.groterGelijkBlock = geBlock;
  p.gelijkBlock = eqBlock;
  p.rl = rl;
  return p;
}

// Counts, InitTableau, then the texts in the page's order; the face's record starts empty.
inline void SetUpProblem(EngineFixture& f, const ProblemTexts& p) {
  Tableau& t = f.tableau;
  t.NrBeslisVar = static_cast<std::int16_t>(p.beslis);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(p.kleinerGelijk);
  t.NrGroterGelijkVglen = static_cast<std::int16_t>(p.groterGelijk);
  t.NrGelijkVglen = static_cast<std::int16_t>(p.gelijk);
  t.BigM = static_cast<std::int16_t>(p.bigM);
  t.RecomputeDerivedCounts();
  InitTableau(t);
  ApplyParameterText(t, f.control, ParameterText::kDLfunctie, p.objective);
  ApplyParameterText(t, f.control, ParameterText::kKleinerGelijkVglen, p.kleinerGelijkBlock);
  ApplyParameterText(t, f.control, ParameterText::kGroterGelijkVglen, p.groterGelijkBlock);
  ApplyParameterText(t, f.control, ParameterText::kGelijkVglen, p.gelijkBlock);
  ApplyParameterText(t, f.control, ParameterText::kRL, p.rl);
  f.face.calls.clear();
}

// max 3x1 + 2x2 with x1 + x2 <= 4 and x1 + 3x2 <= 6: one sweep to F = 12.
inline ProblemTexts WorkedExample() {
  ProblemTexts p;
  p.objective = " -3, -2";
  p.kleinerGelijkBlock = " 1, 1, 1, 3";
  p.rl = " 4, 6";
  return p;
}

// min 2x1 + 3x2 with x1 + x2 <= 10, x1 + x2 >= 4 and x1 - x2 = 1: x1 = 2.5, x2 = 1.5.
inline ProblemTexts BigMExample() {
  return MakeProblem(2, 1, 1, 1, " 2, 3", " 1, 1", " 1, 1", " 1, -1", " 10, 4, 1");
}

// max 3x1 + 5x2 with x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: two sweeps, F = 36 at (2, 6).
inline ProblemTexts Wyndor() {
  return MakeProblem(2, 3, 0, 0, " -3, -5", " 1, 0, 0, 2, 3, 2", "", "", " 4, 12, 18");
}

// max 2x1 + x2 with x1 + x2 <= 4 and x1 - x2 <= 0: the degenerate row leaves first.
inline ProblemTexts DegenerateExample() {
  return MakeProblem(2, 2, 0, 0, " -2, -1", " 1, 1, 1, -1", "", "", " 4, 0");
}

// max x1 with x1 - x2 <= 1 and -x1 + x2 <= 5: unbounded.
inline ProblemTexts UnboundedExample() {
  return MakeProblem(2, 2, 0, 0, " -1, 0", " 1, -1, -1, 1", "", "", " 1, 5");
}

// x1 + x2 <= 2 and x1 + x2 >= 5: an artificial variable stays basic at the end.
inline ProblemTexts InfeasibleBigM() {
  return MakeProblem(2, 1, 1, 0, " -1, -1", " 1, 1", " 1, 1", "", " 2, 5");
}

// Cycles under the most-negative-entry rule; the optimum is F = 0.05.
inline ProblemTexts BealesCyclingExample() {
  return MakeProblem(4, 3, 0, 0, " -0.75, 150, -0.02, 6",
                     " 0.25, -60, -0.04, 9, 0.5, -90, -0.02, 3, 0, 0, 1, 0", "", "", " 0, 0, 1");
}

// The values of constraint row i, its right-hand side last.
inline std::vector<double> Row(const Tableau& t, int i) {
  std::vector<double> row(t.dblTableau[i].begin() + 1,
                          t.dblTableau[i].begin() + 1 + t.NrKolommen());
  row.push_back(t.dblRL[i]);
  return row;
}

// The F-row values, the objective value last.
inline std::vector<double> FRow(const Tableau& t) {
  std::vector<double> row(t.dblRij_F.begin() + 1, t.dblRij_F.begin() + 1 + t.NrKolommen());
  row.push_back(t.dblFRL);
  return row;
}

// The value of column j in the basic solution: its row's right-hand side, or 0.
inline double BasicValue(const Tableau& t, int j) {
  for (int i = 1; i <= t.NrVglen(); ++i) {
    if (t.intBasis[i] == j) return t.dblRL[i];
  }
  return 0;
}

// What an earlier, larger problem leaves in the arrays: value in every cell outside rows
// 1..NrVglen and columns 1..NrKolommen, column 0 of the rows included.
inline void FillOutsideTheTableau(Tableau& t, double value) {
  for (int j = 0; j <= kMaxColumns; ++j) {
    if (j == 0 || j > t.NrKolommen()) t.dblRij_F[j] = value;
    for (int i = 1; i <= kMaxRows; ++i) {
      if (j == 0 || j > t.NrKolommen() || i > t.NrVglen()) t.dblTableau[i][j] = value;
    }
  }
  for (int i = t.NrVglen() + 1; i <= kMaxRows; ++i)
    t.dblRL[i] = value;
}

}  // namespace tablaris
