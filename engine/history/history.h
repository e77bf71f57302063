#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/method/pivot.h"
#include "engine/model/control_state.h"
#include "engine/model/menu_state.h"
#include "engine/model/tableau.h"
#include "numbers/bool16.h"
#include "numbers/exported.h"

namespace tablaris {

// The control that takes a step, known here by its address alone: the history keeps it with the
// step, and the commands, whose context it is, restore into it.
struct EngineContext;

// The learner's steps that the history records.
enum class StepKind {
  kCellEntry,
  kNormalise,
  kSweep,
  kAutomaticSweep,  // one sweep of automatic sweeping, or its run when it found none
  kOptimise,
  kReset,
  kNewProblem,
  kOpenFile,
  kFractions,
  kFillIn,
};

// What a step can change on the screen of the control that takes it, beside the model: the
// fill-in mode, the control's menu state (the marks and enabling of the two fill-in items and
// the enabling of "&Grafisch"; the mark of "&Breuken" is the model's), and the scroll bars'
// ranges.
struct ScreenState {
  Bool16 blnInvullen = kTrue;
  MenuState menus;
  ScrollRanges scrollRanges;
};

// Everything a step can change: the whole model (both copies, counts, basis, tableau number,
// window, pivot mark, display mode) and the screen state of the control.
struct Snapshot {
  Tableau model;
  ScreenState screen;
};

// A step as the learner took it. Optimise holds every pivot of its sweeps, in order; a sweep
// its one; the other kinds none.
struct Step {
  StepKind kind = StepKind::kReset;
  std::string description;  // Dutch: "Kolom 1 vegen met rij 2"
  std::vector<Pivot> pivots;
};

// A step undo can take back, with the state before it. taker: the control that took it,
// whose screen state the snapshot holds; null once that control is gone.
struct DoneStep {
  Step step;
  Snapshot before;
  EngineContext* taker = nullptr;
};

// A step redo can take again, with the state after it.
struct UndoneStep {
  Step step;
  Snapshot after;
  EngineContext* taker = nullptr;
};

// The learner's steps on one model, to undo and redo. Each step keeps one snapshot: the state
// before it while it is done, the state after it once it is undone. A step that swept many
// times (Optimise) keeps one snapshot and its pivots, never a copy per sweep.
class TABLARIS_EXPORT History {
 public:
  // The oldest steps go first beyond this.
  static constexpr std::size_t kMostSteps = 500;

  History() = default;
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // The steps undo can take back, oldest first; the last is the next to undo.
  const std::deque<DoneStep>& Done() const { return done_; }
  // The steps redo can take again; the last is the next to redo.
  const std::vector<UndoneStep>& Undone() const { return undone_; }
  // The model done step i left: the model before the next step, or now after the last.
  const Tableau& ModelAfter(std::size_t i, const Tableau& now) const {
    return i + 1 < done_.size() ? done_[i + 1].before.model : now;
  }

  // Held while a step is being taken or a modal window is open: then nothing is undone.
  bool Held() const { return holds_ > 0; }
  bool CanUndo() const { return !Held() && !done_.empty(); }
  bool CanRedo() const { return !Held() && !undone_.empty(); }

  // A step taken: the steps ahead of it are dropped, and the oldest beyond the bound.
  void Record(DoneStep step);
  // Undo's bookkeeping, taken under a HistoryHold so that the listeners hear of it once the
  // state is back: the last step done becomes the next to redo, keeping now, the state it is
  // undone from, and the state before it is returned for the commands to restore. Nothing
  // without a step to undo.
  std::optional<Snapshot> TakeBack(Snapshot now);
  // Redo's bookkeeping likewise: the next step to redo is done again, keeping now as the state
  // before it, and the state after it is returned.
  std::optional<Snapshot> TakeAgain(Snapshot now);
  // The lesson is set up anew: no step either way.
  void Restart();
  // The control is gone: its steps restore into the control that undoes them.
  void Forget(const EngineContext& taker);

  // Called after every change of the steps or of the hold.
  using Listener = std::function<void()>;
  int Listen(Listener listener);
  void StopListening(int id);

 private:
  friend class HistoryHold;
  void Changed();

  std::deque<DoneStep> done_;
  std::vector<UndoneStep> undone_;
  int holds_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
};

// The history of the model shared by every control on the calling thread.
TABLARIS_EXPORT History& SharedHistory();

// Holds the history while it lives; without a history it does nothing.
class TABLARIS_EXPORT HistoryHold {
 public:
  explicit HistoryHold(History* history);
  ~HistoryHold();
  HistoryHold(const HistoryHold&) = delete;
  HistoryHold& operator=(const HistoryHold&) = delete;

 private:
  History* history_;
};

}  // namespace tablaris
