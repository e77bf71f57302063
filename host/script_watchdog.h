#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

namespace tablaris {

// Interrupts page code that runs too long. The code runs on the interface thread, where no
// timer can fire meanwhile, so the clock is a thread of its own. Time that the code spends
// waiting for a modal window it opened does not count.
class ScriptWatchdog {
 public:
  ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit);
  ~ScriptWatchdog();
  ScriptWatchdog(const ScriptWatchdog&) = delete;
  ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

  std::chrono::milliseconds Limit() const { return limit_; }

  // One run of page code, from its start to its end; whether it was interrupted.
  void Begin();
  bool End();

  // While a modal window that the code opened is open.
  class Paused {
   public:
    explicit Paused(ScriptWatchdog& watchdog);
    ~Paused();
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;

   private:
    ScriptWatchdog& watchdog_;
  };

 private:
  using Clock = std::chrono::steady_clock;
  enum class State { kIdle, kRunning, kPaused, kStopping };

  void Watch();

  QJSEngine& engine_;
  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::kIdle;
  int depth_ = 0;  // code that runs while a modal window of other code is open
  Clock::time_point deadline_;
  Clock::duration left_{};  // while paused
  bool fired_ = false;
  std::thread thread_;
};

}  // namespace tablaris
