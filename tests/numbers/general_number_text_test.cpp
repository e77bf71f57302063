/*
 * Numbers are turned into text with up to 15 significant digits, where a blank or a minus sign
 * takes the first position, and the texts are compared character by character. The variants for
 * whole numbers and for ints are checked for their own handling of that position. A last test
 * sends values through LeadingNumber to show that writer and reader agree.
 */
#include "numbers/general_number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/leading_number.h"

namespace tablaris {
namespace {

TEST(GeneralNumberText, WritesTheNumberLineForms) {
  // The form is chosen after rounding to 15 digits: 999999999999999.9 rounds up to 1E+15 and so
  // takes the exponent form. Negative zero gets the blank, not a minus.
  const std::pair<double, const char*> cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {5, " 5"},
      {-3, "-3"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {100, " 100"},
      {123456789012345, " 123456789012345"},
      {999999999999999.9, " 1E+15"},
      {1e15, " 1E+15"},
      {1.5e20, " 1.5E+20"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {-1.25e-7, "-1.25E-07"},
      {1e100, " 1E+100"},
      {12.5, " 12.5"},
      {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(GeneralNumberText(value), text);
  }
}

TEST(GeneralNumberText, WholeNumberTextHasNoBlank) {
  EXPECT_EQ(WholeNumberText(7), "7");
  EXPECT_EQ(WholeNumberText(-7), "-7");
  EXPECT_EQ(WholeNumberText(1e15), "1E+15");
}

TEST(GeneralNumberText, BlankedNumberKeepsTheSignPosition) {
  // The smallest int is included because its negation does not fit in an int.
  const std::pair<int, const char*> cases[] = {
      {7, " 7"},
      {0, " 0"},
      {-2, "-2"},
      {1000, " 1000"},
      {std::numeric_limits<int>::max(), " 2147483647"},
      {std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const auto& [n, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(BlankedNumber(n), text);
  }
}

// A value goes through a file as its text and comes back to 15 significant digits.
TEST(GeneralNumberText, ReadsBackToFifteenDigits) {
  for (double x : {1.0 / 3, -2.0 / 7, 1e-9 / 3, 12345.678901234567, 6.02214076e23, 0.1}) {
    const double back = LeadingNumber(GeneralNumberText(x));
    // Rounding to 15 digits moves a value by at most 5e-15 of its size, so 1e-14 leaves room for
    // the reading.
    EXPECT_NEAR(back, x, std::fabs(x) * 1e-14) << GeneralNumberText(x);
  }
}

}  // namespace
}  // namespace tablaris
