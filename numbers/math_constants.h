#pragma once

#include <cmath>

namespace tablaris {

// Computed as the first platform did, so that values match it bit for bit.
inline const double kPi = 4 * std::atan(1.0);
inline const double kE = std::exp(1.0);

}  // namespace tablaris
