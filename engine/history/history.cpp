/*
 * Keeps the steps in two stacks and moves the last one across on undo or redo, swapping the
 * snapshot it holds for the current state. Those moves notify nobody themselves; the release of
 * the outermost hold does.
 */
#include "engine/history/history.h"

#include <algorithm>

namespace tablaris {
namespace {

// The last step of from goes to the end of to, with now as the state it keeps there; the state
// it kept in from is returned.
template <typename From, typename Kept, typename To>
std::optional<Snapshot> MoveLast(From& from, Kept kept, To& to, Snapshot now) {
  if (from.empty()) return std::nullopt;
  auto& step = from.back();
  // The state is moved out before pop_back destroys the step that holds it.
  std::optional<Snapshot> state(std::move(step.*kept));
  to.push_back({std::move(step.step), std::move(now), step.taker});
  from.pop_back();
  return state;
}

}  // namespace

// ---- History ----

void History::Record(DoneStep step) {
  undone_.clear();
  done_.push_back(std::move(step));
  // Redo needs no such trim: with the undone steps cleared here, both stacks together stay within
  // the bound.
  while (done_.size() > kMostSteps)
    done_.pop_front();
  Changed();
}

std::optional<Snapshot> History::TakeBack(Snapshot now) {
  return MoveLast(done_, &DoneStep::before, undone_, std::move(now));
}

std::optional<Snapshot> History::TakeAgain(Snapshot now) {
  return MoveLast(undone_, &UndoneStep::after, done_, std::move(now));
}

void History::Restart() {
  if (done_.empty() && undone_.empty()) return;
  done_.clear();
  undone_.clear();
  Changed();
}

void History::Forget(const EngineContext& taker) {
  // The steps themselves stay; a pointer left in them would dangle.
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
  // Iterates over a copy, since StopListening erases from the vector. A listener removed during
  // the round is still called in it.
  const auto listeners = listeners_;
  for (const auto& entry : listeners)
    entry.second();
}

History& SharedHistory() {
  thread_local History shared;
  return shared;
}

// ---- Holding ----

HistoryHold::HistoryHold(History* history) : history_(history) {
  if (!history_) return;
  ++history_->holds_;
  // Holds nest: two of them, one inside the other, notify at 0 to 1 and at 1 to 0, not in between.
  if (history_->holds_ == 1) history_->Changed();
}

HistoryHold::~HistoryHold() {
  if (!history_) return;
  --history_->holds_;
  if (history_->holds_ == 0) history_->Changed();
}

}  // namespace tablaris
