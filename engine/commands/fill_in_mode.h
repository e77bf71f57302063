#pragma once

#include "engine/commands/engine_context.h"

namespace tablaris {

// The two menu items act as one switch whose state is blnInvullen; each toggles it, moves
// the check mark and redraws.
void mnu_Tableau_Invullen_Click(EngineContext& context);
void mnu_Tableau_Invullen_Afsluiten_Click(EngineContext& context);

// Fill-in mode on with both items enabled: after a new problem, Reset, or opening a file of
// tableau number 1.
void EnterFillInMode(EngineContext& context);

// Fill-in mode off with both items disabled: after every normalisation and sweep, or
// opening a file of another tableau number.
void LeaveFillInMode(EngineContext& context);

}  // namespace tablaris
