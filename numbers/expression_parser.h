#pragma once

#include <string_view>
#include <vector>

namespace tablaris {

// The codes of a postfix code list.
enum PostfixCode : int {
  kCodeNumber = 1,
  kCodeE = 2,
  kCodePi = 3,
  kCodeSubtract = 7,
  kCodeAdd = 8,
  kCodeDivide = 9,
  kCodeMultiply = 10,
  kCodeNegate = 11,
  kCodeImplicitMultiply = 12,
  kCodePower = 13,
  kCodeSin = 14,
  kCodeCos = 15,
  kCodeTan = 16,
  kCodeAtn = 17,
  kCodeExp = 18,
  kCodeAbs = 19,
  kCodeInt = 20,
  kCodeLog = 21,
  kCodeSqrt = 22,
  kCodeSgn = 23,
  kCodeLn = 24,
  kCodeAsn = 25,
  kCodeAcs = 26,
  kCodeSqr = 27,
};

// One entry of the list; value is meaningful for the operands (codes 1 to 3) only.
struct PostfixEntry {
  int code = 0;
  double value = 0;
};

// The first error the reader meets.
enum ParseError : int {
  kParseOk = 0,
  kErrorUnrecognised = 1,        // unknown character or name, nothing after an operator or "("
  kErrorMalformedNumber = 2,     // "." or exponent without digits; a literal beyond the doubles
  kErrorUnbalanced = 3,          // ")" without "(", or the text ends while "(" is open
  kErrorFunctionNoParen = 4,     // a function name not followed by "("
  kErrorOpenAtBlanks = 5,        // only blanks after the last operand while "(" is open
  kErrorNumberAfterOperand = 6,  // «pi2», «(1)2», «2 3»
  kErrorTooLong = 7,             // 199 code entries, or more than 40 pending operators
};

// entries.size() is the count: 0 for a text of blanks only. When error is not kParseOk the
// entries are not meaningful.
struct ParseResult {
  int error = kParseOk;
  std::vector<PostfixEntry> entries;
};

// Reads a cell expression (UTF-8) into a postfix code list by operator priority: «3/4»,
// «-2.5», «2sqrt(3)», «1E-3», «(1+1/2)pi». Every text gives a list or an error number.
ParseResult ParseExpression(std::string_view text);

}  // namespace tablaris
