#pragma once

#include "engine/control_state.h"
#include "engine/face.h"
#include "engine/tableau.h"

namespace tablaris {

// What an engine procedure works on: the shared model, the calling control's members and
// its face.
struct EngineContext {
  Tableau& tableau;
  ControlState& control;
  Face& face;
};

}  // namespace tablaris
