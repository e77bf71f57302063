#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/commands/engine_context.h"
#include "engine/history/history.h"
#include "engine/method/pivot.h"
#include "numbers/exported.h"

namespace tablaris {

// The state of a control that a step can change: the model and the control's screen state.
Snapshot Capture(const EngineContext& context);

// Puts a snapshot back and shows it: every control of the model redrawn, the bars set, a shown
// graph drawn anew (or hidden when the problem no longer has one), the focus in txtFocus.
void Restore(EngineContext& context, const Snapshot& snapshot);

// The last step of the history taken back, restored into the control that took it, or into via
// when that control is gone. False, and nothing done, when there is none or the history is held.
TABLARIS_EXPORT bool Undo(History& history, EngineContext& via);
TABLARIS_EXPORT bool Redo(History& history, EngineContext& via);

// One step of the learner's being taken: keeps the state before it and holds the history
// while it lives; Commit, once the step has changed the model, records it. A recorder that is
// not committed records nothing. Without a history it does nothing.
class TABLARIS_EXPORT StepRecorder {
 public:
  explicit StepRecorder(EngineContext& context);
  StepRecorder(const StepRecorder&) = delete;
  StepRecorder& operator=(const StepRecorder&) = delete;

  void AddPivot(int row, int column);
  std::size_t PivotCount() const { return pivots_.size(); }
  void Commit(StepKind kind, std::string description);

 private:
  EngineContext& context_;
  HistoryHold hold_;
  std::optional<Snapshot> before_;
  std::vector<Pivot> pivots_;
};

}  // namespace tablaris
