#pragma once

#include <cstdint>

namespace tablaris {

// The model's flags are 16 bits wide with True = -1 and False = 0; a test for True matches -1
// only, so any other value is neither.
using Bool16 = std::int16_t;
constexpr Bool16 kTrue = -1;
constexpr Bool16 kFalse = 0;

}  // namespace tablaris
