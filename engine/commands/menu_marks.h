#pragma once

#include "engine/commands/engine_context.h"
#include "engine/model/menu_state.h"
#include "numbers/exported.h"

namespace tablaris {

TABLARIS_EXPORT bool IsMenuChecked(const EngineContext& context, MenuItem item);
TABLARIS_EXPORT bool IsMenuEnabled(const EngineContext& context, MenuItem item);

// Sets the item's state and shows it on the context's face.
TABLARIS_EXPORT void SetMenuChecked(EngineContext& context, MenuItem item, bool checked);
TABLARIS_EXPORT void SetMenuEnabled(EngineContext& context, MenuItem item, bool enabled);

}  // namespace tablaris
