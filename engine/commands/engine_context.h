#pragma once

#include "engine/commands/face.h"
#include "engine/model/control_state.h"
#include "engine/model/tableau.h"

namespace tablaris {

class History;

// What an engine procedure works on: the shared model, the calling control's members, its
// face, and the history that records the learner's steps (none: nothing is recorded).
struct EngineContext {
  Tableau& tableau;
  ControlState& control;
  Face& face;
  History* history = nullptr;
};

}  // namespace tablaris
