/*
 * Works each request out on a private copy of a tableau, so the caller's model stays untouched.
 * Each entry point first makes that copy canonical for its basis; sweeping or reading values comes
 * after. The two solution builders then append a full tableau to a trail per sweep, while the
 * other two read a verdict or the basic values from the canonical copy.
 */
#include "engine/commands/worked_solution.h"

#include <algorithm>

#include "engine/commands/messages.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/silent_face.h"
#include "engine/commands/sweep_run.h"
#include "engine/history/history_trail.h"
#include "engine/history/step_texts.h"
#include "engine/model/control_state.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

// The engine at work on a copy of a model, out of sight.
struct SilentRun {
  explicit SilentRun(const Tableau& model) : tableau(model) {}

  Tableau tableau;
  ControlState control;
  SilentFace face;
  // Holds references to the three members above, so it must be declared after them, and a copied
  // SilentRun would still point into the original.
  EngineContext context{tableau, control, face};
};

template <typename Values>
bool SameUsed(const Values& a, const Values& b, int n) {
  // Index 0 is skipped because the used entries start at 1; with n = 0 the answer is true.
  for (int i = 1; i <= n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Whether two tableaux of the same problem hold the same values in their current copy.
bool SameValues(const Tableau& a, const Tableau& b) {
  const int columns = a.UsedColumns();
  const int rows = a.UsedRows();
  // The comparison is exact, without tolerance, and takes its bounds from a alone, so both
  // tableaux need the same counts.
  if (a.dblFRL != b.dblFRL || !SameUsed(a.dblRij_F, b.dblRij_F, columns)) return false;
  if (!SameUsed(a.dblRL, b.dblRL, rows)) return false;
  for (int i = 1; i <= rows; ++i) {
    if (!SameUsed(a.dblTableau[i], b.dblTableau[i], columns)) return false;
  }
  return true;
}

// CanonicalizeBasis on the run's tableau, and its entry when that changed a value.
void Canonicalize(SilentRun& run, Trail& trail) {
  // The step text is built from the values before the change, which the call below overwrites in
  // place.
  const Tableau before = run.tableau;
  CanonicalizeBasis(run.context);
  if (!SameValues(before, run.tableau)) {
    trail.push_back({CanonicalFormStepText(before), 0, 0, run.tableau});
  }
}

void AddSweep(Trail& trail, Pivot pivot, const Tableau& after) {
  trail.push_back({SweepStepText(pivot.column, pivot.row), pivot.row, pivot.column, after});
}

}  // namespace

Trail WorkedSolution(const Tableau& model) {
  Trail trail{{"", 0, 0, model}};
  SilentRun run(model);
  Canonicalize(run, trail);
  SweepAtEveryPivot(run.context, [&](Pivot pivot) { AddSweep(trail, pivot, run.tableau); });
  return trail;
}

Trail ReplayOptimise(const Tableau& start, const std::vector<Pivot>& pivots) {
  Trail trail;
  SilentRun run(start);
  Canonicalize(run, trail);
  RebuiltTexts rebuilt(run.tableau.blnBreuken);
  for (const Pivot pivot : pivots) {
    // SweepAtPivot gets no pivot argument: it must be set in the tableau before each call.
    run.tableau.intPivotRij = static_cast<std::int16_t>(pivot.row);
    run.tableau.intPivotKolom = static_cast<std::int16_t>(pivot.column);
    SweepAtPivot(run.context, kFalse, rebuilt);
    AddSweep(trail, pivot, run.tableau);
  }
  return trail;
}

Trail TrailOf(const History& history, const Tableau& now) {
  // Calls the overload with three parameters, not itself.
  return TrailOf(history, now, ReplayOptimise);
}

TrailEnding EndingOf(const Tableau& last) {
  SilentRun run(last);
  CanonicalizeBasis(run.context);
  FindPivotElement(run.context, kFalse, kFalse);
  const Tableau& t = run.tableau;
  if (HasPivot(t)) {
    return {TrailEnding::Kind::kNextStep,
            SweepStepText(t.intPivotKolom, t.intPivotRij),
            {t.intPivotRij, t.intPivotKolom}};
  }
  // Reached only without a pivot; any verdict other than optimal ends as a model error.
  if (VerdictWithoutPivot(t) == kMeldingOptimaal) {
    return {TrailEnding::Kind::kOptimal, kTextOptimaal, {}};
  }
  return {TrailEnding::Kind::kModelError, kTextModelfout, {}};
}

BasicSolution BasicSolutionShown(const Tableau& tableau) {
  SilentRun run(tableau);
  CanonicalizeBasis(run.context);
  const Tableau& t = run.tableau;
  BasicSolution solution;
  if (!SameValues(tableau, t)) solution.canonicalStep = CanonicalFormStepText(tableau);
  solution.f = t.strFRL;
  // A negative count is raised to 0, since the cast would turn -1 into a huge size.
  solution.decision.assign(static_cast<std::size_t>(std::max<int>(t.NrBeslisVar, 0)),
                           NumberTextOf(t.blnBreuken, 0));
  solution.basic = BasicValuesOf(t, t.UsedRows());
  for (const BasicValue& basic : solution.basic) {
    const ColumnClass variable = t.ClassifyColumn(basic.column);
    if (variable.kind == ColumnKind::kDecision) {
      // Variable numbers start at 1, so a basic x3 fills decision[2]; nonbasic variables keep the
      // zero text.
      solution.decision[static_cast<std::size_t>(variable.number - 1)] = basic.value;
    }
  }
  return solution;
}

}  // namespace tablaris
