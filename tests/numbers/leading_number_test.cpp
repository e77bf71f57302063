/*
 * Two readers of the same number syntax are compared with expected values. LeadingNumber takes the
 * longest prefix that is a number and gives 0 when there is none, while WholeLeadingNumber gives
 * no value unless the reading uses up the whole text. Overflow is reported as an infinity, which
 * callers must test for themselves.
 */
#include "numbers/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tablaris {
namespace {

TEST(LeadingNumber, ReadsTheLongestNumberPrefix) {
  // Blanks, tabs and line ends inside a number are skipped, so "1 2 3" is 123. An unfinished
  // exponent is dropped, and "&O19" stops before the 9, which is no octal digit.
  const std::pair<const char*, double> cases[] = {
      {" 3", 3},      {"-1.5", -1.5}, {"1/2", 1},        {"abc", 0},       {"", 0},
      {"   ", 0},     {"+7", 7},      {" .5", 0.5},      {"-.25", -0.25},  {"5.", 5},
      {"1.2.3", 1.2}, {"1,5", 1},     {"1 2 3", 123},    {"\t4\n2", 42},   {"- 3", -3},
      {"1E3", 1000},  {"1e3", 1000},  {"2.5D-2", 0.025}, {" 1E-05", 1e-5}, {" 1.5E+20", 1.5e20},
      {"1E", 1},      {"1E+", 1},     {"1Ex", 1},        {"-", 0},         {".", 0},
      {"&H1F", 31},   {"&hff", 255},  {"&O17", 15},      {"&O19", 1},      {"&H", 0},
      {"&X12", 0},    {"1E-400", 0},  {"12abc", 12},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LeadingNumber(text), value);
  }
}

TEST(LeadingNumber, AWholeNumberIsOneTheReadingTakesEntirely) {
  // "1E" reads as 1 above but has no value here, because its E is left over.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {" 3 ", 3},
      {"+3", 3},
      {"3.", 3},
      {"1E1", 10},
      {"&H10", 16},
      {"&o7", 7},
      {"-2.5", -2.5},
      {"\t4\n", 4},
      {"1,5", std::nullopt},
      {"3abc", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {"+", std::nullopt},
      {"1E", std::nullopt},
      {"&H", std::nullopt},
      {"&H1G", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(WholeLeadingNumber(text), value);
  }
}

TEST(LeadingNumber, OverflowGivesAnInfinityForTheCallerToRefuse) {
  EXPECT_EQ(LeadingNumber("1E999"), HUGE_VAL);
  EXPECT_EQ(LeadingNumber("-1E999"), -HUGE_VAL);
  EXPECT_EQ(LeadingNumber("1" + std::string(400, '0')), HUGE_VAL);
  // The 1 is the 401st decimal, so the value is 10^(500-401) = 1e99: a large exponent alone does
  // not mean overflow.
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1E500"), 1e99);
}

}  // namespace
}  // namespace tablaris
