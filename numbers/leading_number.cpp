/*
 * Turns the start of a text into a double in two stages. Ignored characters are first dropped into
 * a copy, so "1 2" reads as 12; then the first two characters of that copy choose between the
 * radix reader and the decimal one. Both report the value with the length taken and whether a
 * digit was seen, which is how a caller can refuse leftovers.
 */
#include "numbers/leading_number.h"

#include <string>

#include "numbers/decimal_text.h"

namespace tablaris {
namespace {

bool IsIgnored(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char Upper(char c) {
  // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string WithoutIgnored(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (!IsIgnored(c)) kept.push_back(c);
  }
  return kept;
}

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos]))
    ++pos;
  return text.substr(start, pos - start);
}

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Above both bases, so a non-digit ends the loop in RadixPrefix by the same test as an "8" in
  // octal.
  return 99;
}

// What the reading took from the start of a text: the value, how many characters, and
// whether any of them was a digit.
struct Prefix {
  double value = 0;
  std::size_t length = 0;
  bool hasDigits = false;
};

// "&H1F", "&O17": the digits after the prefix in the given base.
Prefix RadixPrefix(std::string_view text, int base) {
  constexpr std::size_t kPrefixLength = 2;
  Prefix prefix{0, kPrefixLength, false};
  for (char c : text.substr(kPrefixLength)) {
    const int digit = DigitValue(Upper(c));
    if (digit >= base) break;
    // "&H1F" gives 1, then 1 * 16 + 15 = 31, with length 4.
    prefix.value = prefix.value * base + digit;
    ++prefix.length;
    prefix.hasDigits = true;
  }
  return prefix;
}

Prefix DecimalPrefix(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  DecimalLiteral literal;
  literal.integerDigits = TakeDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    literal.fractionDigits = TakeDigits(text, pos);
  }
  if (literal.integerDigits.empty() && literal.fractionDigits.empty()) return {};
  if (pos < text.size() && (Upper(text[pos]) == 'E' || Upper(text[pos]) == 'D')) {
    // A separate position, so that an exponent without digits is not taken: "1E+" gives 1 with
    // length 1.
    std::size_t exponentPos = pos + 1;
    bool negativeExponent = false;
    if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
      negativeExponent = text[exponentPos++] == '-';
    }
    const std::string_view digits = TakeDigits(text, exponentPos);
    if (!digits.empty()) {
      literal.negativeExponent = negativeExponent;
      literal.exponentDigits = digits;
      pos = exponentPos;
    }
  }
  const double value = DecimalValue(literal);
  return {negative ? -value : value, pos, true};
}

Prefix ReadPrefix(std::string_view kept) {
  if (kept.size() >= 2 && kept[0] == '&') {
    const char radix = Upper(kept[1]);
    if (radix == 'H') return RadixPrefix(kept, 16);
    if (radix == 'O') return RadixPrefix(kept, 8);
  }
  return DecimalPrefix(kept);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  return ReadPrefix(WithoutIgnored(text)).value;
}

std::optional<double> WholeLeadingNumber(std::string_view text) {
  const std::string kept = WithoutIgnored(text);
  const Prefix prefix = ReadPrefix(kept);
  // The length alone is not enough: a bare "&H" has length 2, its full size, but no digit.
  if (!prefix.hasDigits || prefix.length != kept.size()) return std::nullopt;
  return prefix.value;
}

}  // namespace tablaris
