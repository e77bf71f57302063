#pragma once

#include "numbers/exported.h"

namespace tablaris {

class Varoctrl;

// Undo and redo of the learner's steps on the thread's shared model, as the learner asks for
// them through a control, by the trail's rules (face/trail_steps.h): the control's cell is left
// first, and over a step that set up or read a problem every control's graph starts on a white
// picture. A step goes back into the control that took it, or into via when that control is
// gone. False when nothing was undone or redone.
TABLARIS_EXPORT bool UndoStep(Varoctrl& via);
TABLARIS_EXPORT bool RedoStep(Varoctrl& via);

// Leaves a cell being edited, as every command does first. True when no cell keeps the focus:
// none was being edited, or its entry was stored.
TABLARIS_EXPORT bool LeaveTheCell(Varoctrl& via);

}  // namespace tablaris
