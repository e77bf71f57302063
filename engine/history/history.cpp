#include "engine/history/history.h"

#include <algorithm>

#include "engine/commands/common_steps.h"
#include "engine/commands/menu_marks.h"

namespace tablaris {
namespace {

ScreenState CaptureScreen(const EngineContext& context) {
  return {context.control.blnInvullen, context.control.menus, context.control.scrollRanges};
}

// The graph's own mark stays the graph's (RestoreGraph); "&Breuken" came back with the model.
void RestoreMenus(EngineContext& context, const MenuState& menus) {
  for (MenuItem item : {MenuItem::kInvullen, MenuItem::kInvullenAfsluiten}) {
    SetMenuChecked(context, item, menus.Checked(item));
    SetMenuEnabled(context, item, menus.Enabled(item));
  }
  context.face.ShowMenuChecked(MenuItem::kBreuken, IsMenuChecked(context, MenuItem::kBreuken));
  SetMenuEnabled(context, MenuItem::kGrafiek, menus.Enabled(MenuItem::kGrafiek));
}

// A shown graph is drawn anew from the restored model; a problem without a graph hides it.
void RestoreGraph(EngineContext& context, const ScreenState& s) {
  if (s.menus.Enabled(MenuItem::kGrafiek)) {
    RefreshGraph(context);
  } else if (IsMenuChecked(context, MenuItem::kGrafiek)) {
    SetMenuChecked(context, MenuItem::kGrafiek, false);
    context.face.HideGraph();
  }
}

}  // namespace

Snapshot Capture(const EngineContext& context) {
  return {context.tableau, CaptureScreen(context)};
}

void Restore(EngineContext& context, const Snapshot& snapshot) {
  context.tableau = snapshot.model;
  context.control.blnInvullen = snapshot.screen.blnInvullen;
  context.control.scrollRanges = snapshot.screen.scrollRanges;
  RestoreMenus(context, snapshot.screen.menus);
  Redraw(context);
  ApplyScrollRanges(context);
  RestoreGraph(context, snapshot.screen);
  context.face.FocusTxtFocus();
}

// ---- History ----

void History::Record(DoneStep step) {
  undone_.clear();
  done_.push_back(std::move(step));
  while (done_.size() > kMostSteps)
    done_.pop_front();
  Changed();
}

bool History::Undo(EngineContext& via) {
  if (!CanUndo()) return false;
  {
    HistoryHold hold(this);
    DoneStep done = std::move(done_.back());
    done_.pop_back();
    EngineContext& context = done.taker ? *done.taker : via;
    undone_.push_back({std::move(done.step), Capture(context), done.taker});
    Restore(context, done.before);
  }
  return true;
}

bool History::Redo(EngineContext& via) {
  if (!CanRedo()) return false;
  {
    HistoryHold hold(this);
    UndoneStep undone = std::move(undone_.back());
    undone_.pop_back();
    EngineContext& context = undone.taker ? *undone.taker : via;
    done_.push_back({std::move(undone.step), Capture(context), undone.taker});
    Restore(context, undone.after);
  }
  return true;
}

void History::Restart() {
  if (done_.empty() && undone_.empty()) return;
  done_.clear();
  undone_.clear();
  Changed();
}

void History::Forget(const EngineContext& taker) {
  for (DoneStep& step : done_) {
    if (step.taker == &taker) step.taker = nullptr;
  }
  for (UndoneStep& step : undone_) {
    if (step.taker == &taker) step.taker = nullptr;
  }
}

int History::Listen(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void History::StopListening(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   listeners_.end());
}

// A listener may stop listening while it is told.
void History::Changed() {
  const auto listeners = listeners_;
  for (const auto& entry : listeners)
    entry.second();
}

History& SharedHistory() {
  thread_local History shared;
  return shared;
}

// ---- Holding and recording ----

HistoryHold::HistoryHold(History* history) : history_(history) {
  if (!history_) return;
  ++history_->holds_;
  if (history_->holds_ == 1) history_->Changed();
}

HistoryHold::~HistoryHold() {
  if (!history_) return;
  --history_->holds_;
  if (history_->holds_ == 0) history_->Changed();
}

StepRecorder::StepRecorder(EngineContext& context) : context_(context), hold_(context.history) {
  if (context.history) before_ = Capture(context);
}

void StepRecorder::AddPivot(int row, int column) {
  pivots_.push_back({row, column});
}

void StepRecorder::Commit(StepKind kind, std::string description) {
  if (!before_) return;
  context_.history->Record(
      {{kind, std::move(description), std::move(pivots_)}, std::move(*before_), &context_});
  before_.reset();
  pivots_.clear();
}

}  // namespace tablaris
