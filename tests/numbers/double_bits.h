#pragma once

#include <cstdint>
#include <cstring>

namespace tablaris {

// A double's bits, so that two values compare exactly: -0 apart from 0, every NaN by itself.
inline std::uint64_t Bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace tablaris
