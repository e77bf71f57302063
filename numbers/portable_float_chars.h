#pragma once

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

// Floating conversions with the standard library's results, for a C++ library that lacks them:
// fast_float reads and {fmt} writes, both correctly rounded. Header-only; the native build's
// tests hold them to std::to_chars and std::from_chars.
namespace tablaris::portable {

inline std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
  const auto room = static_cast<std::size_t>(last - first);
  const auto result = fmt::format_to_n(first, room, "{:.{}e}", value, precision);
  if (result.size > room) return {last, std::errc::value_too_large};
  return {result.out, std::errc()};
}

namespace detail {

// Whether the significand of a decimal text holds a digit other than 0.
inline bool HasNonZeroDigit(const char* first, const char* last) {
  for (const char* p = first; p != last && *p != 'e' && *p != 'E'; ++p) {
    if (*p >= '1' && *p <= '9') return true;
  }
  return false;
}

inline bool IsInfinityText(const char* first, const char* last) {
  if (first != last && *first == '-') ++first;
  return first != last && (*first == 'i' || *first == 'I');
}

}  // namespace detail

// fast_float gives infinity or zero out of range, where the standard reports it.
inline std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  double read = 0;
  const auto result = fast_float::from_chars(first, last, read);
  if (result.ec != std::errc()) return {result.ptr, result.ec};
  const bool overflow = std::isinf(read) && !detail::IsInfinityText(first, result.ptr);
  const bool underflow = read == 0 && detail::HasNonZeroDigit(first, result.ptr);
  if (overflow || underflow) return {result.ptr, std::errc::result_out_of_range};
  value = read;
  return {result.ptr, std::errc()};
}

}  // namespace tablaris::portable
