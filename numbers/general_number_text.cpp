#include "numbers/general_number_text.h"

#include <cmath>

#include "numbers/decimal_text.h"

namespace tablaris {
namespace {

// Fixed notation for decimal exponents from -4 to 14, as the platform switches.
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedExponent = 14;

std::string ExponentForm(const DecimalDigits& number) {
  std::string mantissa(1, number.digits[0]);
  if (number.digits.size() > 1) mantissa += "." + number.digits.substr(1);
  return mantissa + ExponentSuffix(number.exponent);
}

}  // namespace

std::string GeneralNumberText(double x) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (x == 0) return " 0";
  const DecimalDigits number = SignificantDigits(std::fabs(x));
  const bool fixed =
      number.exponent >= kSmallestFixedExponent && number.exponent <= kLargestFixedExponent;
  return SignPosition(x) + (fixed ? FixedText(number, false) : ExponentForm(number));
}

std::string WholeNumberText(double n) {
  std::string text = GeneralNumberText(n);
  if (text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string BlankedNumber(int n) {
  // Every int lies well inside the fixed form, so this is the general text of n.
  return GeneralNumberText(n);
}

}  // namespace tablaris
