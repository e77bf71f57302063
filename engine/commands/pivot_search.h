#pragma once

#include "engine/commands/engine_context.h"
#include "engine/method/cycle_guard.h"
#include "numbers/bool16.h"

namespace tablaris {

// An F-row entry enters only when it is strictly below this.
constexpr double kEnteringThreshold = -1e-10;
// A column entry takes part in the ratio test only when it is strictly above this.
constexpr double kCoefficientThreshold = 1e-8;
// An artificial variable basic at a value above this makes the problem infeasible.
constexpr double kFeasibilityTolerance = 1e-8;

// Sweeps every basis column with its own row without counting a new tableau, so the F row
// and the objective value are canonical for the basis; then redraws, syncs the scroll bars
// and parks the focus in txtFocus.
void CanonicalizeBasis(EngineContext& context);

// The next pivot into intPivotRij/intPivotKolom, or 0 and 0 at the optimum or when no row can
// leave. blnMelding: report the outcome (message, bring the pivot into view, redraw);
// blnToonPivot: also show the pivot window.
void FindPivotElement(EngineContext& context, Bool16 blnMelding, Bool16 blnToonPivot,
                      PivotRule rule = PivotRule::kDantzig);

// The "no pivot" verdict of a tableau without one: kMeldingOptimaal or kMeldingModelfout.
std::int16_t VerdictWithoutPivot(const Tableau& tableau);

void mnu_Pivot_element_Click(EngineContext& context);
void mnu_Basisoplossing_Click(EngineContext& context);

}  // namespace tablaris
