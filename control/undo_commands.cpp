#include "control/undo_commands.h"

#include "control/varoctrl.h"
#include "engine/history.h"
#include "view/focus_protocol.h"

namespace tablaris {

bool LeaveTheCell(Varoctrl& via) {
  return via.Focus().LeaveCell();
}

bool UndoStep(Varoctrl& via) {
  History& history = *via.Context().history;
  if (!history.CanUndo() || !LeaveTheCell(via)) return false;
  return history.Undo(via.Context());
}

bool RedoStep(Varoctrl& via) {
  History& history = *via.Context().history;
  if (!history.CanRedo() || !LeaveTheCell(via)) return false;
  return history.Redo(via.Context());
}

}  // namespace tablaris
