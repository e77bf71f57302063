#include "control/undo_commands.h"

#include "control/varoctrl.h"
#include "engine/commands/undo_steps.h"
#include "engine/history/history.h"
#include "view/focus_protocol.h"

namespace tablaris {

namespace {

// A step that set up or read a problem lies between two problems: going back or forth over it,
// the graph of the one is no ground for the other's.
bool CrossesProblems(const Step& step) {
  return step.kind == StepKind::kNewProblem || step.kind == StepKind::kOpenFile;
}

}  // namespace

bool LeaveTheCell(Varoctrl& via) {
  return via.Focus().LeaveCell();
}

bool UndoStep(Varoctrl& via) {
  History& history = *via.Context().history;
  if (!history.CanUndo() || !LeaveTheCell(via)) return false;
  // Leaving the cell may have stored an edit, which is then the step to undo.
  if (history.CanUndo() && CrossesProblems(history.Done().back().step)) {
    Varoctrl::ClearGraphPictures();
  }
  return Undo(history, via.Context());
}

bool RedoStep(Varoctrl& via) {
  History& history = *via.Context().history;
  if (!history.CanRedo() || !LeaveTheCell(via)) return false;
  // Leaving the cell may have stored an edit, which leaves nothing to redo.
  if (history.CanRedo() && CrossesProblems(history.Undone().back().step)) {
    Varoctrl::ClearGraphPictures();
  }
  return Redo(history, via.Context());
}

}  // namespace tablaris
