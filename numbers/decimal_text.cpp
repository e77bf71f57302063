#include "numbers/decimal_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "numbers/float_chars.h"

namespace tablaris {
namespace {

constexpr int kShownSignificantDigits = 15;
// Exponents beyond this many digits are far outside the double range either way.
constexpr std::size_t kMaxExponentDigits = 6;
constexpr std::string_view kHugeExponent = "999999";

void DropTrailingZeros(DecimalDigits& number) {
  while (number.count > 0 && number.digit[number.count - 1] == '0')
    --number.count;
  if (number.count == 0) number.exponent = 0;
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

// The powers of ten that a double holds exactly.
constexpr int kLargestExactPower = 22;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Up to this many digits the significand is a whole number a double holds exactly.
constexpr std::size_t kExactSignificandDigits = 15;

// Appends the digits to a whole number; false when there are more than it holds exactly.
bool AppendDigits(std::string_view digits, std::uint64_t& number, std::size_t& count) {
  for (char c : digits) {
    if (count == 0 && c == '0') continue;
    if (++count > kExactSignificandDigits) return false;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// A literal whose significand and power of ten are both exact doubles: one multiplication or
// division then rounds once, to the value the correctly rounded reading gives.
std::optional<double> ExactlyScaledValue(const DecimalLiteral& literal) {
  std::uint64_t significand = 0;
  std::size_t count = 0;
  if (!AppendDigits(literal.integerDigits, significand, count)) return std::nullopt;
  if (!AppendDigits(literal.fractionDigits, significand, count)) return std::nullopt;
  const int power = ExponentValue(literal) - static_cast<int>(literal.fractionDigits.size());
  if (power < -kLargestExactPower || power > kLargestExactPower) return std::nullopt;
  const auto number = static_cast<double>(significand);
  return power < 0 ? number / kExactPowersOfTen[-power] : number * kExactPowersOfTen[power];
}

// The exact path below: magnitudes in this range, whose digits it finds without a conversion.
constexpr double kSmallestScaled = 1e-12;
constexpr double kLargestScaled = 1e14;
constexpr int kLargestScale = 27;
constexpr std::uint64_t kSmallestShown = 100000000000000;  // 10^14: 15 digits
constexpr std::uint64_t kBeyondShown = 10 * kSmallestShown;
constexpr double kLog10Of2 = 0.30102999566398120;

constexpr std::array<std::uint64_t, kLargestScale + 1> PowersOfFive() {
  std::array<std::uint64_t, kLargestScale + 1> powers{};
  powers[0] = 1;
  for (int k = 1; k <= kLargestScale; ++k)
    powers[k] = powers[k - 1] * 5;
  return powers;
}
constexpr std::array<std::uint64_t, kLargestScale + 1> kPowersOfFive = PowersOfFive();

// a · 10^scale rounded to a whole number, halves to even, as the platform's conversion rounds;
// with a = mantissa · 2^binaryExponent that is mantissa · 5^scale · 2^(binaryExponent + scale),
// exact in 128 bits for these scales. False when the shift falls outside them.
bool ScaledWhole(std::uint64_t mantissa, int binaryExponent, int scale, std::uint64_t& whole,
                 bool& belowHalfway) {
  __extension__ typedef unsigned __int128 Wide;
  const int shift = -(binaryExponent + scale);
  if (scale < 0 || scale > kLargestScale || shift <= 0 || shift >= 128) return false;
  const Wide product = Wide{mantissa} * kPowersOfFive[static_cast<std::size_t>(scale)];
  const Wide rest = product & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  whole = static_cast<std::uint64_t>(product >> shift);
  belowHalfway = rest < half || (rest == half && (whole & 1) == 0);
  return true;
}

// SignificantDigits of a normal magnitude in the scaled range by integer arithmetic: the same
// digits, correctly rounded, without the general conversion.
bool ScaledDigits(double magnitude, DecimalDigits& number) {
  if (!(magnitude >= kSmallestScaled && magnitude < kLargestScaled)) return false;
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  const auto mantissa =
      static_cast<std::uint64_t>(std::ldexp(fraction, std::numeric_limits<double>::digits));
  // 2^(binaryExponent - 1) <= magnitude: its power of ten is this or one more.
  int exponent = static_cast<int>(std::floor((binaryExponent - 1) * kLog10Of2));
  std::uint64_t whole = 0;
  bool belowHalfway = true;
  const int powerOfTwo = binaryExponent - std::numeric_limits<double>::digits;
  if (!ScaledWhole(mantissa, powerOfTwo, kShownSignificantDigits - 1 - exponent, whole,
                   belowHalfway)) {
    return false;
  }
  if (whole >= kBeyondShown) {
    ++exponent;
    if (!ScaledWhole(mantissa, powerOfTwo, kShownSignificantDigits - 1 - exponent, whole,
                     belowHalfway)) {
      return false;
    }
  }
  if (whole < kSmallestShown || whole >= kBeyondShown) return false;
  if (!belowHalfway) ++whole;
  if (whole == kBeyondShown) {
    whole = kSmallestShown;
    ++exponent;
  }
  for (std::size_t k = kShownSignificantDigits; k > 0; --k) {
    number.digit[k - 1] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  number.count = kShownSignificantDigits;
  number.exponent = exponent;
  DropTrailingZeros(number);
  return true;
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude) {
  DecimalDigits number;
  if (ScaledDigits(magnitude, number)) return number;
  if (magnitude == 0) return number;
  // "d.dddddddddddddde±x": one digit, the point, 14 digits, the exponent.
  char buffer[64];
  const auto result =
      ScientificChars(buffer, buffer + sizeof buffer, magnitude, kShownSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto e = text.find('e');
  number.digit[0] = text[0];
  text.copy(number.digit + 1, e - 2, 2);
  number.count = e - 1;
  const char* exponentStart = text.data() + e + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, text.data() + text.size(), number.exponent);
  DropTrailingZeros(number);
  return number;
}

DecimalDigits RoundAtPlace(DecimalDigits number, int lastPlace) {
  const long keep = static_cast<long>(number.exponent) - lastPlace + 1;
  if (keep >= static_cast<long>(number.count)) return number;
  if (keep < 0) return {};
  const bool roundUp = number.digit[keep] >= '5';
  number.count = static_cast<std::size_t>(keep);
  if (roundUp) {
    auto i = number.count;
    while (i > 0 && number.digit[i - 1] == '9')
      number.digit[--i] = '0';
    if (i == 0) {
      std::memmove(number.digit + 1, number.digit, number.count);
      number.digit[0] = '1';
      ++number.count;
      ++number.exponent;
    } else {
      ++number.digit[i - 1];
    }
  }
  DropTrailingZeros(number);
  return number;
}

DecimalDigits RoundToSignificant(const DecimalDigits& number, int count) {
  if (number.count == 0) return number;
  return RoundAtPlace(number, number.exponent - (count - 1));
}

char* WriteFixed(const DecimalDigits& number, bool leadingZero, char* out) {
  if (number.count == 0) {
    *out = '0';
    return out + 1;
  }
  const std::string_view digits = number.digits();
  if (number.exponent >= 0) {
    const auto integerLength = static_cast<std::size_t>(number.exponent) + 1;
    const std::size_t written = digits.copy(out, integerLength);
    out = std::fill_n(out + written, integerLength - written, '0');
    if (digits.size() <= integerLength) return out;
    *out++ = '.';
    return out + digits.copy(out, std::string_view::npos, integerLength);
  }
  if (leadingZero) *out++ = '0';
  *out++ = '.';
  out = std::fill_n(out, -number.exponent - 1, '0');
  return out + digits.copy(out, digits.size());
}

std::string FixedText(const DecimalDigits& number, bool leadingZero) {
  const std::size_t integerLength = number.exponent >= 0 ? number.exponent + 1 : 1;
  const std::size_t fractionLength = number.exponent >= 0 ? 0 : -number.exponent - 1;
  std::string text(integerLength + fractionLength + number.count + 1, '\0');
  text.resize(WriteFixed(number, leadingZero, text.data()) - text.data());
  return text;
}

char* WriteExponentSuffix(int exponent, char* out) {
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const long magnitude = exponent < 0 ? -static_cast<long>(exponent) : exponent;
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + kFixedTextCapacity, magnitude).ptr;
}

std::string ExponentSuffix(int exponent) {
  char buffer[kFixedTextCapacity];
  return std::string(buffer, WriteExponentSuffix(exponent, buffer));
}

std::string NonFiniteText(double x) {
  if (std::isnan(x)) return " NAN";
  return x < 0 ? "-INF" : " INF";
}

double DecimalValue(const DecimalLiteral& literal) {
  if (const std::optional<double> value = ExactlyScaledValue(literal)) return *value;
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
  const auto result = DoubleFromChars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return DecimalOrder(literal) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace tablaris
