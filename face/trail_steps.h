#pragma once

#include "engine/commands/engine_context.h"

namespace tablaris {

// What a face does for the trail's undo and redo besides the history's own work.
class TrailFace {
 public:
  virtual ~TrailFace() = default;
  // Leaves a cell being edited, as every command does first; false when the cell refused its
  // entry and keeps the focus.
  virtual bool LeaveCell() = 0;
  // The graph of every control of the thread on a white picture.
  virtual void ClearGraphPictures() = 0;
};

// Undo and redo of the learner's steps as the learner asks for them through a control: when
// there is a step to take back (or again), the cell being edited is left first, and an entry
// it refuses stops them. Leaving may store an edit: that edit is then the step undone, and it
// leaves nothing to redo. Over a step that set up or read a problem every graph starts on a
// white picture, since the graph of the one problem is no ground for the other's. False when
// nothing was undone or redone.
bool UndoTrailStep(EngineContext& via, TrailFace& face);
bool RedoTrailStep(EngineContext& via, TrailFace& face);

}  // namespace tablaris
