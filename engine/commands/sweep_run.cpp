/*
 * Repeats search and sweep until no pivot is left or the cycle guard ends the run. The tableau
 * carries the pivot from one to the other, and the guard supplies the rule for each search.
 */
#include "engine/commands/sweep_run.h"

#include "engine/commands/pivot_search.h"
#include "engine/commands/row_operations.h"

namespace tablaris {

bool HasPivot(const Tableau& t) {
  return t.intPivotRij >= 1 && t.intPivotKolom >= 1;
}

void SweepAtPivot(EngineContext& context, Bool16 blnVernieuwen, RebuiltTexts& rebuilt) {
  // SweepColumn does nothing unless this is True and lowers it when done, so it has to be raised
  // again for each sweep.
  context.tableau.blnUitvoeren = kTrue;
  SweepColumn(context, blnVernieuwen, rebuilt);
}

SweepRun SweepAtEveryPivot(EngineContext& context, const std::function<void(Pivot)>& swept) {
  Tableau& t = context.tableau;
  CycleGuard guard(t);
  // Nothing but these sweeps touches a cell until the run ends, so they share their rebuilds.
  RebuiltTexts rebuilt(t.blnBreuken);
  for (;;) {
    FindPivotElement(context, kFalse, kFalse, guard.Rule());
    if (!HasPivot(t)) return {true, guard.Rule()};
    // Copied before the sweep, which sets both fields back to 0.
    const Pivot pivot{t.intPivotRij, t.intPivotKolom};
    SweepAtPivot(context, kFalse, rebuilt);
    if (swept) swept(pivot);
    if (!guard.Record(t)) return {false, guard.Rule()};
  }
}

}  // namespace tablaris
