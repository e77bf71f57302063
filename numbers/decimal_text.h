#pragma once

#include <string>
#include <string_view>

// Decimal digits of doubles and back, for every number text of the system. Locale-free:
// std::to_chars and std::from_chars only.
namespace tablaris {

// A magnitude as decimal digits: d1.d2d3... × 10^exponent, no trailing zeros in digits.
// Zero is the empty digit string.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The digits of a finite magnitude (>= 0), rounded to the 15 significant digits that the
// platform's conversions show.
DecimalDigits SignificantDigits(double magnitude);

// Rounds to the place 10^lastPlace, halves away from zero.
DecimalDigits RoundAtPlace(DecimalDigits number, int lastPlace);

// Rounds to count significant digits, halves away from zero.
DecimalDigits RoundToSignificant(const DecimalDigits& number, int count);

// "123.45", "0.05" or ".05" (without leadingZero), "0" for zero.
std::string FixedText(const DecimalDigits& number, bool leadingZero);

// "E+05", "E-10", "E+300": the exponent with its sign and at least two digits.
std::string ExponentSuffix(int exponent);

// The sign position of a number text: "-" for a negative number, else one blank.
inline std::string SignPosition(double x) {
  return x < 0 ? "-" : " ";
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
