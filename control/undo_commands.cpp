#include "control/undo_commands.h"

#include <QApplication>

#include "control/varoctrl.h"
#include "engine/history.h"
#include "view/cell_box.h"

namespace tablaris {
bool LeaveTheCell(Varoctrl& via) {
  via.FocusTxtFocus();
  return qobject_cast<CellBox*>(QApplication::focusWidget()) == nullptr;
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
