#include "numbers/general_number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "numbers/decimal_text.h"

namespace tablaris {
namespace {

// Fixed notation for decimal exponents from -4 to 14, as the platform switches.
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedExponent = 14;
// Whole numbers below this have at most 15 digits, all of them exact.
constexpr double kExactWholeLimit = 1e15;

std::string ExponentForm(const DecimalDigits& number) {
  const std::string_view digits = number.digits();
  std::string mantissa(1, digits[0]);
  if (digits.size() > 1) mantissa += "." + std::string(digits.substr(1));
  return mantissa + ExponentSuffix(number.exponent);
}

// The digits of a whole number in the exact range, as the general form writes them.
std::string ExactWholeText(double x) {
  char buffer[24];
  buffer[0] = x < 0 ? '-' : ' ';
  const auto end =
      std::to_chars(buffer + 1, buffer + sizeof buffer, static_cast<std::uint64_t>(std::fabs(x)))
          .ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string GeneralNumberText(double x) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (x == 0) return " 0";
  if (std::fabs(x) < kExactWholeLimit && std::floor(x) == x) return ExactWholeText(x);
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
