/*
 * Runs a postfix list on a fixed stack of doubles: an operand pushes the value its entry carries,
 * an operator pops one or two values and pushes what it makes of them. A missing value travels up
 * as an empty optional and ends the run at once, so the caller's result is written after a full
 * pass or for an empty list. Text comes in through the parser, whose entry list is the only thing
 * that passes between the two.
 */
#include "numbers/expression_evaluator.h"

#include <array>
#include <cmath>
#include <optional>

#include "numbers/math_constants.h"

namespace tablaris {
namespace {

constexpr std::size_t kValueStackSize = 50;
// A divisor below this magnitude counts as zero.
constexpr double kSmallestDivisor = 5e-11;
// TAN has no value where the cosine is below this magnitude.
constexpr double kSmallestCosineForTan = 1e-9;
// Trigonometric results, and SQRT and SGN arguments, below this magnitude are zero.
constexpr double kZeroSnap = 1e-15;

// The double nearest pi has a sine of about 1.2E-16, so without this SIN(pi) would show a tiny
// remainder in place of 0.
double SnapToZero(double v) {
  return std::fabs(v) < kZeroSnap ? 0.0 : v;
}
bool IsWhole(double v) {
  return std::floor(v) == v;
}

// arctan(v / sqrt(1 - v·v)), the arcsine inside (-1, 1).
double ArcsineInside(double v) {
  return std::atan(v / std::sqrt(1 - v * v));
}

std::optional<double> Binary(int code, double a, double b) {
  switch (code) {
    case kCodeSubtract:
      return a - b;
    case kCodeAdd:
      return a + b;
    case kCodeDivide:
      // 1/5E-11 still gives 2E10, while 1/4E-11 has no value.
      if (std::fabs(b) < kSmallestDivisor) return std::nullopt;
      return a / b;
    case kCodeMultiply:
    case kCodeImplicitMultiply:
      return a * b;
    case kCodePower:
      // (-2)^3 is -8, but (-8)^0.5 and 0^0 have no value. 0^-1 passes here; pow makes it infinite
      // and Apply then refuses it.
      if ((a < 0 && !IsWhole(b)) || (a == 0 && b == 0)) return std::nullopt;
      return std::pow(a, b);
    default:
      return std::nullopt;
  }
}

std::optional<double> Unary(int code, double v) {
  switch (code) {
    case kCodeNegate:
      return -v;
    case kCodeSin:
      return SnapToZero(std::sin(v));
    case kCodeCos:
      return SnapToZero(std::cos(v));
    case kCodeTan:
      // Tested on the cosine because near pi/2 the tangent is huge but still finite, so the
      // finiteness test in Apply would let it through.
      if (std::fabs(std::cos(v)) < kSmallestCosineForTan) return std::nullopt;
      return SnapToZero(std::tan(v));
    case kCodeAtn:
      return std::atan(v);
    case kCodeExp:
      return std::exp(v);
    case kCodeAbs:
      return std::fabs(v);
    case kCodeInt:
      return std::floor(v);
    case kCodeLog:
      if (v <= 0) return std::nullopt;
      return std::log(v) / std::log(10.0);
    case kCodeSqrt:
      // The sign test comes before the zero snap: SQRT(-1E-16) has no value.
      if (v < 0) return std::nullopt;
      return std::sqrt(SnapToZero(v));
    case kCodeSgn: {
      const double s = SnapToZero(v);
      return s > 0 ? 1.0 : (s < 0 ? -1.0 : 0.0);
    }
    case kCodeLn:
      if (v <= 0) return std::nullopt;
      return std::log(v) / std::log(kE);
    case kCodeAsn:
      if (std::fabs(v) > 1) return std::nullopt;
      // The ends are answered directly, since ArcsineInside would divide by zero there.
      if (v == -1) return -kPi / 2;
      if (v == 1) return kPi / 2;
      return ArcsineInside(v);
    case kCodeAcs:
      if (std::fabs(v) > 1) return std::nullopt;
      if (v == -1) return kPi;
      if (v == 1) return 0.0;
      return kPi / 2 - ArcsineInside(v);
    case kCodeSqr:
      return v * v;
    default:
      return std::nullopt;
  }
}

bool IsOperand(int code) {
  return code == kCodeNumber || code == kCodeE || code == kCodePi;
}

bool IsBinary(int code) {
  return code == kCodeSubtract || code == kCodeAdd || code == kCodeDivide ||
         code == kCodeMultiply || code == kCodeImplicitMultiply || code == kCodePower;
}

class ValueStack {
 public:
  // Applies one entry; false when it has no value or the list is not well formed.
  bool Apply(const PostfixEntry& entry) {
    std::optional<double> value;
    if (IsOperand(entry.code)) {
      value = entry.value;
    } else if (IsBinary(entry.code)) {
      if (size_ < 2) return false;
      // The right operand was pushed last and comes off first: for 6 2 - this gives b = 2, a = 6.
      const double b = values_[--size_];
      const double a = values_[--size_];
      value = Binary(entry.code, a, b);
    } else {
      // Any other code lands here; one that Unary doesn't know yields no value.
      if (size_ < 1) return false;
      value = Unary(entry.code, values_[--size_]);
    }
    // The size test matters for operands only, as an operator has just freed a place.
    if (!value || !std::isfinite(*value) || size_ >= kValueStackSize) return false;
    values_[size_++] = *value;
    return true;
  }

  bool HoldsOneValue() const { return size_ == 1; }
  double Top() const { return values_[size_ - 1]; }

 private:
  std::array<double, kValueStackSize> values_{};
  std::size_t size_ = 0;
};

}  // namespace

int EvaluateExpression(const std::vector<PostfixEntry>& entries, double& result) {
  if (entries.empty()) {
    result = 0;
    return kEvaluateNoValue;
  }
  ValueStack stack;
  for (const PostfixEntry& entry : entries) {
    if (!stack.Apply(entry)) return kEvaluateNoValue;
  }
  // A list such as 1 2 with no operator leaves two values and is refused.
  if (!stack.HoldsOneValue()) return kEvaluateNoValue;
  result = stack.Top();
  return kEvaluateOk;
}

bool EvaluateText(std::string_view text, double& value) {
  const ParseResult parsed = ParseExpression(text);
  if (parsed.error != kParseOk) return false;
  return EvaluateExpression(parsed.entries, value) == kEvaluateOk;
}

}  // namespace tablaris
