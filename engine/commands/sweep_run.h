#pragma once

#include <functional>

#include "engine/commands/engine_context.h"
#include "engine/method/cycle_guard.h"
#include "engine/method/pivot.h"
#include "engine/method/sweep.h"
#include "numbers/bool16.h"

namespace tablaris {

// Whether the pivot search left a pivot in intPivotRij and intPivotKolom.
bool HasPivot(const Tableau& tableau);

// SweepColumn at intPivotRij and intPivotKolom with the go-ahead raised, as one of a series.
void SweepAtPivot(EngineContext& context, Bool16 blnVernieuwen, RebuiltTexts& rebuilt);

// How a run of sweeps at the pivots the search finds came to its end.
struct SweepRun {
  bool ended = true;  // the search found no pivot; false: the cycle guard stopped the run
  PivotRule rule = PivotRule::kDantzig;  // the rule the last search chose by
};

// Optimise's sweeps from the tableau as it stands: the pivot search without messages and a
// sweep at its pivot without a redraw, until the search finds none; by Bland's rule once a
// basis repeats. swept sees each sweep's pivot once the tableau holds what the sweep left.
SweepRun SweepAtEveryPivot(EngineContext& context,
                           const std::function<void(Pivot)>& swept = nullptr);

}  // namespace tablaris
