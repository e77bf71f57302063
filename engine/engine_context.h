#pragma once

#include "engine/control_state.h"
#include "engine/face.h"
#include "engine/tableau.h"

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
