#pragma once

#include "engine/commands/engine_context.h"

namespace tablaris {

// New problem: the new-problem dialog; on OK a fresh starting tableau in fill-in mode.
void mnu_Nieuw_Simplex_Click(EngineContext& context);
void mnu_Nieuw_Big_M_Click(EngineContext& context);

// Normalise or sweep with the column (and row) chosen in its dialog.
void mnu_Kolommen_Normeren_Click(EngineContext& context);
void mnu_Kolommen_vegen_Click(EngineContext& context);

// The simplex method step by step: a message per step and a pause of a second after it.
void mnu_Automatisch_vegen_Click(EngineContext& context);

// The simplex method to the end at once.
void mnu_optimaliseren_Click(EngineContext& context);

// Back to the tableau as set up, typed or read, in fill-in mode.
void mnu_Reset_Click(EngineContext& context);

// Switches between decimals and fractions and rewrites every text of the current copy.
TABLARIS_EXPORT void mnu_Breuken_Click(EngineContext& context);

}  // namespace tablaris
