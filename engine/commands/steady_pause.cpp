#include "engine/commands/steady_pause.h"

#include <thread>

namespace tablaris {

void PauseOnSteadyClock(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  // sleep_for may wake early on a signal; sleep the rest until the deadline has passed.
  for (auto now = std::chrono::steady_clock::now(); now < end;
       now = std::chrono::steady_clock::now()) {
    std::this_thread::sleep_for(end - now);
  }
}

}  // namespace tablaris
