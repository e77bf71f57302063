#pragma once

#include <chrono>

namespace tablaris {

// The pause of automatic sweeping.
constexpr std::chrono::milliseconds kStepPause{1000};

// Waits the given time on a steady clock, which keeps counting over midnight and clock
// changes, without processing any events.
void PauseOnSteadyClock(std::chrono::milliseconds duration);

}  // namespace tablaris
