#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

class QJSEngine;

namespace tablaris {

// Interrupts page code that runs too long, or whose process grows by more memory than the code
// may take. The code runs on the interface thread, where no timer can fire meanwhile, so the
// clock is a thread of its own. Time that the code spends waiting for a modal window it
// opened counts only when nobody watches (CountModalTime).
// Stopped code stays stopped until it has unwound: every call it still makes fails, so that
// neither a loop nor a recursion from a catch or finally block can keep it running.
class ScriptWatchdog {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ScriptWatchdog(QJSEngine& engine);
  ~ScriptWatchdog();
  ScriptWatchdog(const ScriptWatchdog&) = delete;
  ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

  // Before the first engine of the process: the engine then counts its calls, so that a stop
  // can refuse them.
  static void PrepareEngines();

  void CountModalTime(bool count) { countModalTime_ = count; }
  // The memory, in bytes, by which the process may grow while code runs.
  void LimitMemory(std::size_t bytes) { memoryLimit_ = bytes; }

  // One run of page code, from its start to its end, stopped after limit; whether it was
  // stopped and why, and the time it used.
  void Begin(std::chrono::milliseconds limit);
  enum class Reason { kNone, kTime, kMemory };
  struct Outcome {
    Reason stopped = Reason::kNone;
    Clock::duration used{};
  };
  Outcome End();

  // Stops the code that runs now, from the interface thread (a modal window of the code is
  // open then).
  void Stop();

  // While a modal window that the code opened is open.
  class Paused {
   public:
    explicit Paused(ScriptWatchdog& watchdog);
    ~Paused();
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;

   private:
    ScriptWatchdog& watchdog_;
    bool paused_ = false;
  };

 private:
  enum class State { kIdle, kRunning, kPaused, kStopping };

  void Watch();
  bool TookTooMuchMemory() const;
  void RefuseCallsLocked();
  void InterruptLocked();

  QJSEngine& engine_;
  bool countModalTime_ = false;
  std::size_t memoryLimit_ = static_cast<std::size_t>(-1);
  std::size_t memoryAtBegin_ = 0;
  Reason reason_ = Reason::kNone;
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::kIdle;
  int depth_ = 0;  // code that runs while a modal window of other code is open
  Clock::time_point deadline_;
  Clock::time_point started_;  // of the part of the run since the last pause
  Clock::duration used_{};     // before that part
  Clock::duration left_{};     // while paused
  bool fired_ = false;         // the code's calls are refused
  bool interrupted_ = false;
  Clock::time_point interruptAt_;
  int savedCallDepth_ = 0;
  std::thread thread_;
};

}  // namespace tablaris
