#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/expression_evaluator.h"
#include "tests/numbers/double_bits.h"

namespace tablaris {
namespace {

const double kPi = 4 * std::atan(1.0);

std::string Shown(Bool16 mode, double x) {
  std::string text = "unchanged";
  strSoortGetal(mode, x, text);
  return text;
}

struct FormCase {
  const char* name;
  double value;
  const char* decimal;
  const char* fraction;
};

TEST(NumberText, BothModesGiveTheirForms) {
  const FormCase cases[] = {
      {"zero", 0, " 0", " 0"},
      {"five", 5, " 5", " 5"},
      {"three quarters", 0.75, " 0.75", " 3/4"},
      {"minus a third", -1.0 / 3, "-0.333333", "-1/3"},
      {"two and a half", 2.5, " 2.5", " 2+1/2"},
      {"minus two and a half", -2.5, "-2.5", "-2-1/2"},
      {"22/7", 22.0 / 7, " 3.142857", " 3+1/7"},
      {"355/113 (9 characters, kept)", 355.0 / 113, " 3.141593", " 3+16/113"},
      {"pi", kPi, " 3.141593", " pi"},
      {"minus pi", -kPi, "-3.141593", "-pi"},
      {"two pi", 2 * kPi, " 6.283185", " 2pi"},
      {"minus three pi", -3 * kPi, "-9.424778", "-3pi"},
      {"multiplier whole in single precision only", 3 * kPi * (1 + 4e-15), " 9.424778", " 3pi"},
      {"half pi", kPi / 2, " 1.570796", "(1/2)pi"},
      {"minus three quarter pi", -3 * kPi / 4, "-2.356194", "(-3/4)pi"},
      {"five quarter pi", 5 * kPi / 4, " 3.926991", "(1+1/4)pi"},
      {"minus three half pi (multiplier too long)", -3 * kPi / 2, "-4.712389", "-4.712389"},
      {"root of two", std::sqrt(2.0), " 1.414214", " 1.414214"},
      {"123456.789", 123456.789, " 123456.8", " 123456.8"},
      {"999999.97 rounds up", 999999.97, " 1000000", " 1000000"},
      {"1234567 (8 characters, kept)", 1234567, " 1.23E+06", " 1234567"},
      {"123456789 (10 characters, replaced)", 123456789, " 1.23E+08", " 1.23E+08"},
      {"5E-07 (fraction of 10 characters)", 0.0000005, " 5.00E-07", " 5.00E-07"},
      {"1E-08 scientific directly", 1e-8, " 1.00E-08", " 1.00E-08"},
      {"a tenth", 0.1, " 0.1", " 1/10"},
      {"negative whole", -3, "-3", "-3"},
      {"decimals shrink with magnitude", 12.3456789, " 12.34568", " 12.34568"},
      {"four decimals", 123.456789, " 123.4568", " 123.4568"},
      {"three decimals", 1234.56789, " 1234.568", " 1234.568"},
      {"two decimals", 12345.6789, " 12345.68", " 12345.68"},
      {"smallest decimal form", 0.000001, " 0.000001", " 0.000001"},
      {"half rounds away from zero", -100000.25, "-100000.3", "-100000.3"},
      {"whole from 1E+15 in exponent form", 1e15, " 1.00E+15", " 1E+15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(kFalse, c.value), c.decimal);
    EXPECT_EQ(Shown(kTrue, c.value), c.fraction);
  }
}

struct ReplacementCase {
  const char* name;
  double value;
  double replaced;
};

TEST(NumberText, FractionModeReplacesTheValueByItsText) {
  const ReplacementCase cases[] = {
      {"a third from 15 digits", 0.333333333333333, 1.0 / 3},
      {"a fraction that nearly is", 0.7500000000000001, 0.75},
      {"pi forms keep the value", kPi / 2 + 1e-15, kPi / 2 + 1e-15},
      {"tiny values take their scientific text", 1.234567e-8, 1.23e-8},
      {"long fraction keeps its exact value", 0.0000005, 1.0 / 2000000},
      {"whole numbers from 1E+15 keep 15 digits", 1234567890123456789.0, 1.23456789012346e18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double x = c.value;
    std::string text;
    strSoortGetal(kTrue, x, text);
    EXPECT_EQ(x, c.replaced) << "shown as «" << text << "»";
  }
}

// A value whose binary form lies just below a half of its last place is a half in its 15
// digits, and rounds away from zero as they do.
TEST(NumberText, DecimalTextsRoundAsTheirFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {0.1234565, " 0.123457"}, {-0.0000015, "-0.000002"},
      {99999.995, " 100000"},   {9.9999996, " 10"},
      {-2.5, "-2.5"},           {123.40005, " 123.4001"},
      {0.0100001, " 0.01"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Shown(kFalse, value), text);
  }
}

TEST(NumberText, DecimalModeNeverChangesTheValue) {
  double x = 1.0 / 3;
  std::string text;
  strSoortGetal(kFalse, x, text);
  EXPECT_EQ(x, 1.0 / 3);
  EXPECT_EQ(text, " 0.333333");
}

TEST(NumberText, AFlagThatIsNeitherTrueNorFalseChangesNothing) {
  for (Bool16 flag : {Bool16{1}, Bool16{2}, Bool16{-2}}) {
    double x = 0.75;
    std::string text = "keep";
    strSoortGetal(flag, x, text);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(x, 0.75);
  }
}

TEST(NumberText, ScientificFormRoundsTheMantissa) {
  const std::pair<double, const char*> cases[] = {
      {1234567, " 1.23E+06"},  {-0.0000005, "-5.00E-07"}, {9.996e-7, " 1.00E-06"},
      {1.235e10, " 1.24E+10"}, {1e-300, " 1.00E-300"},    {1e300, " 1.00E+300"},
      {0, " 0.00E+00"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatScientific(value), text);
  }
}

TEST(NumberText, FractionFormsWithoutTheDisplaySwitch) {
  const std::pair<double, const char*> cases[] = {
      {0.5, " 1/2"},           {-0.5, "-1/2"},       {3.0000000000001, " 3"},
      {2.9999999999999, " 3"}, {1e20, " 1E+20"},     {1.5e20, " 1.5E+20"},
      {-7.25, "-7-1/4"},       {0.0001, " 1/10000"}, {1.0 / 3 + 100, " 100+1/3"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatFraction(value), text);
  }
}

// Every fraction text is an expression of the cells, read back close to the value (to three
// digits for the scientific form of tiny values).
TEST(NumberText, FractionTextsReadBack) {
  for (double x = 1.1e-7; x < 1e17; x *= 1.93) {
    for (double v : {x, -x, x * kPi, 1 / x}) {
      const std::string text = FormatFraction(v);
      SCOPED_TRACE(text);
      double back = 0;
      ASSERT_TRUE(EvaluateText(text, back));
      EXPECT_NEAR(back, v, std::fabs(v) * (std::fabs(v) > 1e-7 ? 1e-12 : 5e-3));
    }
  }
}

TEST(NumberText, DecimalTextsUseThePointAndFitTenCharacters) {
  for (double x = 1e-7; x < 1e9; x *= 1.37) {
    for (double v : {x, -x}) {
      const std::string text = FormatDecimal(v);
      SCOPED_TRACE(text);
      EXPECT_LE(text.size(), 10u);
      EXPECT_EQ(text.find(','), std::string::npos);
      EXPECT_NE(text.back(), '.');
      EXPECT_TRUE(text[0] == ' ' || text[0] == '-');
    }
  }
}

// Values of every kind a tableau holds: fractions and their multiples of pi, near-whole values,
// rounding noise, values around the limits of the forms and random magnitudes.
std::vector<double> ValuesOfEveryKind() {
  std::vector<double> values = {0.0,
                                -0.0,
                                1e15,
                                1e15 - 1,
                                -1e15,
                                9.99999999999999e14,
                                1e-7,
                                -1e-7,
                                1.0000001e-7,
                                4.9e-324,
                                1e-17,
                                -3e-16,
                                1e300,
                                0.5,
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max()};
  for (int q = 1; q <= 40; ++q) {
    for (int p = -90; p <= 90; p += 7) {
      const double v = static_cast<double>(p) / q;
      for (double w : {v, v * kPi, v + 1e-14, v * 1000003, std::nextafter(v, 1e9)})
        values.push_back(w);
    }
  }
  std::mt19937_64 rng(15);
  for (int k = 0; k < 3000; ++k) {
    const double mantissa = static_cast<double>(rng() % 2000001) / 1000000 - 1;
    values.push_back(mantissa * std::pow(10.0, static_cast<int>(rng() % 40) - 20));
  }
  return values;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// The best approximation of 0 < f < 1 to within q·eps, by brackets moved from 0/1 and 1/1:
// the search of the fraction texts as it is written down, step by step from the start.
std::string ReferenceFractionText(double whole, double f, double eps) {
  constexpr double kStepFactor = 1.000000001;
  double p1 = 0, q1 = 1, p2 = 1, q2 = 1;
  for (;;) {
    const double k1 = std::floor(((q1 * f - p1) * kStepFactor) / (p2 - q2 * f));
    p1 += k1 * p2;
    q1 += k1 * q2;
    if (q1 * eps >= q1 * f - p1) break;
    const double k2 = std::floor(((q2 * f - p2) * kStepFactor) / (p1 - q1 * f));
    p2 += k2 * p1;
    q2 += k2 * q1;
    if (q2 * eps >= p2 - q2 * f) {
      p1 = p2;
      q1 = q2;
      break;
    }
  }
  auto digits = [](double n) { return std::to_string(static_cast<long long>(n)); };
  return " " + (whole != 0 ? digits(whole) + "+" : "") + digits(p1) + "/" + digits(q1);
}

// Fractional parts at the edges and the middle of many small intervals of [0, 1), and at and
// about the fractions of small denominators, after whole parts whose tolerance lets the search
// run long or ends it early: the fraction text is the one the step-by-step search finds.
TEST(NumberText, FractionTextsAreTheBestApproximationsFoundStepByStep) {
  constexpr int kIntervals = 16384;
  std::vector<double> fractions;
  for (int cell = 1; cell < kIntervals; ++cell) {
    const double edge = static_cast<double>(cell) / kIntervals;
    for (double f :
         {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1.0), (cell + 0.5) / kIntervals})
      fractions.push_back(f);
  }
  for (int q = 2; q <= 200; ++q) {
    for (int p = 1; p < q; ++p) {
      const double f = static_cast<double>(p) / q;
      for (double offset : {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-5, -1e-5})
        fractions.push_back(f + offset);
    }
  }
  for (double whole : {0.0, 3.0, 12345.0, 9999999.0, 99999999.0, 1e10, 1e12}) {
    for (double f : fractions) {
      const double x = whole + f;
      const double eps = x * (x <= 1e-4 ? 1e-14 : 1e-13);
      const double fraction = x - whole;
      if (fraction <= eps || 1 - fraction <= eps) continue;  // a whole number
      ASSERT_EQ(FormatFraction(x), ReferenceFractionText(whole, fraction, eps)) << Bits(x);
    }
  }
}

// The fraction-mode text of a value is its pi form when the multiplier's fraction text is short,
// else its fraction text read back into the value, or the decimal form of the value read back
// when the fraction text is too long. The texts are remembered; a remembered result is the
// same to the bit, and so is each further rebuild of a value that a rebuild left.
TEST(NumberText, FractionModeIsTheFractionTextReadBack) {
  for (double start : ValuesOfEveryKind()) {
    double x = start;
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
      SCOPED_TRACE(std::to_string(Bits(x)) + " rebuild " + std::to_string(rebuild));
      const std::string multiplier = FormatFraction(x / kPi);
      const bool pi = multiplier != " 0" && Trimmed(multiplier).size() < 6;
      std::string text = FormatFraction(x);
      double value = x;
      if (!pi) {
        // Near the top of the range the text reads back beyond it, and the value stays.
        EvaluateText(text, value);
        if (text.size() > 9) text = FormatDecimal(value);
      }
      for (int call = 0; call < 2; ++call) {
        double shown = x;
        std::string got;
        strSoortGetal(kTrue, shown, got);
        if (pi) {
          EXPECT_EQ(got.substr(got.size() - 2), "pi");
        } else {
          EXPECT_EQ(got, text);
        }
        EXPECT_EQ(Bits(shown), Bits(value));
      }
      x = value;
    }
  }
}

// Every fraction short enough for the multiplier of a multiple of pi ("7/9", "12/35", "1/999",
// "-3/80", "4+5/7"), whole numbers about the longest short one, and those from 1E+15 on, where
// "3E+15" is short: each exactly and moved to just inside and just outside the tolerance of the
// fraction search. The value shows as a multiple of pi exactly when its multiplier's fraction
// text is short.
TEST(NumberText, EveryShortMultiplierOfPiShowsAsAMultipleOfPi) {
  std::vector<double> multipliers = {1,      7,      10,   99999, 100000,     -1,
                                     -9999,  -10000, 1e15, 3e15,  3e15 + 0.5, 4e15,
                                     0x1p52, 0x1p53, 1e16, -2e16, 1e20};
  for (int q = 2; q < 1000; ++q) {
    for (int p = 1; p < q && p < (q < 100 ? 100 : 10); ++p) {
      const double fraction = static_cast<double>(p) / q;
      multipliers.push_back(fraction);
      multipliers.push_back(-fraction);
      for (int whole = 1; q < 10 && whole < 10; ++whole)
        multipliers.push_back(whole + fraction);
    }
  }
  int piForms = 0;
  int otherForms = 0;
  for (double multiplier : multipliers) {
    for (double scale : {1.0, 1 + 5e-14, 1 - 5e-14, 1 + 3e-13, 1 - 3e-13}) {
      const double x = multiplier * scale * kPi;
      const std::string text = FormatFraction(x / kPi);
      const bool pi = text != " 0" && Trimmed(text).size() < 6;
      const std::string shown = Shown(kTrue, x);
      const bool shownAsPi = shown.size() > 2 && shown.compare(shown.size() - 2, 2, "pi") == 0;
      EXPECT_EQ(shownAsPi, pi) << Bits(x) << " shows as " << shown;
      ++(pi ? piForms : otherForms);
    }
  }
  // Both sides of the tolerance are met, many times over.
  EXPECT_GT(piForms, 10000);
  EXPECT_GT(otherForms, 10000);
}

TEST(NumberText, ForgottenTextsAreTheSame) {
  for (double start : {1.0 / 3, -2.5, kPi / 2, 1e-9, 123456789.0}) {
    for (Bool16 mode : {kFalse, kTrue}) {
      double first = start;
      std::string firstText;
      strSoortGetal(mode, first, firstText);
      ForgetShownTexts();
      double again = start;
      std::string againText;
      strSoortGetal(mode, again, againText);
      EXPECT_EQ(againText, firstText);
      EXPECT_EQ(Bits(again), Bits(first));
    }
  }
}

}  // namespace
}  // namespace tablaris
