// Texts a learner can type, and values a computation can produce, that must never crash,
// hang or overrun: each gives a value or an error number, or some text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numbers/expression_evaluator.h"
#include "numbers/general_number_text.h"
#include "numbers/leading_number.h"
#include "numbers/number_text.h"
#include "numbers/utf8.h"

namespace tablaris {
namespace {

// The text is a std::string because it carries its own length: the row with a NUL byte reaches the
// parser with all three bytes, where a C string would end after "1".
struct BadText {
  const char* name;
  std::string text;
  int error;
};

TEST(BadInput, EveryTextGivesAValueOrAnErrorNumber) {
  const BadText cases[] = {
      {"literal beyond the doubles", "1E309", kErrorMalformedNumber},
      {"long literal beyond the doubles", "9" + std::string(400, '9'), kErrorMalformedNumber},
      {"huge exponent", "1E99999999999999999999", kErrorMalformedNumber},
      {"10,000 opening parentheses", std::string(10000, '('), kErrorTooLong},
      {"10,000 parentheses around a number",
       std::string(10000, '(') + "1" + std::string(10000, ')'), kErrorTooLong},
      {"41 pending negations", std::string(41, '-') + "1", kErrorTooLong},
      {"100,000 characters of sum",
       [] {
         // Two characters are added at a time to a single "1", so the loop ends at 100,001
         // characters: 50,001 literals and 50,000 additions, far more than the code list holds.
         std::string s = "1";
         while (s.size() < 100000)
           s += "+1";
         return s;
       }(),
       kErrorTooLong},
      {"100,000 blanks", std::string(100000, ' '), kParseOk},
      {"100,000-digit literal", std::string(100000, '1'), kErrorMalformedNumber},
      {"stray continuation byte", "\x80", kErrorUnrecognised},
      {"cut-short sequence", "2\xC3", kErrorUnrecognised},
      {"overlong encoding of a digit", "\xC0\xB1", kErrorUnrecognised},
      {"encoded surrogate", "\xED\xA0\x80", kErrorUnrecognised},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", kErrorUnrecognised},
      {"a-tilde in Windows-1252", "2\xE3", kErrorUnrecognised},
      {"a-tilde in UTF-8", "2\xC3\xA3", kParseOk},
      {"NUL byte", std::string{'1', '\0', '2'}, kErrorUnrecognised},
      {"letter after a number", "3x", kErrorUnrecognised},
  };
  // A refused text is checked for its error number alone. An accepted one is also evaluated, and
  // the returned status is left unread on purpose: the blank text parses to an empty list, whose
  // evaluation fails but still sets a finite 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult parsed = ParseExpression(c.text);
    EXPECT_EQ(parsed.error, c.error);
    if (parsed.error == kParseOk) {
      double value = 0;
      EvaluateExpression(parsed.entries, value);
      EXPECT_TRUE(std::isfinite(value));
    }
  }
}

TEST(BadInput, InvalidUtf8DecodesByteForByte) {
  // The literal is split before "b" because b is a hexadecimal digit and would otherwise join the
  // escape \xE3. The six bytes give five characters: \xFF and the cut-short \xE3 become one
  // replacement each, \xC3\xA3 becomes U+00E3, and "b" is not swallowed by the sequence before it.
  const std::u32string decoded = DecodeUtf8(
      "a\xFF\xC3\xA3\xE3"
      "b");
  EXPECT_EQ(decoded,
            (std::u32string{U'a', kReplacementCharacter, 0xE3, kReplacementCharacter, U'b'}));
}

TEST(BadInput, EveryConversionEndsOnExtremeValues) {
  const double extremes[] = {
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::epsilon(),
      9007199254740993.0,
      1e-7,
      -1e-7 * (1 + 1e-15),
      -0.0,
  };
  for (double x : extremes) {
    SCOPED_TRACE(x);
    for (Bool16 mode : {kFalse, kTrue}) {
      // Each mode starts from a fresh copy, since fraction mode may replace the value by what its
      // text reads back as.
      double value = x;
      std::string text;
      strSoortGetal(mode, value, text);
      EXPECT_FALSE(text.empty());
      if (std::isfinite(x)) {
        EXPECT_TRUE(std::isfinite(value)) << text;
      }
    }
    EXPECT_FALSE(FormatDecimal(x).empty());
    EXPECT_FALSE(FormatFraction(x).empty());
    EXPECT_FALSE(FormatScientific(x).empty());
    EXPECT_FALSE(GeneralNumberText(x).empty());
  }
}

TEST(BadInput, NonFiniteValuesHaveATextAndStayAsTheyAre) {
  double x = std::numeric_limits<double>::infinity();
  std::string text;
  strSoortGetal(kTrue, x, text);
  EXPECT_EQ(text, " INF");
  EXPECT_TRUE(std::isinf(x));
  EXPECT_EQ(FormatFraction(-x), "-INF");
  EXPECT_EQ(GeneralNumberText(std::nan("")), " NAN");
}

TEST(BadInput, TheLargestDoubleKeepsItsValueWhenItsTextOverflows) {
  // Its 15-digit text reads back beyond the doubles, so the value cannot be replaced.
  double x = std::numeric_limits<double>::max();
  // The 15-digit text is 1.79769313486232E+308, just above the largest double,
  // 1.7976931348623157E+308. It is also too long to show, so the three-digit scientific form
  // appears instead.
  std::string text;
  strSoortGetal(kTrue, x, text);
  EXPECT_EQ(x, std::numeric_limits<double>::max());
  EXPECT_EQ(text, " 1.80E+308");
}

TEST(BadInput, LeadingNumberReadsLongAndOddTexts) {
  EXPECT_EQ(LeadingNumber(std::string(100000, '1')), HUGE_VAL);
  // A thousand hexadecimal digits F make a 4,000-bit number, while doubles end below 2^1024.
  EXPECT_EQ(LeadingNumber("&H" + std::string(1000, 'F')), HUGE_VAL);
  // The split keeps "12" out of the escape \xFE. Digits after bytes that cannot begin a number are
  // not searched for, so the result is 0.
  EXPECT_EQ(LeadingNumber("\xFF\xFE"
                          "12"),
            0);
  EXPECT_EQ(LeadingNumber(std::string(100000, ' ') + "5"), 5);
}

}  // namespace
}  // namespace tablaris
