/*
 * Expression texts go through EvaluateText and hand-built postfix lists go straight to
 * EvaluateExpression, so the evaluator is tested both behind the parser and without its
 * guarantees. Results are compared exactly where small values snap to zero or an end point is
 * fixed, and within 1e-15 where an arctangent or tangent is rounded. Failures must leave the
 * caller's result as it was, except for the empty list, which sets it to 0.
 */
#include "numbers/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tablaris {
namespace {

const double kPi = 4 * std::atan(1.0);

struct ValueCase {
  const char* text;
  double value;
};

// Exact where the evaluator promises exactness (zero snaps, ASN/ACS ends, LOG and LN).
TEST(ExpressionEvaluator, ValuesAreExactWhereThresholdsApply) {
  // Plain double arithmetic would miss several rows: the sine of the double nearest pi is about
  // 1.2E-16, and the root of 1E-16 is 1E-8, so the latter needs its operand snapped to zero before
  // the root is taken. INT rounds down, not toward zero: -2.7 gives -3.
  const ValueCase cases[] = {
      {"1/(1E-10)", 1e10},
      {"0^2", 0},
      {"(-2)^3", -8},
      {"(-2)^-1", -0.5},
      {"sin(pi)", 0},
      {"cos(pi/2)", 0},
      {"tan(pi)", 0},
      {"sqrt(4)", 2},
      {"sqr(4)", 16},
      {"sqrt(1E-16)", 0},
      {"log(100)", 2},
      {"ln(e)", 1},
      {"asn(1)", 2 * std::atan(1.0)},
      {"asn(-1)", -2 * std::atan(1.0)},
      {"acs(-1)", 4 * std::atan(1.0)},
      {"acs(1)", 0},
      {"int(2.7)", 2},
      {"int(-2.7)", -3},
      {"int(-2.5)", -3},
      {"sgn(-0.5)", -1},
      {"sgn(1E-16)", 0},
      {"sgn(3)", 1},
      {"abs(-3)", 3},
      {"exp(0)", 1},
      {"atn(0)", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -1;
    ASSERT_TRUE(EvaluateText(c.text, value));
    EXPECT_EQ(value, c.value);
  }
}

TEST(ExpressionEvaluator, InnerArcsAreComputedByArctangent) {
  double value = 0;
  ASSERT_TRUE(EvaluateText("asn(0.5)", value));
  EXPECT_NEAR(value, kPi / 6, 1e-15);
  ASSERT_TRUE(EvaluateText("acs(0.5)", value));
  EXPECT_NEAR(value, kPi / 3, 1e-15);
  ASSERT_TRUE(EvaluateText("tan(pi/4)", value));
  EXPECT_NEAR(value, 1, 1e-15);
}

TEST(ExpressionEvaluator, TextsWithoutValueFail) {
  // Some rows sit just past a threshold: 1/(1E-11) fails while 1/(1E-10) has a value. The tangent
  // of pi/2 would be a large finite double, so it has to be refused explicitly. The last rows
  // overflow in a power, function, product or difference.
  const char* cases[] = {
      "1/0",       "1/(1E-11)",  "1/(2-2)",     "1/(-4E-11)",   "0^0",          "(-8)^(1/3)",
      "0^-1",      "tan(pi/2)",  "tan(-pi/2)",  "sqrt(-1)",     "sqrt(-1E-16)", "log(0)",
      "log(-1)",   "ln(-1)",     "ln(0)",       "asn(1.0001)",  "acs(-1.0001)", "10^400",
      "EXP(1000)", "SQR(1E200)", "1E300*1E300", "-1E308-1E308", "(-10)^401",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    double value = 42;
    EXPECT_FALSE(EvaluateText(text, value));
    EXPECT_EQ(value, 42) << "a failed evaluation leaves the result as it was";
  }
}

TEST(ExpressionEvaluator, EmptyListFailsWithResultZero) {
  double result = 42;
  EXPECT_EQ(EvaluateExpression({}, result), kEvaluateNoValue);
  EXPECT_EQ(result, 0);
}

TEST(ExpressionEvaluator, ListsNotFromTheReaderFailInsteadOfOverrunning) {
  // In the second list the sine takes the 1 and puts one value back, so the addition finds one
  // operand where it needs two.
  const std::vector<std::vector<PostfixEntry>> lists = {
      {{kCodeAdd, 0}},                                   // operator without operands
      {{kCodeNumber, 1}, {kCodeSin, 0}, {kCodeAdd, 0}},  // one operand short
      {{kCodeNumber, 1}, {kCodeNumber, 2}},              // two values left
      {{kCodeNumber, 1}, {99, 0}},                       // unknown code
      {{kCodeNumber, HUGE_VAL}},                         // non-finite operand
      std::vector<PostfixEntry>(60, {kCodeNumber, 1}),   // deeper than the value stack
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    double result = 7;
    EXPECT_EQ(EvaluateExpression(lists[i], result), kEvaluateNoValue);
    EXPECT_EQ(result, 7);
  }
}

}  // namespace
}  // namespace tablaris
