/*
 * Times page code on a second thread and interrupts the engine when the limit passes. Begin, End
 * and Paused change the state and deadline under the mutex and, except when pausing, wake Watch,
 * which sleeps until the deadline or the next change. Each Begin needs its End, and only the
 * outermost pair starts and stops the clock.
 */
#include "host/script_watchdog.h"

#include <QJSEngine>

namespace tablaris {

// thread_ is declared last in the class, so Watch starts with every other member already
// initialised.
ScriptWatchdog::ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit)
    : engine_(engine), limit_(limit), thread_([this] { Watch(); }) {}

ScriptWatchdog::~ScriptWatchdog() {
  {
    std::lock_guard lock(mutex_);
    state_ = State::kStopping;
  }
  changed_.notify_all();
  thread_.join();
}

void ScriptWatchdog::Begin() {
  {
    std::lock_guard lock(mutex_);
    // Nested code gets no fresh limit: it leaves the outer run's state, deadline and fired_ alone.
    if (depth_++ > 0) return;
    fired_ = false;
    deadline_ = Clock::now() + limit_;
    state_ = State::kRunning;
  }
  changed_.notify_all();
}

bool ScriptWatchdog::End() {
  bool fired;
  {
    std::lock_guard lock(mutex_);
    if (--depth_ > 0) return false;
    state_ = State::kIdle;
    fired = fired_;
  }
  changed_.notify_all();
  // The next code must run again.
  if (fired) engine_.setInterrupted(false);
  return fired;
}

ScriptWatchdog::Paused::Paused(ScriptWatchdog& watchdog) : watchdog_(watchdog) {
  std::lock_guard lock(watchdog_.mutex_);
  if (watchdog_.state_ != State::kRunning) return;
  watchdog_.left_ = watchdog_.deadline_ - Clock::now();
  watchdog_.state_ = State::kPaused;
}

ScriptWatchdog::Paused::~Paused() {
  {
    std::lock_guard lock(watchdog_.mutex_);
    if (watchdog_.state_ != State::kPaused) return;
    // Only the unused time is granted again: with a limit of 5000 ms and 2000 ms used before the
    // window opened, the new deadline is 3000 ms from now.
    watchdog_.deadline_ = Clock::now() + watchdog_.left_;
    watchdog_.state_ = State::kRunning;
  }
  watchdog_.changed_.notify_all();
}

void ScriptWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (state_ != State::kStopping) {
    // Once fired, the deadline lies in the past; waiting for it again would spin, so the thread
    // sleeps until it is notified.
    if (state_ != State::kRunning || fired_) {
      changed_.wait(lock);
      continue;
    }
    const Clock::time_point deadline = deadline_;
    // The mutex is free during the wait, so a timeout counts only if the same run is still going
    // with the same deadline; a pause or a new run would have changed one of them.
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout &&
        state_ == State::kRunning && deadline_ == deadline) {
      fired_ = true;
      engine_.setInterrupted(true);
    }
  }
}

}  // namespace tablaris
