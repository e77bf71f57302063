// The portable floating conversions that an Emscripten build reads and writes its numbers with,
// held to the standard library's on the same inputs: every text, every value, every error.
#include "numbers/portable_float_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "tests/numbers/double_bits.h"

namespace tablaris {
namespace {

// A value no conversion gives, to see that a failed one leaves the value alone.
const double kUntouched = FromBits(0x7ff4000000000bad);

// One writer's outcome. The text stays empty whenever ec holds an error, so two refusals with the
// same code compare equal.
struct Written {
  std::string text;
  std::errc ec;
};

Written StandardScientific(double value, int precision, std::size_t room) {
  std::vector<char> buffer(room);
  const auto result = std::to_chars(buffer.data(), buffer.data() + room, value,
                                    std::chars_format::scientific, precision);
  // After an error the characters in the range are unspecified, so they are dropped rather than
  // compared.
  if (result.ec != std::errc()) return {"", result.ec};
  return {std::string(buffer.data(), result.ptr), result.ec};
}

// Mirrors StandardScientific step for step, down to the empty text on error; change both together
// or the comparison is no longer like for like.
Written PortableScientific(double value, int precision, std::size_t room) {
  std::vector<char> buffer(room);
  const auto result =
      portable::ScientificChars(buffer.data(), buffer.data() + room, value, precision);
  if (result.ec != std::errc()) return {"", result.ec};
  return {std::string(buffer.data(), result.ptr), result.ec};
}

// The default room never runs out here: the longest text, at precision 30, takes a sign, a digit,
// the point, 30 digits and an exponent such as e-324, 38 characters in all.
void ExpectWrittenAlike(double value, int precision, std::size_t room = 64) {
  SCOPED_TRACE(testing::Message() << std::hexfloat << value << " precision " << precision
                                  << " room " << room);
  const Written standard = StandardScientific(value, precision, room);
  const Written portable = PortableScientific(value, precision, room);
  EXPECT_EQ(portable.text, standard.text);
  EXPECT_EQ(portable.ec, standard.ec);
}

struct Read {
  std::ptrdiff_t length;
  std::errc ec;
  std::uint64_t bits;
};

void ExpectReadAlike(const std::string& text) {
  SCOPED_TRACE(text);
  // Both values start from the same pattern, so when both readers refuse a text, the bit
  // comparison below also proves that neither wrote anything.
  double standardValue = kUntouched;
  double portableValue = kUntouched;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto standard = std::from_chars(first, last, standardValue);
  const auto portable = portable::DoubleFromChars(first, last, portableValue);
  // Offsets from the start show where each reader stopped: 2 for "12abc", 1 for "1e+", 0 for a
  // text refused outright.
  EXPECT_EQ(portable.ptr - first, standard.ptr - first);
  EXPECT_EQ(portable.ec, standard.ec);
  // Bits tell -0.0 from 0.0 and can match a NaN with itself, neither of which == on doubles does.
  EXPECT_EQ(Bits(portableValue), Bits(standardValue));
}

// The edges of the double range, halves of the last digit, powers of ten and two.
const double kEdgeValues[] = {
    0.0,
    -0.0,
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::epsilon(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    1.0,
    0.1,
    1.0 / 3,
    2.0 / 3,
    0.5e-14,
    1.000000000000005,
    9.999999999999995,
    9.9999999999999995e22,
    123456789012345.5,
    1e15,
    1e22,
    1e23,
    1e-12,
    1e300,
    5e-324,
    2.2250738585072009e-308,
    0x1p53,
    0x1p-1074,
    0x1.fffffffffffffp-1,
};

TEST(PortableFloatChars, WritesWhatTheStandardLibraryWrites) {
  for (const double value : kEdgeValues) {
    // Precision counts digits after the point, so 0 writes no point at all, 16 gives the 17
    // significant digits that identify any double, and 30 asks for exact digits well beyond them.
    for (const int precision : {0, 1, 6, 14, 16, 17, 30}) {
      ExpectWrittenAlike(value, precision);
    }
  }
  std::mt19937_64 random(20261219);
  for (int i = 0; i < 100000; ++i) {
    // Raw bits spread the values over all exponents, subnormals and infinities included.
    const double value = FromBits(random());
    if (value != value) continue;  // NaN's sign and payload are written differently by each
    ExpectWrittenAlike(value, 14);
    // One bad value is enough; going on could print thousands of alike failures. A failure in the
    // edge values above also ends this loop early.
    if (HasFailure()) return;
  }
}

TEST(PortableFloatChars, RefusesARoomTooSmallAsTheStandardLibraryDoes) {
  // "1.23456789012345e+05" is 20 characters.
  for (const std::size_t room : {0, 1, 19, 20, 21}) {
    ExpectWrittenAlike(123456.789012345, 14, room);
  }
}

// The table mixes full reads, partial ones ("0x10" stops after the 0), refusals ("+1", since
// from_chars takes no plus sign) and ties such as 9007199254740993, which is 2^53 + 1 and rounds
// to the even neighbour.
TEST(PortableFloatChars, ReadsWhatTheStandardLibraryReads) {
  const char* const texts[] = {
      "0",
      "0.0",
      "-0",
      "000.000e99999",
      "1",
      "1.5",
      "-2.25",
      "0.1",
      "1e22",
      "1e23",
      "4.9e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "2e-324",
      "1e-400",
      "-1e-400",
      "0.0000e-400",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "1.8e308",
      "-1.8e308",
      "1e999999",
      "inf",
      "-infinity",
      "nan",
      "",
      "-",
      "e5",
      ".",
      ".5",
      "5.",
      "1e",
      "1e+",
      "1e+5",
      "+1",
      " 1",
      "12abc",
      "1.2.3",
      "0x10",
      "9007199254740993",
      "123456789012345678901234567890e-10",
  };
  for (const char* text : texts) {
    ExpectReadAlike(text);
  }
  std::mt19937_64 random(19122026);
  std::uniform_int_distribution<int> digitCount(1, 25);
  std::uniform_int_distribution<int> digit(0, 9);
  // Reaches past both ends of the double range, so some texts overflow and others underflow.
  std::uniform_int_distribution<int> exponent(-360, 340);
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    const int digits = digitCount(random);
    for (int k = 0; k < digits; ++k) {
      text += static_cast<char>('0' + digit(random));
      // The point follows the first digit, and only when more digits come: "7e12", but "7.05e-3".
      if (k == 0 && digits > 1) text += '.';
    }
    text += "e" + std::to_string(exponent(random));
    ExpectReadAlike(text);
    // The shortest text of a random double reads back to it.
    char shortest[32];
    // Without a precision to_chars writes the shortest text that identifies the value, at most 24
    // characters for a double. Random bits may also be an infinity or a NaN, so words get read
    // here too.
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, FromBits(random())).ptr;
    ExpectReadAlike(std::string(shortest, end));
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace tablaris
