#pragma once

#include <charconv>

#ifdef __EMSCRIPTEN__
#include "numbers/portable_float_chars.h"
#endif

// The two conversions of doubles that the number texts are built on. Emscripten's C++ library
// has no floating std::to_chars or std::from_chars; there a portable pair stands in, with the
// same results bit for bit.
namespace tablaris {

// "d.ddde+xx": precision digits after the point, correctly rounded.
inline std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
#ifdef __EMSCRIPTEN__
  return portable::ScientificChars(first, last, value, precision);
#else
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#endif
}

// The correctly rounded value of a decimal text; out of the double range it is
// result_out_of_range and value is left alone.
inline std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
#ifdef __EMSCRIPTEN__
  return portable::DoubleFromChars(first, last, value);
#else
  return std::from_chars(first, last, value);
#endif
}

}  // namespace tablaris
