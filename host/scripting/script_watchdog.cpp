#include "host/scripting/script_watchdog.h"

#include <unistd.h>

#include <QByteArray>
#include <QJSEngine>
#include <QtGlobal>
#include <algorithm>
#include <fstream>

// Qt's script engine reads its call limit once, when the first engine of the process starts,
// from QV4_MAX_CALL_DEPTH, and checks every call against this number. Qt 6.4 still makes the
// calls of a catch or finally block while the engine is interrupted, so that a recursion from
// such a block (2 to the depth calls) outlives any interrupt; with the limit at 0 every call
// fails at once and the code unwinds. The watchdog's thread writes it, as it sets the engine's
// interrupt flag: an aligned word that the running code reads at each call, written whole.
extern int qv4MaxCallDepth __asm__("_ZN3QV415ExecutionEngine14s_maxCallDepthE");

namespace tablaris {

namespace {

// Deeper than any lesson's code goes, and within the interface thread's stack also in the
// sanitizers' builds.
constexpr int kDeepestCall = 256;
// Between refusing the calls of stopped code and interrupting it: code that calls on fails at
// its own line, which an interrupt does not name.
constexpr std::chrono::milliseconds kGrace{100};
// How often the memory of running code is looked at.
constexpr std::chrono::milliseconds kMemoryLook{20};

// The process's memory in use, in bytes; 0 where it cannot be read.
std::size_t ResidentMemory() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

void ScriptWatchdog::PrepareEngines() {
  if (qEnvironmentVariableIsEmpty("QV4_MAX_CALL_DEPTH"))
    qputenv("QV4_MAX_CALL_DEPTH", QByteArray::number(kDeepestCall));
}

ScriptWatchdog::ScriptWatchdog(QJSEngine& engine) : engine_(engine), thread_([this] { Watch(); }) {}

ScriptWatchdog::~ScriptWatchdog() {
  {
    std::lock_guard lock(mutex_);
    state_ = State::kStopping;
  }
  changed_.notify_all();
  thread_.join();
}

void ScriptWatchdog::Begin(std::chrono::milliseconds limit) {
  {
    std::lock_guard lock(mutex_);
    if (depth_++ > 0) return;
    fired_ = false;
    interrupted_ = false;
    reason_ = Reason::kNone;
    memoryAtBegin_ = ResidentMemory();
    started_ = Clock::now();
    used_ = {};
    deadline_ = started_ + limit;
    state_ = State::kRunning;
  }
  changed_.notify_all();
}

ScriptWatchdog::Outcome ScriptWatchdog::End() {
  Outcome outcome;
  {
    std::lock_guard lock(mutex_);
    if (--depth_ > 0) return outcome;
    outcome.used =
        used_ + (state_ == State::kRunning ? Clock::now() - started_ : Clock::duration{});
    state_ = State::kIdle;
    outcome.stopped = reason_;
    if (fired_) __atomic_store_n(&qv4MaxCallDepth, savedCallDepth_, __ATOMIC_RELAXED);
    // The next code must run again.
    if (interrupted_) engine_.setInterrupted(false);
  }
  changed_.notify_all();
  return outcome;
}

void ScriptWatchdog::Stop() {
  std::lock_guard lock(mutex_);
  if (depth_ == 0) return;
  RefuseCallsLocked();
  reason_ = Reason::kTime;
  InterruptLocked();
}

void ScriptWatchdog::RefuseCallsLocked() {
  if (fired_) return;
  fired_ = true;
  // Only an engine that counts its calls can refuse them.
  savedCallDepth_ = __atomic_load_n(&qv4MaxCallDepth, __ATOMIC_RELAXED);
  if (savedCallDepth_ > 0) __atomic_store_n(&qv4MaxCallDepth, 0, __ATOMIC_RELAXED);
}

void ScriptWatchdog::InterruptLocked() {
  interrupted_ = true;
  engine_.setInterrupted(true);
}

ScriptWatchdog::Paused::Paused(ScriptWatchdog& watchdog) : watchdog_(watchdog) {
  std::lock_guard lock(watchdog_.mutex_);
  if (watchdog_.countModalTime_ || watchdog_.state_ != State::kRunning) return;
  const Clock::time_point now = Clock::now();
  watchdog_.left_ = watchdog_.deadline_ - now;
  watchdog_.used_ += now - watchdog_.started_;
  watchdog_.state_ = State::kPaused;
  paused_ = true;
}

ScriptWatchdog::Paused::~Paused() {
  if (!paused_) return;
  {
    std::lock_guard lock(watchdog_.mutex_);
    if (watchdog_.state_ != State::kPaused) return;
    watchdog_.started_ = Clock::now();
    watchdog_.deadline_ = watchdog_.started_ + watchdog_.left_;
    watchdog_.state_ = State::kRunning;
  }
  watchdog_.changed_.notify_all();
}

bool ScriptWatchdog::TookTooMuchMemory() const {
  const std::size_t now = ResidentMemory();
  return now > memoryAtBegin_ && now - memoryAtBegin_ > memoryLimit_;
}

// At the deadline, or once the code took too much memory, the code's calls are refused; a
// little later, if it still runs, it is interrupted.
void ScriptWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (state_ != State::kStopping) {
    if (state_ == State::kRunning && !fired_) {
      const Clock::time_point deadline = deadline_;
      const Clock::time_point look = std::min(deadline, Clock::now() + kMemoryLook);
      if (changed_.wait_until(lock, look) == std::cv_status::timeout && state_ == State::kRunning &&
          deadline_ == deadline) {
        if (Clock::now() >= deadline) {
          reason_ = Reason::kTime;
        } else if (TookTooMuchMemory()) {
          reason_ = Reason::kMemory;
        } else {
          continue;
        }
        RefuseCallsLocked();
        interruptAt_ = Clock::now() + kGrace;
      }
    } else if (fired_ && !interrupted_ && state_ != State::kIdle) {
      if (changed_.wait_until(lock, interruptAt_) == std::cv_status::timeout && fired_ &&
          !interrupted_ && state_ != State::kIdle && state_ != State::kStopping) {
        InterruptLocked();
      }
    } else {
      changed_.wait(lock);
    }
  }
}

}  // namespace tablaris
