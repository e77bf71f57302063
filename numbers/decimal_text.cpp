#include "numbers/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tablaris {
namespace {

constexpr int kShownSignificantDigits = 15;
// Exponents beyond this many digits are far outside the double range either way.
constexpr std::size_t kMaxExponentDigits = 6;
constexpr std::string_view kHugeExponent = "999999";

void DropTrailingZeros(DecimalDigits& number) {
  while (!number.digits.empty() && number.digits.back() == '0')
    number.digits.pop_back();
  if (number.digits.empty()) number.exponent = 0;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

int ExponentValue(const DecimalLiteral& literal) {
  const std::string_view digits = WithoutLeadingZeros(literal.exponentDigits);
  int value = 0;
  if (digits.size() > kMaxExponentDigits) {
    value = 1000000;
  } else if (!digits.empty()) {
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
  }
  return literal.negativeExponent ? -value : value;
}

// The power of ten just above the literal's leading digit; decides overflow or underflow
// when the value is out of the double range.
long DecimalOrder(const DecimalLiteral& literal) {
  const std::string_view integer = WithoutLeadingZeros(literal.integerDigits);
  long order = 0;
  if (!integer.empty()) {
    order = static_cast<long>(integer.size());
  } else {
    const auto first = literal.fractionDigits.find_first_not_of('0');
    order = first == std::string_view::npos ? 0 : -static_cast<long>(first);
  }
  return order + ExponentValue(literal);
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude) {
  DecimalDigits number;
  if (magnitude == 0) return number;
  // "d.dddddddddddddde±x": one digit, the point, 14 digits, the exponent.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kShownSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto e = text.find('e');
  number.digits.push_back(text[0]);
  number.digits.append(text.substr(2, e - 2));
  const char* exponentStart = text.data() + e + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, text.data() + text.size(), number.exponent);
  DropTrailingZeros(number);
  return number;
}

DecimalDigits RoundAtPlace(DecimalDigits number, int lastPlace) {
  const long keep = static_cast<long>(number.exponent) - lastPlace + 1;
  if (keep >= static_cast<long>(number.digits.size())) return number;
  if (keep < 0) return {};
  const bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
  number.digits.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    auto i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9')
      number.digits[--i] = '0';
    if (i == 0) {
      number.digits.insert(number.digits.begin(), '1');
      ++number.exponent;
    } else {
      ++number.digits[i - 1];
    }
  }
  DropTrailingZeros(number);
  return number;
}

DecimalDigits RoundToSignificant(const DecimalDigits& number, int count) {
  if (number.digits.empty()) return number;
  return RoundAtPlace(number, number.exponent - (count - 1));
}

std::string FixedText(const DecimalDigits& number, bool leadingZero) {
  if (number.digits.empty()) return "0";
  std::string integer;
  std::string fraction;
  if (number.exponent >= 0) {
    const auto integerLength = static_cast<std::size_t>(number.exponent) + 1;
    integer = number.digits.substr(0, integerLength);
    integer.resize(integerLength, '0');
    if (number.digits.size() > integerLength) fraction = number.digits.substr(integerLength);
  } else {
    if (leadingZero) integer = "0";
    fraction.assign(static_cast<std::size_t>(-number.exponent - 1), '0');
    fraction += number.digits;
  }
  return fraction.empty() ? integer : integer + "." + fraction;
}

std::string ExponentSuffix(int exponent) {
  std::string digits = std::to_string(exponent < 0 ? -static_cast<long>(exponent) : exponent);
  if (digits.size() < 2) digits.insert(0, "0");
  return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

std::string NonFiniteText(double x) {
  if (std::isnan(x)) return " NAN";
  return x < 0 ? "-INF" : " INF";
}

double DecimalValue(const DecimalLiteral& literal) {
  std::string text(literal.integerDigits.empty() ? std::string_view("0") : literal.integerDigits);
  if (!literal.fractionDigits.empty()) {
    text += '.';
    text += literal.fractionDigits;
  }
  const std::string_view exponent = WithoutLeadingZeros(literal.exponentDigits);
  if (!exponent.empty()) {
    text += literal.negativeExponent ? "e-" : "e";
    text += exponent.size() > kMaxExponentDigits ? kHugeExponent : exponent;
  }
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return DecimalOrder(literal) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace tablaris
