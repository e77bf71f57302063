#pragma once

#include "engine/commands/engine_context.h"
#include "numbers/exported.h"

namespace tablaris {

// The control's initialise step: flags, window position and decimal display reset, derived
// counts, the starting tableau, the menu check marks. No redraw. False (tableau untouched)
// when the counts exceed the bounds.
TABLARIS_EXPORT bool InitialiseControl(EngineContext& context);

// A control is made: its initialise step, and the learner's trail starts anew, for a new
// control sets the shared model up anew. The return is InitialiseControl's.
bool StartControl(EngineContext& context);

// The control is gone: its steps restore into whichever control undoes them.
void EndControl(EngineContext& context);

// The control's show step: the focus on the first show, window position and decimal display
// reset, derived counts, redraw, scroll-bar ranges, the graph item. The tableau stays.
TABLARIS_EXPORT void ShowControl(EngineContext& context);

}  // namespace tablaris
