/*
 * Texts are parsed into postfix lists, which are checked in three ways: by the value the evaluator
 * gives them, by the order of their codes, and by their length against fixed limits. ValueOf
 * chains parser and evaluator, while CodesOf looks at the parser alone, so a wrong priority can be
 * told from a wrong calculation. Refused texts are compared by error number, because the reason
 * for a refusal is part of the contract.
 */
#include "numbers/expression_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numbers/expression_evaluator.h"

namespace tablaris {
namespace {

// Both constants are compared with parsed operands for exact equality further down, so computing
// them in another way could break those checks by a last bit.
const double kPi = 4 * std::atan(1.0);
const double kE = std::exp(1.0);

// Neither check stops the function. After a failure it goes on and returns what value holds, at
// first -12345, so the caller's comparison usually fails as well and shows the text in its trace.
double ValueOf(const std::string& text) {
  const ParseResult parsed = ParseExpression(text);
  EXPECT_EQ(parsed.error, kParseOk) << "text «" << text << "»";
  double value = -12345;
  EXPECT_EQ(EvaluateExpression(parsed.entries, value), kEvaluateOk) << "text «" << text << "»";
  return value;
}

struct ValueCase {
  const char* text;
  double value;
};

TEST(ExpressionGrammar, AcceptedTextsHaveTheirValues) {
  // Spelling decides the grouping: "1/2pi" is 1/(2·pi), about 0.159, while "1/2*pi" is (1/2)·pi,
  // about 1.571. In "2EXP(1)" the E begins a function name and not an exponent. "1E-400" lies
  // below the doubles and reads as 0 without an error.
  const ValueCase cases[] = {
      {"12", 12},
      {"0.5", 0.5},
      {".5", 0.5},
      {"5.", 5},
      {"1E3", 1000},
      {"2.5D-2", 0.025},
      {"1E+05", 1e5},
      {"1D2", 100},
      {"--3", 3},
      {"-+3", -3},
      {"+3", 3},
      {"- 3", -3},
      {"1/2pi", 1 / (2 * kPi)},
      {"1/2*pi", kPi / 2},
      {"2^3^2", 64},
      {"-2^2", -4},
      {"2^-2", 0.25},
      {"2^-1", 0.5},
      {"2 pi", 2 * kPi},
      {"2pi", 2 * kPi},
      {"pi e", kPi * kE},
      {"3(1+2)", 9},
      {"(1+2)(3-1)", 6},
      {"2sqrt(4)", 4},
      {"sin (0)", 0},
      {"ln(e)", 1},
      {"PI", kPi},
      {"pI", kPi},
      {"Pi", kPi},
      {"\xC3\xA3", kPi},  // "ã" in UTF-8
      {"2\xC3\xA3", 2 * kPi},
      {"e", kE},
      {"2EXP(1)", 2 * kE},
      {"sin(pi/2)^2", 1},
      {"2 -3", -1},
      {"8-3-2", 3},
      {"8/4/2", 1},
      {"(1+1/2)pi", 1.5 * kPi},
      {"  7  ", 7},
      {"sqrt(9)", 3},
      {"sqr(3)", 9},
      {"SqRt(16)+AbS(-1)", 5},
      {"int(2.7)*sgn(-3)", -2},
      {"cos(0)(2)", 2},
      {"1E-400", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The tolerance is relative for values above 1 and a flat 1e-12 below, so that rows expecting
    // 0 still have some room.
    EXPECT_NEAR(ValueOf(c.text), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
  }
}

TEST(ExpressionGrammar, BlankTextGivesAnEmptyList) {
  for (const char* text : {"", "   "}) {
    const ParseResult parsed = ParseExpression(text);
    EXPECT_EQ(parsed.error, kParseOk);
    EXPECT_TRUE(parsed.entries.empty());
  }
}

// The error number is not looked at here, so this suits only texts that are expected to parse.
std::vector<int> CodesOf(const std::string& text) {
  std::vector<int> codes;
  for (const auto& entry : ParseExpression(text).entries)
    codes.push_back(entry.code);
  return codes;
}

TEST(ExpressionGrammar, PostfixCodesFollowThePriorities) {
  using V = std::vector<int>;
  // Implicit multiplication binds tighter than "/".
  EXPECT_EQ(CodesOf("1/2pi"),
            (V{kCodeNumber, kCodeNumber, kCodePi, kCodeImplicitMultiply, kCodeDivide}));
  // Negation waits for the whole power.
  EXPECT_EQ(CodesOf("-2^2"), (V{kCodeNumber, kCodeNumber, kCodePower, kCodeNegate}));
  // Equal priorities are written left to right, "^" too.
  EXPECT_EQ(CodesOf("2^3^2"), (V{kCodeNumber, kCodeNumber, kCodePower, kCodeNumber, kCodePower}));
  // A function leaves the stack at the next operator, so the sine is squared.
  EXPECT_EQ(CodesOf("sin(1)^2"), (V{kCodeNumber, kCodeSin, kCodeNumber, kCodePower}));
  // A small "e" after a number is the constant, not an exponent: "2e" is 2 times e, whereas "5E"
  // is refused as a malformed number.
  EXPECT_EQ(CodesOf("2e"), (V{kCodeNumber, kCodeE, kCodeImplicitMultiply}));
  // The sign applies to the first 2 alone and the division is done before the subtraction: (-2) -
  // (1/2) = -2.5.
  EXPECT_EQ(CodesOf("-2-1/2"),
            (V{kCodeNumber, kCodeNegate, kCodeNumber, kCodeNumber, kCodeDivide, kCodeSubtract}));
}

TEST(ExpressionGrammar, EveryFunctionNameHasItsCode) {
  const std::pair<const char*, int> cases[] = {
      {"sin(1)", kCodeSin},   {"cos(1)", kCodeCos}, {"tan(1)", kCodeTan}, {"atn(1)", kCodeAtn},
      {"exp(1)", kCodeExp},   {"abs(1)", kCodeAbs}, {"int(1)", kCodeInt}, {"log(1)", kCodeLog},
      {"sqrt(1)", kCodeSqrt}, {"sgn(1)", kCodeSgn}, {"ln(1)", kCodeLn},   {"asn(1)", kCodeAsn},
      {"acs(1)", kCodeAcs},   {"sqr(1)", kCodeSqr},
  };
  for (const auto& [text, code] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CodesOf(text), (std::vector<int>{kCodeNumber, code}));
  }
}

TEST(ExpressionGrammar, OperandValuesAreReadWithTheText) {
  const ParseResult parsed = ParseExpression("2.5D-2 pi e");
  ASSERT_EQ(parsed.error, kParseOk);
  // The entries are 0.025, pi, multiply, e, multiply. Positions 2 and 4 are therefore operators,
  // and the operands to check stand at 0, 1 and 3.
  ASSERT_EQ(parsed.entries.size(), 5u);
  EXPECT_DOUBLE_EQ(parsed.entries[0].value, 0.025);
  EXPECT_EQ(parsed.entries[1].value, kPi);
  EXPECT_EQ(parsed.entries[3].value, kE);
}

struct ErrorCase {
  const char* text;
  int error;
};

TEST(ExpressionGrammar, RefusedTextsGiveTheirErrorNumber) {
  // Near-identical texts can differ in number. "sin0" has too few characters for a function name
  // and gives 1, while "sin 0" is long enough to be recognised and then lacks its "(", giving 4.
  // "5Ex" gives 1, but "5E-x" has begun an exponent with its sign and gives 2.
  const ErrorCase cases[] = {
      // 1: unrecognised, or nothing after an operator, sign or "("
      {"x", 1},
      {"X", 1},
      {"m", 1},
      {"E", 1},
      {"p", 1},
      {"p i", 1},
      {"%", 1},
      {"0,5", 1},
      {"1;2", 1},
      {"\t1", 1},
      {"sin0", 1},
      {"5Ex", 1},
      {"2+", 1},
      {"2*   ", 1},
      {"-", 1},
      {"- ", 1},
      {"(", 1},
      {"( ", 1},
      {"2x", 1},
      {")", 1},
      // 2: malformed number
      {".", 2},
      {".x", 2},
      {"5E", 2},
      {"5E+", 2},
      {"5E-x", 2},
      {"2D", 2},
      {"1E400", 2},
      {"pi.", 2},
      // 3: unbalanced
      {"(2", 3},
      {"2)", 3},
      {"((2)", 3},
      {"(pi", 3},
      // 4: function without "("
      {"sin 0", 4},
      {"sinh(1)", 4},
      {"sqrt 4", 4},
      // 5: blanks after the last operand while "(" is open
      {"(2 ", 5},
      {"((2) ", 5},
      // 6: a number after an operand
      {"pi 2", 6},
      {"pi2", 6},
      {"(1)2", 6},
      {"2 3", 6},
      {"1.2.3", 6},
      {"e5", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseExpression(c.text).error, c.error);
  }
}

TEST(ExpressionGrammar, FunctionNamesNeedFiveCharactersFromTheirFirstLetter) {
  // "ln(2)" has exactly five characters from its "l". Without the ")" there are four, so the name
  // is not recognised and the error is 1 instead of the 3 for an unbalanced parenthesis. In
  // "2ln(2)" the count still starts at the "l".
  EXPECT_EQ(ParseExpression("ln(2)").error, kParseOk);
  EXPECT_EQ(ParseExpression("ln(2").error, kErrorUnrecognised);
  EXPECT_EQ(ParseExpression("2ln(2)").error, kParseOk);
}

std::string SumOfOnes(int n) {
  std::string text = "1";
  for (int i = 1; i < n; ++i)
    text += "+1";
  return text;  // n literals and n - 1 additions
}

TEST(ExpressionGrammar, CodeListHoldsAtMost198Entries) {
  // 99 literals and 98 additions make 197 entries, and the leading negation fills the last place.
  // A second negation, or a hundredth literal with its addition, makes 199.
  const ParseResult longest = ParseExpression("-" + SumOfOnes(99));
  EXPECT_EQ(longest.error, kParseOk);
  EXPECT_EQ(longest.entries.size(), 198u);
  EXPECT_EQ(ParseExpression("--" + SumOfOnes(99)).error, kErrorTooLong);
  EXPECT_EQ(ParseExpression(SumOfOnes(100)).error, kErrorTooLong);
}

TEST(ExpressionGrammar, OperatorStackHoldsFortyEntries) {
  auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '(') + "1" +
           std::string(static_cast<std::size_t>(depth), ')');
  };
  // The closing ")" is placed on top of the open ones before it cancels one.
  EXPECT_EQ(ParseExpression(nested(39)).error, kParseOk);
  // Forty open parentheses fill the stack, and the closing one would be the 41st entry; with 39 it
  // is the 40th and fits.
  EXPECT_EQ(ParseExpression(nested(40)).error, kErrorTooLong);
  // So does the end marker on pending negations.
  EXPECT_EQ(ParseExpression(std::string(39, '-') + "1").error, kParseOk);
  EXPECT_EQ(ParseExpression(std::string(40, '-') + "1").error, kErrorTooLong);
  // "^" and negation alternate on the stack without reducing each other.
  auto towers = [](int n) {
    std::string text = "2";
    for (int i = 0; i < n; ++i)
      text += "^-2";
    return text;
  };
  // Each repetition leaves two entries waiting, so 19 of them leave 38 and the end marker fits.
  // Twenty leave 40, and the end marker finds no room.
  EXPECT_EQ(ParseExpression(towers(19)).error, kParseOk);
  EXPECT_EQ(ParseExpression(towers(20)).error, kErrorTooLong);
}

}  // namespace
}  // namespace tablaris
