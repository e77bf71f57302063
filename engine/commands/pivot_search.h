#pragma once

#include "engine/commands/engine_context.h"
#include "engine/method/cycle_guard.h"
#include "engine/method/pivot_choice.h"
#include "numbers/bool16.h"

namespace tablaris {

// Sweeps every basis column with its own row without counting a new tableau, so the F row
// and the objective value are canonical for the basis; then redraws, syncs the scroll bars
// and parks the focus in txtFocus.
void CanonicalizeBasis(EngineContext& context);

// The screen's half of a search, for the pivot in intPivotRij/intPivotKolom: without one, the
// verdict's message; else the pivot brought into view and the redraw, and with blnToonPivot the
// pivot window.
void ShowPivotFound(EngineContext& context, Bool16 blnToonPivot);

// The pivot ChoosePivot finds, into intPivotRij/intPivotKolom; with blnMelding, then
// ShowPivotFound.
void FindPivotElement(EngineContext& context, Bool16 blnMelding, Bool16 blnToonPivot,
                      PivotRule rule = PivotRule::kDantzig);

void mnu_Pivot_element_Click(EngineContext& context);
void mnu_Basisoplossing_Click(EngineContext& context);

}  // namespace tablaris
