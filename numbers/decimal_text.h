#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decimal digits of doubles and back, for every number text of the system. Locale-free:
// std::to_chars and std::from_chars only (numbers/float_chars.h for doubles).
namespace tablaris {

// A magnitude as decimal digits: d1.d2d3... × 10^exponent, no trailing zeros in digits.
// Zero is no digits. Held in place, so that writing a number's text allocates nothing.
struct DecimalDigits {
  // The 15 shown digits and one more that rounding up can carry in front.
  static constexpr std::size_t kCapacity = 16;

  std::string_view digits() const { return {digit, count}; }

  char digit[kCapacity] = {};
  std::size_t count = 0;
  int exponent = 0;
};

// Room for any text that WriteFixed or WriteExponentSuffix writes.
constexpr std::size_t kFixedTextCapacity = 48;

// The digits of a finite magnitude (>= 0), rounded to the 15 significant digits that the
// platform's conversions show.
DecimalDigits SignificantDigits(double magnitude);

// Rounds to the place 10^lastPlace, halves away from zero.
DecimalDigits RoundAtPlace(DecimalDigits number, int lastPlace);

// Rounds to count significant digits, halves away from zero.
DecimalDigits RoundToSignificant(const DecimalDigits& number, int count);

// "123.45", "0.05" or ".05" (without leadingZero), "0" for zero. WriteFixed writes it at out,
// for an exponent from -20 to 20, and returns its end.
std::string FixedText(const DecimalDigits& number, bool leadingZero);
char* WriteFixed(const DecimalDigits& number, bool leadingZero, char* out);

// "E+05", "E-10", "E+300": the exponent with its sign and at least two digits. The writer
// returns the end of what it wrote.
std::string ExponentSuffix(int exponent);
char* WriteExponentSuffix(int exponent, char* out);

// The sign position of a number text: "-" for a negative number, else one blank.
inline char SignOf(double x) {
  return x < 0 ? '-' : ' ';
}
inline std::string SignPosition(double x) {
  return std::string(1, SignOf(x));
}

// What every conversion writes for infinity and NaN, so that none of them loops or fails.
std::string NonFiniteText(double x);

// A decimal literal as a reader has split it; all parts are ASCII digit strings.
struct DecimalLiteral {
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool negativeExponent = false;
  std::string_view exponentDigits;
};

// The (non-negative) value of a literal: infinity when it overflows, zero when it underflows.
double DecimalValue(const DecimalLiteral& literal);

}  // namespace tablaris
