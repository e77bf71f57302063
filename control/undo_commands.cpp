/*
 * Runs an undo or redo by lending the trail a face over one control, made for that single call.
 * Through it the trail can have the control's cell left and the graph pictures cleared.
 */
#include "control/undo_commands.h"

#include "control/varoctrl.h"
#include "face/trail_steps.h"
#include "view/focus_protocol.h"

namespace tablaris {

namespace {

class ControlTrailFace : public TrailFace {
 public:
  explicit ControlTrailFace(Varoctrl& via) : via_(via) {}
  bool LeaveCell() override { return LeaveTheCell(via_); }
  // Static, so it reaches every control of the thread and not just via_.
  void ClearGraphPictures() override { Varoctrl::ClearGraphPictures(); }

 private:
  Varoctrl& via_;
};

}  // namespace

bool LeaveTheCell(Varoctrl& via) {
  return via.Focus().LeaveCell();
}

bool UndoStep(Varoctrl& via) {
  ControlTrailFace face(via);
  return UndoTrailStep(via.Context(), face);
}

bool RedoStep(Varoctrl& via) {
  ControlTrailFace face(via);
  return RedoTrailStep(via.Context(), face);
}

}  // namespace tablaris
