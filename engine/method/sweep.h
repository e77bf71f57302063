#pragma once

#include <cmath>

namespace tablaris {

// An entry counts as non-zero when its magnitude is strictly greater than this.
constexpr double kNonZeroTolerance = 1e-9;
inline bool IsNonZero(double v) {
  return std::fabs(v) > kNonZeroTolerance;
}

}  // namespace tablaris
