#include "engine/commands/undo_steps.h"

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

// Undo's or redo's bookkeeping under a hold, then the state it gives back restored into the
// step's taker, or into via when the taker is gone.
void PutBack(History& history, EngineContext* taker, EngineContext& via,
             std::optional<Snapshot> (History::*take)(Snapshot)) {
  HistoryHold hold(&history);
  EngineContext& context = taker ? *taker : via;
  if (const auto state = (history.*take)(Capture(context))) Restore(context, *state);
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

bool Undo(History& history, EngineContext& via) {
  if (!history.CanUndo()) return false;
  PutBack(history, history.Done().back().taker, via, &History::TakeBack);
  return true;
}

bool Redo(History& history, EngineContext& via) {
  if (!history.CanRedo()) return false;
  PutBack(history, history.Undone().back().taker, via, &History::TakeAgain);
  return true;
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
