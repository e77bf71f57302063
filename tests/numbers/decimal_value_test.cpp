/*
 * Pieces of decimal literals go to DecimalValue, and the result must have the same bits as strtod
 * gives for the same literal joined into one text. Literal holds the pieces and does the joining,
 * so both readers start from the same data. A fixed table covers the edges of the number range and
 * of the two ways of reading, and a seeded random run covers ordinary literals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "numbers/decimal_text.h"
#include "tests/numbers/double_bits.h"

namespace tablaris {
namespace {

struct Literal {
  std::string integer;
  std::string fraction;
  bool negativeExponent;
  std::string exponent;

  // An empty integer part is written as "0", an empty fraction drops the point, and an empty
  // exponent drops its sign too. So {"3", "08", true, "17"} becomes "3.08e-17" and {"", "000",
  // false, ""} becomes "0.000".
  std::string Text() const {
    std::string text = (integer.empty() ? "0" : integer) + (fraction.empty() ? "" : "." + fraction);
    return exponent.empty() ? text : text + (negativeExponent ? "e-" : "e") + exponent;
  }
};

// The correctly rounded reading of the literal by the C library, which also gives infinity
// beyond the range and zero below it.
double ReferenceValue(const Literal& literal) {
  return std::strtod(literal.Text().c_str(), nullptr);
}

void ExpectReadAsTheLibraryReads(const Literal& literal) {
  SCOPED_TRACE(literal.Text());
  const double value =
      DecimalValue({literal.integer, literal.fraction, literal.negativeExponent, literal.exponent});
  EXPECT_EQ(Bits(value), Bits(ReferenceValue(literal)));
}

// The short way (15 digits, a power of ten up to 22) and the long way meet at their edges.
TEST(DecimalValue, ReadsEveryLiteralAsTheCorrectlyRoundedValue) {
  const Literal literals[] = {
      {"0", "", false, ""},
      {"", "000", false, ""},
      {"3", "08", true, "17"},
      {"1", "23", true, "08"},
      {"9", "99", true, "324"},
      {"4", "94", true, "324"},
      {"1", "", false, "22"},
      {"1", "", false, "23"},
      {"1", "", true, "22"},
      {"1", "", true, "23"},
      {"123456789012345", "", false, "7"},
      {"123456789012345", "", true, "22"},
      {"1234567890123456", "", false, ""},
      {"9007199254740993", "", false, ""},
      {"0", "1", false, ""},
      {"", "000000000000001", false, ""},
      {"000000000000000000123", "4500000", false, "0000000003"},
      {"1", "7976931348623157", false, "308"},
      {"2", "", false, "999999999"},
      {"8", "", true, "999999999"},
      {"12", "345", false, "20"},
      {"99999999999999", "9", false, "8"},
  };
  for (const Literal& literal : literals)
    ExpectReadAsTheLibraryReads(literal);
}

TEST(DecimalValue, RandomLiteralsReadAsTheLibraryReads) {
  // The fixed seed makes a failing literal come back on the next run. Braced initialisers are
  // evaluated from left to right, so the draws below also keep their order.
  std::mt19937_64 rng(20261218);
  auto digits = [&](std::size_t most) {
    std::string text(rng() % (most + 1), '0');
    for (char& c : text)
      c = static_cast<char>('0' + rng() % 10);
    return text;
  };
  for (int k = 0; k < 200000; ++k) {
    Literal literal{digits(9), digits(9), rng() % 2 == 0, ""};
    // About a quarter of the literals keep an empty exponent; the others get 0 to 39, on both
    // sides of the limit of 22.
    if (rng() % 4 != 0) literal.exponent = std::to_string(rng() % 40);
    ExpectReadAsTheLibraryReads(literal);
    // Stopping at the first failing literal avoids up to 200,000 similar messages.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace tablaris
