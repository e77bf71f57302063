#include "numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/decimal_text.h"
#include "numbers/expression_evaluator.h"
#include "numbers/general_number_text.h"
#include "numbers/math_constants.h"

namespace tablaris {
namespace {

// Fraction texts longer than this fall back to the decimal form.
constexpr std::size_t kLongestFractionText = 9;
// A multiplier text (trimmed) shorter than this is shown as a multiple of pi.
constexpr std::size_t kPiMultiplierLimit = 6;

constexpr int kScientificDigits = 3;
// Up to this magnitude a number is tiny enough for the scientific form in fraction mode.
constexpr double kTinyForFraction = 1e-7;
constexpr double kFineToleranceBelow = 1e-4;
constexpr double kToleranceAtZero = 1e-8;
constexpr double kFineTolerance = 1e-14;
constexpr double kCoarseTolerance = 1e-13;
// Lets a step count reach a value that rounding would otherwise just miss.
constexpr double kStepFactor = 1.000000001;
// The search ends by its tolerance within a few dozen passes; this only bounds a pathology.
constexpr int kMaxApproximationPasses = 200;

struct DecimalsBelow {
  double limit;
  int decimals;
};

// Up to limit, this many decimals; from 1E+06 on and below 1E-06 the scientific form.
constexpr DecimalsBelow kDecimalsByMagnitude[] = {
    {10, 6}, {100, 5}, {1000, 4}, {1e4, 3}, {1e5, 2}, {1e6, 1},
};
constexpr double kSmallestDecimalForm = 1e-6;

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

double FractionTolerance(double x0) {
  const double a = std::fabs(x0);
  if (a == 0) return kToleranceAtZero;
  return a * (a <= kFineToleranceBelow ? kFineTolerance : kCoarseTolerance);
}

struct Fraction {
  double numerator;
  double denominator;
};

// Best approximation of 0 < f < 1 between two bracketing fractions, lower p1/q1 and upper
// p2/q2, to within q·eps.
Fraction BestFraction(double f, double eps) {
  Fraction lower{0, 1};
  Fraction upper{1, 1};
  for (int pass = 0; pass < kMaxApproximationPasses; ++pass) {
    double k = std::floor(((lower.denominator * f - lower.numerator) * kStepFactor) /
                          (upper.numerator - upper.denominator * f));
    if (!std::isfinite(k)) break;
    lower = {lower.numerator + k * upper.numerator, lower.denominator + k * upper.denominator};
    if (lower.denominator * eps >= lower.denominator * f - lower.numerator) return lower;

    k = std::floor(((upper.denominator * f - upper.numerator) * kStepFactor) /
                   (lower.numerator - lower.denominator * f));
    if (!std::isfinite(k)) break;
    upper = {upper.numerator + k * lower.numerator, upper.denominator + k * lower.denominator};
    if (upper.denominator * eps >= upper.numerator - upper.denominator * f) return upper;
  }
  const bool lowerCloser =
      f - lower.numerator / lower.denominator <= upper.numerator / upper.denominator - f;
  return lowerCloser ? lower : upper;
}

// One blank in front unless the text is negative.
std::string WithSignPosition(const std::string& s) {
  std::string text = s.substr(std::min(s.size(), s.find_first_not_of(' ')));
  return text.rfind('-', 0) == 0 ? text : " " + text;
}

bool IsWholeMultiplier(double y) {
  // The multiplier is compared in single precision; beyond its range it is whole anyway.
  if (std::fabs(y) > std::numeric_limits<float>::max()) return std::floor(y) == y;
  const float single = static_cast<float>(y);
  return std::floor(single) == single;
}

std::string PiMultipleText(const std::string& multiplier, double y) {
  if (multiplier == " 1") return " pi";
  if (multiplier == "-1") return "-pi";
  if (IsWholeMultiplier(y)) return multiplier + "pi";
  return "(" + Trim(multiplier) + ")pi";
}

}  // namespace

std::string FormatScientific(double x) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  const DecimalDigits number =
      RoundToSignificant(SignificantDigits(std::fabs(x)), kScientificDigits);
  std::string digits = number.digits;
  digits.resize(kScientificDigits, '0');
  return SignPosition(x) + digits.substr(0, 1) + "." + digits.substr(1) +
         ExponentSuffix(number.exponent);
}

std::string FormatDecimal(double x) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  const double a = std::fabs(x);
  if (a == 0) return " 0";
  if (a < kSmallestDecimalForm) return FormatScientific(x);
  for (const auto& row : kDecimalsByMagnitude) {
    if (a < row.limit) {
      const DecimalDigits rounded = RoundAtPlace(SignificantDigits(a), -row.decimals);
      return SignPosition(x) + FixedText(rounded, true);
    }
  }
  return FormatScientific(x);
}

std::string FormatFraction(double x0) {
  if (!std::isfinite(x0)) return NonFiniteText(x0);
  if (x0 != 0 && std::fabs(x0) <= kTinyForFraction) return FormatScientific(x0);
  const double eps = FractionTolerance(x0);
  const double n0 = std::floor(x0);
  const double n1 = n0 + 1;
  if (x0 - n0 <= eps) return WithSignPosition(WholeNumberText(n0));
  if (n1 - x0 <= eps) return WithSignPosition(WholeNumberText(n1));

  std::string s = x0 < 0 ? "-" : "";
  const double x = std::fabs(x0);
  const double n = std::floor(x);
  if (n != 0) s += WholeNumberText(n) + (x0 > 0 ? "+" : "-");
  const Fraction best = BestFraction(x - n, eps);
  s += WholeNumberText(best.numerator) + "/" + WholeNumberText(best.denominator);
  return WithSignPosition(s);
}

void strSoortGetal(Bool16 blnBRK, double& dblX, std::string& strX) {
  if (blnBRK == kFalse || (blnBRK == kTrue && !std::isfinite(dblX))) {
    strX = FormatDecimal(dblX);
    return;
  }
  if (blnBRK != kTrue) return;

  const double y = dblX / kPi;
  const std::string multiplier = FormatFraction(y);
  if (multiplier != " 0" && Trim(multiplier).size() < kPiMultiplierLimit) {
    strX = PiMultipleText(multiplier, y);
    return;
  }
  strX = FormatFraction(dblX);
  EvaluateText(strX, dblX);
  if (strX.size() > kLongestFractionText) strX = FormatDecimal(dblX);
}

}  // namespace tablaris
