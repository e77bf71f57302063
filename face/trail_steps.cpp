#include "face/trail_steps.h"

#include "engine/commands/undo_steps.h"
#include "engine/history/history.h"

namespace tablaris {

namespace {

enum class Way { kBack, kAgain };

bool CanTake(const History& history, Way way) {
  return way == Way::kBack ? history.CanUndo() : history.CanRedo();
}

// The step undo or redo takes next; only while there is one.
const Step& NextStep(const History& history, Way way) {
  return way == Way::kBack ? history.Done().back().step : history.Undone().back().step;
}

bool CrossesProblems(const Step& step) {
  return step.kind == StepKind::kNewProblem || step.kind == StepKind::kOpenFile;
}

bool TakeTrailStep(EngineContext& via, TrailFace& face, Way way) {
  if (via.history == nullptr) return false;
  History& history = *via.history;
  if (!CanTake(history, way) || !face.LeaveCell()) return false;
  // Leaving the cell may have stored an edit, which changes the step to take.
  if (CanTake(history, way) && CrossesProblems(NextStep(history, way))) {
    face.ClearGraphPictures();
  }
  return way == Way::kBack ? Undo(history, via) : Redo(history, via);
}

}  // namespace

bool UndoTrailStep(EngineContext& via, TrailFace& face) {
  return TakeTrailStep(via, face, Way::kBack);
}

bool RedoTrailStep(EngineContext& via, TrailFace& face) {
  return TakeTrailStep(via, face, Way::kAgain);
}

}  // namespace tablaris
