/*
 * Turns an expression text into a postfix list in one pass, without building a tree. The text is
 * decoded to code points, and a small step machine alternates between reading an operand and what
 * follows it. Operands go straight to the output, while operators wait on a stack until one of
 * equal or lower priority, a closing bracket or the end writes them out. The step methods share
 * one position, return an error code and set the next step through a reference; the first error
 * stops the reading.
 */
#include "numbers/expression_parser.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "numbers/decimal_text.h"
#include "numbers/math_constants.h"
#include "numbers/utf8.h"

namespace tablaris {
namespace {

// Operator-stack priorities; 0 marks "(", ")", the end marker and the sentinel.
constexpr int kPriorityBracket = 0;
constexpr int kPriorityAddSubtract = 1;
constexpr int kPriorityMultiplyDivide = 2;
// Above division, so 1/2pi is 1/(2·pi), but below the power, so -2^2 is -4 and 2^2pi is (2^2)·pi.
constexpr int kPriorityUnary = 3;  // negation and implicit multiplication
constexpr int kPriorityPower = 4;
// The highest, so that in SIN(1)^2 the function is written out before the power and the sine is
// squared.
constexpr int kPriorityFunction = 5;

// Pseudo-codes that live on the operator stack only.
constexpr int kCodeOpenParen = -1;
constexpr int kCodeCloseParen = -2;
constexpr int kCodeEnd = -3;

// A ")" or the end marker also needs a free entry for a moment: 39 nested parentheses around a
// number fit, but with 40 the first ")" finds no room.
constexpr int kStackEntries = 41;  // index 0 is the sentinel
constexpr std::size_t kMaxCodeEntries = 198;
constexpr std::size_t kTypicalCodeEntries = 16;
// The shortest complete call, such as LN(2), has five characters. With fewer left no name is
// looked for, which also keeps the comparison with four-letter names inside the text.
constexpr std::size_t kFunctionLookahead = 5;

constexpr char32_t kBlank = U' ';
constexpr char32_t kPiCharacter = 0x00E3;  // "ã", the pi of the first platform's fonts

struct FunctionName {
  std::u32string_view name;
  int code;
};

// SQRT before the three-letter names, so that «sqrt(» is not read as SQR followed by "t".
constexpr std::array<FunctionName, 14> kFunctions{{
    {U"SQRT", kCodeSqrt},
    {U"SIN", kCodeSin},
    {U"COS", kCodeCos},
    {U"TAN", kCodeTan},
    {U"ATN", kCodeAtn},
    {U"EXP", kCodeExp},
    {U"ABS", kCodeAbs},
    {U"INT", kCodeInt},
    {U"LOG", kCodeLog},
    {U"SGN", kCodeSgn},
    {U"LN", kCodeLn},
    {U"ASN", kCodeAsn},
    {U"ACS", kCodeAcs},
    {U"SQR", kCodeSqr},
}};

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
char32_t UpperAscii(char32_t c) {
  return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// Only Implicit is ever tested: it marks that a multiplication sign was supplied, after which a
// number is refused.
enum class TokenKind { Other = 0, Operand = 1, Implicit = 3 };
// ExpectOperand allows signs first. Operand doesn't need to, because a sign after a complete
// operand has already been taken as a binary operator.
enum class Step { ExpectOperand, Operand, AfterOperand, Finish };

struct BinaryOperator {
  char32_t symbol;
  int code;
  int priority;
};

constexpr std::array<BinaryOperator, 5> kBinaryOperators{{
    {U'-', kCodeSubtract, kPriorityAddSubtract},
    {U'+', kCodeAdd, kPriorityAddSubtract},
    {U'/', kCodeDivide, kPriorityMultiplyDivide},
    {U'*', kCodeMultiply, kPriorityMultiplyDivide},
    {U'^', kCodePower, kPriorityPower},
}};

const BinaryOperator* FindBinaryOperator(char32_t c) {
  for (const auto& op : kBinaryOperators) {
    if (op.symbol == c) return &op;
  }
  return nullptr;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(DecodeUtf8(text)) {
    out_.reserve(kTypicalCodeEntries);
  }

  // The entries written before an error are handed over too, so the error must be checked before
  // the list is used. The reader is spent afterwards.
  ParseResult Run() {
    ParseResult result;
    result.error = ReadAll();
    result.entries = std::move(out_);
    return result;
  }

 private:
  struct StackEntry {
    int code;
    int priority;
  };

  int ReadAll() {
    SkipBlanks();
    // A blank text is no parse error; it gives an empty list, for which the evaluator reports no
    // value.
    if (AtEnd()) return kParseOk;
    Step step = Step::ExpectOperand;
    int error = kParseOk;
    while (error == kParseOk && step != Step::Finish) {
      switch (step) {
        case Step::ExpectOperand:
          error = ReadSigns(step);
          break;
        case Step::Operand:
          error = ReadOperand(step);
          break;
        case Step::AfterOperand:
          error = ReadAfterOperand(step);
          break;
        case Step::Finish:
          break;
      }
    }
    // The end marker drives out the operators still waiting and cancels the sentinel, so nothing
    // may be pushed after it.
    return error == kParseOk ? PushReduced(kCodeEnd, kPriorityBracket) : error;
  }

  // signs = any sequence of "-" (negation) and "+" (ignored).
  int ReadSigns(Step& next) {
    // In 2^-3 the sign arrives while "^" still waits for its right operand. A reducing push would
    // write "^" out too early, and in --3 the first negation likewise.
    while (Current() == U'-' || Current() == U'+') {
      if (Current() == U'-') {
        // Pushed without reduction, so that it negates the whole power after it.
        if (!Push(kCodeNegate, kPriorityUnary)) return kErrorTooLong;
      }
      if (int error = AdvanceToMore()) return error;
    }
    next = Step::Operand;
    return kParseOk;
  }

  // operand = number | constant | function "(" expression ")" | "(" expression ")"
  int ReadOperand(Step& next) {
    bool isNumber = false;
    if (int error = ReadNumber(isNumber)) return error;
    if (isNumber) {
      // 2pi and 2(3) multiply, but "2 3", pi2 and (2)3 are errors.
      if (previous_ == TokenKind::Implicit) return kErrorNumberAfterOperand;
      return WroteOperand(kCodeNumber, number_, next);
    }
    const char32_t c = Current();
    if (c == U'(') return OpenParenthesis(next);
    // Names are tried before the constant, or exp(1) would be read as e followed by "xp".
    if (const FunctionName* function = FunctionAtPosition()) return ReadFunction(*function, next);
    // Lower case only; a capital E is left to exponents. So 2E3 is 2000, while 2e3 is 2 times e
    // followed by a number, an error.
    if (c == U'e') return WroteOperand(kCodeE, kE, next);
    if (const std::size_t length = PiLengthAtPosition()) {
      pos_ += length - 1;  // onto the constant's last character
      return WroteOperand(kCodePi, kPi, next);
    }
    return kErrorUnrecognised;
  }

  int ReadFunction(const FunctionName& function, Step& next) {
    if (int error = PushReduced(function.code, kPriorityFunction)) return error;
    previous_ = TokenKind::Other;
    pos_ += function.name.size();
    SkipBlanks();
    if (AtEnd() || Current() != U'(') return kErrorFunctionNoParen;
    return OpenParenthesis(next);
  }

  int OpenParenthesis(Step& next) {
    ++depth_;
    // A plain push: with its priority of 0, a reducing push would write out the waiting operators
    // and cancel the bracket itself.
    if (!Push(kCodeOpenParen, kPriorityBracket)) return kErrorTooLong;
    previous_ = TokenKind::Other;
    next = Step::ExpectOperand;
    return AdvanceToMore();
  }

  // After an operand: an operator, ")", the end, or an operand to multiply with.
  int ReadAfterOperand(Step& next) {
    // Relies on the operand readers and CloseParenthesis leaving the position on the last
    // character they used.
    ++pos_;
    SkipBlanks();
    // Reached with trailing blanks: "(2 " gets this error, whereas "(2" ends on its operand and is
    // reported as unbalanced by WroteOperand.
    if (AtEnd()) return depth_ > 0 ? kErrorOpenAtBlanks : Finish(next);
    const char32_t c = Current();
    if (c == U')') return CloseParenthesis(next);
    if (const BinaryOperator* op = FindBinaryOperator(c)) {
      // Equal priorities reduce, so operators group to the left: 8/4/2 is 1 and 2^3^2 is 64.
      if (int error = PushReduced(op->code, op->priority)) return error;
      previous_ = TokenKind::Other;
      next = Step::ExpectOperand;
      return AdvanceToMore();
    }
    // The position stays put, since the current character already begins the next operand.
    if (int error = PushReduced(kCodeImplicitMultiply, kPriorityUnary)) return error;
    previous_ = TokenKind::Implicit;
    next = Step::Operand;
    return kParseOk;
  }

  int CloseParenthesis(Step& next) {
    // Must come before the reduction, where an unmatched ")" would cancel the sentinel and leave
    // the stack without a floor.
    if (--depth_ < 0) return kErrorUnbalanced;
    if (int error = PushReduced(kCodeCloseParen, kPriorityBracket)) return error;
    previous_ = TokenKind::Other;
    if (IsLast()) return depth_ != 0 ? kErrorUnbalanced : Finish(next);
    next = Step::AfterOperand;
    return kParseOk;
  }

  int WroteOperand(int code, double value, Step& next) {
    if (int error = Write(code, value)) return error;
    previous_ = TokenKind::Operand;
    if (!IsLast()) {
      next = Step::AfterOperand;
      return kParseOk;
    }
    return depth_ != 0 ? kErrorUnbalanced : Finish(next);
  }

  static int Finish(Step& next) {
    next = Step::Finish;
    return kParseOk;
  }

  // number = digits ["." [digits]] [exponent] | "." digits [exponent]. Leaves the position on
  // the number's last character.
  int ReadNumber(bool& isNumber) {
    // The position must be inside the text; the steps that lead here have checked that a character
    // is left. Finding no number is not an error: isNumber stays false and the position doesn't
    // move.
    std::size_t i = pos_;
    std::string integer;
    std::string fraction;
    if (text_[i] == U'.') {
      if (i + 1 >= text_.size() || !IsDigit(text_[i + 1])) return kErrorMalformedNumber;
      ++i;
      fraction = DigitsFrom(i);
    } else if (IsDigit(text_[i])) {
      integer = DigitsFrom(i);
      if (i < text_.size() && text_[i] == U'.') {
        ++i;
        fraction = DigitsFrom(i);
      }
    } else {
      return kParseOk;
    }
    std::string exponent;
    bool negativeExponent = false;
    if (int error = ReadExponent(i, exponent, negativeExponent)) return error;
    number_ = DecimalValue({integer, fraction, negativeExponent, exponent});
    // 1E400 overflows to infinity and is refused; 1E-400 underflows and is accepted as 0.
    if (!std::isfinite(number_)) return kErrorMalformedNumber;
    pos_ = i - 1;
    isNumber = true;
    return kParseOk;
  }

  // exponent = ("E" | "D") ["+" | "-"] digits; a letter followed by neither is not part of the
  // number («2EXP(1)» is 2 times e).
  int ReadExponent(std::size_t& i, std::string& digits, bool& negative) {
    if (i >= text_.size() || (text_[i] != U'E' && text_[i] != U'D')) return kParseOk;
    std::size_t j = i + 1;
    if (j >= text_.size()) return kErrorMalformedNumber;
    // A sign commits to an exponent: 2E-1 is 0.2, and 2E-X is malformed rather than 2 followed by
    // a name.
    if (text_[j] == U'+' || text_[j] == U'-') {
      negative = text_[j] == U'-';
      ++j;
      if (j >= text_.size() || !IsDigit(text_[j])) return kErrorMalformedNumber;
    } else if (!IsDigit(text_[j])) {
      return kParseOk;
    }
    digits = DigitsFrom(j);
    i = j;
    return kParseOk;
  }

  std::string DigitsFrom(std::size_t& i) const {
    std::string digits;
    for (; i < text_.size() && IsDigit(text_[i]); ++i)
      digits.push_back(static_cast<char>(text_[i]));
    return digits;
  }

  const FunctionName* FunctionAtPosition() const {
    if (text_.size() - pos_ < kFunctionLookahead) return nullptr;
    for (const auto& function : kFunctions) {
      bool matches = true;
      for (std::size_t k = 0; matches && k < function.name.size(); ++k) {
        matches = UpperAscii(text_[pos_ + k]) == function.name[k];
      }
      if (matches) return &function;
    }
    return nullptr;
  }

  // "pi" in any mixture of cases, or "ã": the length of the constant here, 0 if none.
  std::size_t PiLengthAtPosition() const {
    const char32_t c = Current();
    if (c == kPiCharacter) return 1;
    if (UpperAscii(c) != U'P' || IsLast()) return 0;
    return UpperAscii(text_[pos_ + 1]) == U'I' ? 2 : 0;
  }

  // The reduction: pending entries of higher or equal priority are written out left to right;
  // a priority-0 entry cancels the "(" or sentinel below it.
  int PushReduced(int code, int priority) {
    // For 1+2*3, "*" outranks the waiting "+" and stays above it. The end marker then writes "*"
    // and "+", giving 1 2 3 * +.
    if (!Push(code, priority)) return kErrorTooLong;
    for (;;) {
      const StackEntry top = stack_[top_];
      const StackEntry below = stack_[top_ - 1];
      if (top.priority > below.priority) return kParseOk;
      if (below.priority == kPriorityBracket) {
        top_ -= 2;
        return kParseOk;
      }
      if (int error = Write(below.code, 0)) return error;
      // The new entry moves down over the one just written and is compared with the next below.
      stack_[--top_] = top;
    }
  }

  bool Push(int code, int priority) {
    if (top_ + 1 >= kStackEntries) return false;
    stack_[++top_] = {code, priority};
    return true;
  }

  int Write(int code, double value) {
    if (out_.size() >= kMaxCodeEntries) return kErrorTooLong;
    out_.push_back({code, value});
    return kParseOk;
  }

  // Moves past the current character, which must not be the last, and past blanks after it;
  // something must follow.
  int AdvanceToMore() {
    if (IsLast()) return kErrorUnrecognised;
    ++pos_;
    SkipBlanks();
    return AtEnd() ? kErrorUnrecognised : kParseOk;
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == kBlank)
      ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool IsLast() const { return pos_ + 1 >= text_.size(); }
  // The 0 at the end matches no sign, bracket or name, so callers may compare without testing for
  // the end.
  char32_t Current() const { return AtEnd() ? 0 : text_[pos_]; }

  std::u32string text_;
  std::size_t pos_ = 0;
  std::array<StackEntry, kStackEntries> stack_{{{kCodeEnd, kPriorityBracket}}};
  // Index of the top entry, not a count; 0 means that only the sentinel is left.
  int top_ = 0;
  int depth_ = 0;
  TokenKind previous_ = TokenKind::Other;
  double number_ = 0;
  std::vector<PostfixEntry> out_;
};

}  // namespace

ParseResult ParseExpression(std::string_view text) {
  return Reader(text).Run();
}

}  // namespace tablaris
