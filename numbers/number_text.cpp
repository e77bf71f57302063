#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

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

double FractionTolerance(double x0) {
  const double a = std::fabs(x0);
  if (a == 0) return kToleranceAtZero;
  return a * (a <= kFineToleranceBelow ? kFineTolerance : kCoarseTolerance);
}

struct Fraction {
  double numerator;
  double denominator;
};

// No limit on the denominator of a best approximation.
constexpr double kAnyDenominator = std::numeric_limits<double>::infinity();

// Each step of the search waits on a floor: one instruction from SSE4.1 on, several before
// it. The program keeps the baseline instruction set, and the loader picks the form.
#if !defined(TABLARIS_BASELINE_INSTRUCTIONS) && defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define TABLARIS_WITH_SSE41_CLONE __attribute__((target_clones("sse4.1", "default")))
#endif
#endif
#ifndef TABLARIS_WITH_SSE41_CLONE
#define TABLARIS_WITH_SSE41_CLONE
#endif

// The cell of fraction, in [0, 1], among cells equal parts of [0, 1); 1 is in the last.
std::size_t CellIn(double fraction, std::size_t cells) {
  return std::min(static_cast<std::size_t>(fraction * static_cast<double>(cells)), cells - 1);
}

// The quotient whose floor is the count by which a step of the search below moves the bracket
// moving towards f, the other bracket being other.
double StepQuotient(double f, const Fraction& moving, const Fraction& other) {
  return ((moving.denominator * f - moving.numerator) * kStepFactor) /
         (other.numerator - other.denominator * f);
}

// The first passes of a search depend only on where f lies among fractions with small
// denominators. For each cell of [0, 1) the table holds the brackets after the passes (up to
// three) that every f in the cell goes through alike: each step's quotient at both ends of the
// cell (it is monotonic in f) on the same side of the same whole numbers and clear of them by a
// millionth of itself, and each bracket clear of the cell by kStartMargin. A quotient computed
// for any f of the cell errs by about 1E-11 of itself at most (each residual is at least
// kStartMargin times its denominator, or is f or 1 - f themselves, and the roundings are a few
// units of 1E-16 of that), so it has the same floor; and with a tolerance below
// kStartTolerance no check on the way ends the search. A search with no denominator limit may
// so start there: it goes on exactly as from 0/1 and 1/1.
class SearchStarts {
 public:
  SearchStarts() {
    for (std::size_t cell = 0; cell < kCells; ++cell)
      StartCell(cell);
  }

  // The passes done and the brackets after them, for f in [0, 1).
  int StartOf(double f, Fraction& lower, Fraction& upper) const {
    const std::size_t cell = CellIn(f, kCells);
    const Brackets& brackets = brackets_[cell];
    lower = {brackets[0], brackets[1]};
    upper = {brackets[2], brackets[3]};
    return passes_[cell];
  }

 private:
  static constexpr std::size_t kCells = 8192;
  static constexpr int kMostPasses = 3;
  static constexpr double kStartMargin = 1e-5;
  static constexpr double kQuotientMargin = 1e-6;
  static constexpr double kLargestDenominator = 1e6;

  // Moves bracket moving for every f from a to b alike, or says it cannot.
  static bool SameStep(double a, double b, Fraction& moving, const Fraction& other, bool below) {
    const double qa = StepQuotient(a, moving, other);
    const double qb = StepQuotient(b, moving, other);
    const double k = std::floor(qa);
    if (!(k == std::floor(qb)) || !std::isfinite(k)) return false;
    for (double q : {qa, qb}) {
      const double margin = kQuotientMargin * std::max(1.0, q);
      if (q - k < margin || k + 1 - q < margin) return false;
    }
    const Fraction moved{moving.numerator + k * other.numerator,
                         moving.denominator + k * other.denominator};
    if (moved.denominator > kLargestDenominator) return false;
    const double value = moved.numerator / moved.denominator;
    for (double end : {a, b}) {
      if ((below ? end - value : value - end) < kStartMargin) return false;
    }
    moving = moved;
    return true;
  }

  void StartCell(std::size_t cell) {
    const double a = static_cast<double>(cell) / kCells;
    const double b = static_cast<double>(cell + 1) / kCells;
    Fraction lower{0, 1};
    Fraction upper{1, 1};
    brackets_[cell] = {0, 1, 1, 1};
    passes_[cell] = 0;
    while (passes_[cell] < kMostPasses && SameStep(a, b, lower, upper, true) &&
           SameStep(a, b, upper, lower, false)) {
      ++passes_[cell];
      brackets_[cell] = {static_cast<float>(lower.numerator), static_cast<float>(lower.denominator),
                         static_cast<float>(upper.numerator),
                         static_cast<float>(upper.denominator)};
    }
  }

  // Whole numbers up to kLargestDenominator, which a float holds exactly.
  using Brackets = std::array<float, 4>;
  std::array<Brackets, kCells> brackets_;
  std::array<std::uint8_t, kCells> passes_;
};

// The tolerance below which a search may start from SearchStarts.
constexpr double kStartTolerance = 1e-6;

const SearchStarts& Starts() {
  static const SearchStarts starts;
  return starts;
}

// Best approximation of 0 < f < 1 between two bracketing fractions, lower p1/q1 and upper
// p2/q2, to within q·eps. Each step moves a bracket towards f by a count k >= 0 (both stay on
// their side, or the search ends), so the denominators never shrink: once both reach
// denominatorLimit, so does the answer, and the search gives up with nullopt.
TABLARIS_WITH_SSE41_CLONE std::optional<Fraction> BestFraction(double f, double eps,
                                                               double denominatorLimit) {
  Fraction lower{0, 1};
  Fraction upper{1, 1};
  int pass = 0;
  if (denominatorLimit == kAnyDenominator && eps < kStartTolerance) {
    pass = Starts().StartOf(f, lower, upper);
  }
  for (; pass < kMaxApproximationPasses; ++pass) {
    if (std::min(lower.denominator, upper.denominator) >= denominatorLimit) return std::nullopt;
    // Both brackets are strictly on their side here, so each step count's quotient is positive.
    double k = std::floor(StepQuotient(f, lower, upper));
    if (!std::isfinite(k)) break;
    lower = {lower.numerator + k * upper.numerator, lower.denominator + k * upper.denominator};
    if (lower.denominator * eps >= lower.denominator * f - lower.numerator) return lower;

    k = std::floor(StepQuotient(f, upper, lower));
    if (!std::isfinite(k)) break;
    upper = {upper.numerator + k * lower.numerator, upper.denominator + k * lower.denominator};
    if (upper.denominator * eps >= upper.numerator - upper.denominator * f) return upper;
  }
  if (std::min(lower.denominator, upper.denominator) >= denominatorLimit) return std::nullopt;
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
  return "(" + Trimmed(multiplier) + ")pi";
}

// A fraction text by its parts, so that its length and its value need no text: the sign, the
// whole part and the proper fraction (kFraction), or the signed whole number (kWhole).
struct FractionForm {
  // kLong: a fraction whose denominator reached the limit it was searched with.
  enum class Kind { kNonFinite, kScientific, kWhole, kFraction, kLong } kind = Kind::kNonFinite;
  bool negative = false;
  double whole = 0;
  double numerator = 0;
  double denominator = 1;
};

TABLARIS_WITH_SSE41_CLONE FractionForm FractionFormOf(double x0,
                                                      double denominatorLimit = kAnyDenominator) {
  FractionForm form;
  if (!std::isfinite(x0)) return form;
  form.negative = x0 < 0;
  if (x0 != 0 && std::fabs(x0) <= kTinyForFraction) {
    form.kind = FractionForm::Kind::kScientific;
    return form;
  }
  const double eps = FractionTolerance(x0);
  const double n0 = std::floor(x0);
  const double n1 = n0 + 1;
  if (x0 - n0 <= eps || n1 - x0 <= eps) {
    form.kind = FractionForm::Kind::kWhole;
    form.whole = x0 - n0 <= eps ? n0 : n1;
    return form;
  }
  const double x = std::fabs(x0);
  form.whole = std::floor(x);
  const std::optional<Fraction> best = BestFraction(x - form.whole, eps, denominatorLimit);
  if (!best) {
    form.kind = FractionForm::Kind::kLong;
    return form;
  }
  form.kind = FractionForm::Kind::kFraction;
  form.numerator = best->numerator;
  form.denominator = best->denominator;
  return form;
}

// Whole numbers below this are written with all their digits, none in exponent form.
constexpr double kExactWholeLimit = 1e15;

bool IsExactWhole(double n) {
  return std::fabs(n) < kExactWholeLimit;
}

// Whether the parts are all written digit for digit, so that the text's length and value
// follow from them.
bool IsPlain(const FractionForm& form) {
  switch (form.kind) {
    case FractionForm::Kind::kWhole:
      return IsExactWhole(form.whole);
    case FractionForm::Kind::kFraction:
      return IsExactWhole(form.whole) && IsExactWhole(form.numerator) &&
             IsExactWhole(form.denominator);
    default:
      return false;
  }
}

// A text written in place, with room for every text strSoortGetal shows and for any plain
// fraction text: a sign, three parts of at most 15 digits and two signs between them.
struct TextBuffer {
  static constexpr std::size_t kCapacity = 56;
  static_assert(kCapacity >= kDecimalTextCapacity);

  std::string_view View() const { return {text, size}; }
  void Put(char c) { text[size++] = c; }
  void PutDigits(double n) {
    const auto whole = static_cast<std::uint64_t>(std::fabs(n));
    size = static_cast<std::size_t>(std::to_chars(text + size, text + kCapacity, whole).ptr - text);
  }
  void Set(std::string_view s) { size = s.copy(text, kCapacity); }
  void SetDecimal(double x) { size = WriteDecimal(x, text); }
  void SetScientific(double x) { size = WriteScientific(x, text); }

  char text[kCapacity];
  std::size_t size = 0;
};

constexpr std::array<std::uint64_t, 20> PowersOfTen() {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k)
    powers[k] = powers[k - 1] * 10;
  return powers;
}

// The number of decimal digits of a whole number, without a loop whose end the processor
// would have to guess: from the bit length (1233 / 4096 is log10(2) to four places) follows
// the count or one less, and one comparison settles it. v | 1 has the digits of v and is
// never 0.
std::size_t DigitCount(double n) {
  static constexpr std::array<std::uint64_t, 20> kPowersOfTen = PowersOfTen();
  const std::uint64_t v = static_cast<std::uint64_t>(std::fabs(n)) | 1;
  const auto bits = static_cast<std::size_t>(64 - __builtin_clzll(v));
  const std::size_t fewer = (bits * 1233) >> 12;
  return fewer + (v >= kPowersOfTen[fewer] ? 1 : 0);
}

// Whether a plain form's text starts with "-" rather than a blank.
bool ShowsMinus(const FractionForm& form) {
  return form.kind == FractionForm::Kind::kWhole ? form.whole < 0 : form.negative;
}

// FormatFraction's text of a plain form, written into text.
void WritePlain(const FractionForm& form, TextBuffer& text) {
  text.size = 0;
  text.Put(ShowsMinus(form) ? '-' : ' ');
  if (form.kind == FractionForm::Kind::kWhole) {
    text.PutDigits(form.whole);
    return;
  }
  if (form.whole != 0) {
    text.PutDigits(form.whole);
    text.Put(form.negative ? '-' : '+');
  }
  text.PutDigits(form.numerator);
  text.Put('/');
  text.PutDigits(form.denominator);
}

// The length of a plain form's text without its blank.
std::size_t TrimmedLength(const FractionForm& form) {
  if (form.kind == FractionForm::Kind::kWhole) return (form.whole < 0) + DigitCount(form.whole);
  const std::size_t whole = form.whole != 0 ? DigitCount(form.whole) + 1 : 0;
  return form.negative + whole + DigitCount(form.numerator) + 1 + DigitCount(form.denominator);
}

// The length of the text WritePlain writes.
std::size_t PlainLength(const FractionForm& form) {
  return TrimmedLength(form) + (ShowsMinus(form) ? 0 : 1);
}

// The value that reading a plain form's text back gives: the parts are exact, "-2-1/2" reads
// as -2 - 1/2 and "-1/2" as (-1)/2, both the negation of the positive form, and " 0" as +0.
double PlainValue(const FractionForm& form) {
  if (form.kind == FractionForm::Kind::kWhole) return form.whole + 0.0;
  const double fraction = form.numerator / form.denominator;
  const double magnitude = form.whole != 0 ? form.whole + fraction : fraction;
  return form.negative ? -magnitude : magnitude;
}

// A multiplier's fraction text holds "/" and its denominator beside a digit, so from a
// four-digit denominator on it is never short enough for a multiple of pi.
constexpr double kPiDenominatorLimit = 1000;
static_assert(kPiMultiplierLimit == 6, "kPiDenominatorLimit follows from the multiplier limit");

// The denominator from which a multiplier of y has a text too long for a multiple of pi,
// since its whole part and sign take their places too: "1/999" is short enough, "-1/100",
// "1+1/10" and "-1-1/2" are not. Below kPiDenominatorLimit, so the search ends sooner.
double PiDenominatorLimitOf(double y) {
  const double whole = std::floor(std::fabs(y));
  if (whole == 0) return y < 0 ? kPiDenominatorLimit / 10 : kPiDenominatorLimit;
  return whole < 10 && y > 0 ? 10 : 1;
}

// A value shows as a multiple of pi only when the text of its multiplier y is short, and then
// y lies within the fraction search's tolerance of a whole number below 1E+05 (1E-08 there),
// or, below 10, of a fraction whose digits take at most four places (1E-12 there): p/q with p
// below 10 and q below 1000, or both below 100; a larger multiplier is searched to a
// denominator below 1, so not at all. From 1E+15 on whole numbers take the exponent form, and
// the search decides. The map marks the cells of width 2^-20 that hold such a fraction, 0/1
// and 1/1 among them, and their neighbours; a multiplier whose fractional part lies outside
// them, as nine in ten do, is no multiple of pi.
class ShortFractionMap {
 public:
  ShortFractionMap() {
    for (int q = 1; q < kPiDenominatorLimit; ++q) {
      const int largest = std::min(q, q < kPiDenominatorLimit / 10 ? 99 : 9);
      for (int p = 0; p <= largest; ++p)
        MarkAround(static_cast<double>(p) / q);
    }
  }

  // Whether fraction, in [0, 1), may be within the tolerance of a short fraction.
  bool MayBeNear(double fraction) const { return marked_[CellOf(fraction)]; }

 private:
  static constexpr int kCellBits = 20;
  static constexpr std::size_t kCells = std::size_t{1} << kCellBits;

  static std::size_t CellOf(double fraction) { return CellIn(fraction, kCells); }
  void MarkAround(double fraction) {
    const std::size_t cell = CellOf(fraction);
    marked_[cell] = true;
    if (cell > 0) marked_[cell - 1] = true;
    if (cell + 1 < kCells) marked_[cell + 1] = true;
  }

  std::bitset<kCells> marked_;
};

const ShortFractionMap& ShortFractions() {
  static const ShortFractionMap map;
  return map;
}

// Whether the multiplier y of pi may have a short text; when not, the value is no multiple.
bool MayBePiMultiple(double y) {
  const double magnitude = std::fabs(y);
  if (!IsExactWhole(magnitude)) return true;
  // Below 1E+15 the conversion's truncation is the floor.
  const auto whole = static_cast<double>(static_cast<std::int64_t>(magnitude));
  return ShortFractions().MayBeNear(magnitude - whole);
}

// Whether the value shows as a multiple of pi: its multiplier's text, without the blank, is
// short and not zero. The multiplier's form is searched up to PiDenominatorLimitOf.
bool IsPiMultiple(const FractionForm& multiplier, double y) {
  if (multiplier.kind == FractionForm::Kind::kScientific) return false;
  if (multiplier.kind == FractionForm::Kind::kLong) return false;
  if (!IsPlain(multiplier)) {
    const std::string text = FormatFraction(y);
    return text != " 0" && Trimmed(text).size() < kPiMultiplierLimit;
  }
  if (multiplier.kind == FractionForm::Kind::kWhole && multiplier.whole == 0) return false;
  return TrimmedLength(multiplier) < kPiMultiplierLimit;
}

// FormatFraction's text of y from its form.
std::string FractionText(const FractionForm& form, double y) {
  if (!IsPlain(form)) return FormatFraction(y);
  TextBuffer text;
  WritePlain(form, text);
  return std::string(text.View());
}

// A fraction text this long shows in the decimal form instead.
bool TooLongForFraction(std::size_t size) {
  return size > kLongestFractionText;
}

// The value that reading back a text in exponent form (" 1.23E-08", "-1E+15") gives: the
// literal after its sign, as the expression reader splits it, negated after a "-". A literal
// beyond the double range has no value, and x stays.
double ExponentFormValue(std::string_view text, double x) {
  const std::size_t e = text.find('E');
  const std::size_t point = std::min(text.find('.'), e);
  const std::string_view fraction = point < e ? text.substr(point + 1, e - point - 1) : "";
  const DecimalLiteral literal{text.substr(1, point - 1), fraction, text[e + 1] == '-',
                               text.substr(e + 2)};
  const double magnitude = DecimalValue(literal);
  if (!std::isfinite(magnitude)) return x;
  return text[0] == '-' ? -magnitude : magnitude;
}

// The value that reading back FormatFraction's text of a form that is neither plain nor tiny
// gives. A whole number beyond the exact range shows in the general exponent form.
double NonPlainValue(const FractionForm& form, const std::string& text, double x) {
  if (form.kind == FractionForm::Kind::kWhole) return ExponentFormValue(text, x);
  EvaluateText(text, x);
  return x;
}

// The fraction-mode text of a finite value, and the value it leaves.
void ShowFraction(double& dblX, TextBuffer& text) {
  const double y = dblX / kPi;
  if (MayBePiMultiple(y)) {
    const FractionForm multiplier = FractionFormOf(y, PiDenominatorLimitOf(y));
    if (IsPiMultiple(multiplier, y)) {
      text.Set(PiMultipleText(FractionText(multiplier, y), y));
      return;
    }
  }
  const FractionForm form = FractionFormOf(dblX);
  if (IsPlain(form)) {
    dblX = PlainValue(form);
    if (TooLongForFraction(PlainLength(form))) {
      text.SetDecimal(dblX);
    } else {
      WritePlain(form, text);
    }
  } else if (form.kind == FractionForm::Kind::kScientific) {
    // FormatFraction's text of a tiny value, written in place.
    text.SetScientific(dblX);
    dblX = ExponentFormValue(text.View(), dblX);
    if (TooLongForFraction(text.size)) text.SetDecimal(dblX);
  } else {
    const std::string fraction = FormatFraction(dblX);
    dblX = NonPlainValue(form, fraction, dblX);
    if (TooLongForFraction(fraction.size())) {
      text.SetDecimal(dblX);
    } else {
      text.Set(fraction);
    }
  }
}

struct Shown {
  TextBuffer text;
  double value;
};

Shown ShownText(Bool16 mode, double x) {
  Shown shown{{}, x};
  if (mode == kTrue) {
    ShowFraction(shown.value, shown.text);
  } else {
    shown.text.SetDecimal(x);
  }
  return shown;
}

std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// One remembered result of strSoortGetal: a pure function of the mode and the value's bits.
// The text is kept in place, so a hit copies it without allocating.
class RememberedText {
 public:
  static bool Fits(const Shown& shown) { return shown.text.size <= kLongestText; }

  bool Holds(Bool16 mode, double x) const { return used_ && mode_ == mode && bits_ == BitsOf(x); }
  void Set(Bool16 mode, double x, const Shown& shown) {
    used_ = true;
    mode_ = mode;
    bits_ = BitsOf(x);
    value_ = shown.value;
    size_ = static_cast<std::uint8_t>(shown.text.size);
    std::memcpy(text_, shown.text.text, size_);
  }
  void Give(double& x, std::string& text) const {
    x = value_;
    text.assign(text_, size_);
  }

 private:
  // Longer than any text of these forms; a longer one would simply not be remembered.
  static constexpr std::size_t kLongestText = 22;

  bool used_ = false;
  Bool16 mode_ = kFalse;
  std::uint8_t size_ = 0;
  char text_[kLongestText] = {};
  std::uint64_t bits_ = 0;
  double value_ = 0;
};

// Enough for the values of a full tableau and those it takes in a few sweeps.
constexpr int kRememberedTextBits = 11;

std::array<RememberedText, std::size_t{1} << kRememberedTextBits>& RememberedTexts() {
  thread_local std::array<RememberedText, std::size_t{1} << kRememberedTextBits> texts;
  return texts;
}

RememberedText& RememberedTextOf(Bool16 mode, double x) {
  const std::uint64_t hash = (BitsOf(x) ^ static_cast<std::uint64_t>(mode)) * 0x9E3779B97F4A7C15ull;
  return RememberedTexts()[hash >> (64 - kRememberedTextBits)];
}

// Below 1E+06 each magnitude row shows at most seven digits, so a scaled to its last place is
// below 1E+07, where the product is off by at most about 1E-09 and the 15 digits by 5E-10.
// Clear of a half by this much, the scaled value rounds as the 15 digits do.
constexpr double kHalfMargin = 1e-6;
constexpr double kScaleByDecimals[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// WriteFixed's text of the magnitude a rounded to decimals places, when a * 10^decimals is not
// near a half; 0, and nothing written, when it is, and only the 15 digits can tell.
std::size_t WriteFixedClearOfHalf(double a, int decimals, char* out) {
  const double scaled = a * kScaleByDecimals[decimals];
  const double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (std::fabs(rest - 0.5) < kHalfMargin) return 0;
  auto units = static_cast<std::uint32_t>(whole) + (rest > 0.5 ? 1U : 0U);
  const auto scale = static_cast<std::uint32_t>(kScaleByDecimals[decimals]);
  char* end = std::to_chars(out, out + kFixedTextCapacity, units / scale).ptr;
  units %= scale;
  if (units == 0) return static_cast<std::size_t>(end - out);
  while (units % 10 == 0) {
    units /= 10;
    --decimals;
  }
  *end++ = '.';
  for (int place = decimals - 1; place >= 0; --place) {
    end[place] = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  return static_cast<std::size_t>(end + decimals - out);
}

}  // namespace

std::size_t WriteScientific(double x, char* out) {
  if (!std::isfinite(x)) return NonFiniteText(x).copy(out, kDecimalTextCapacity);
  const DecimalDigits number =
      RoundToSignificant(SignificantDigits(std::fabs(x)), kScientificDigits);
  char* end = out;
  *end++ = SignOf(x);
  *end++ = number.count > 0 ? number.digit[0] : '0';
  *end++ = '.';
  for (std::size_t k = 1; k < kScientificDigits; ++k)
    *end++ = k < number.count ? number.digit[k] : '0';
  return static_cast<std::size_t>(WriteExponentSuffix(number.exponent, end) - out);
}

std::size_t WriteDecimal(double x, char* out) {
  if (!std::isfinite(x)) return NonFiniteText(x).copy(out, kDecimalTextCapacity);
  const double a = std::fabs(x);
  if (a == 0) {
    out[0] = ' ';
    out[1] = '0';
    return 2;
  }
  if (a < kSmallestDecimalForm) return WriteScientific(x, out);
  for (const auto& row : kDecimalsByMagnitude) {
    if (a < row.limit) {
      out[0] = SignOf(x);
      if (const std::size_t size = WriteFixedClearOfHalf(a, row.decimals, out + 1)) return size + 1;
      const DecimalDigits rounded = RoundAtPlace(SignificantDigits(a), -row.decimals);
      return static_cast<std::size_t>(WriteFixed(rounded, true, out + 1) - out);
    }
  }
  return WriteScientific(x, out);
}

std::string FormatScientific(double x) {
  char buffer[kDecimalTextCapacity];
  return std::string(buffer, WriteScientific(x, buffer));
}

std::string FormatDecimal(double x) {
  char buffer[kDecimalTextCapacity];
  return std::string(buffer, WriteDecimal(x, buffer));
}

std::string FormatFraction(double x0) {
  const FractionForm form = FractionFormOf(x0);
  if (form.kind == FractionForm::Kind::kNonFinite) return NonFiniteText(x0);
  if (form.kind == FractionForm::Kind::kScientific) return FormatScientific(x0);
  if (form.kind == FractionForm::Kind::kWhole) return WithSignPosition(WholeNumberText(form.whole));
  std::string s = form.negative ? "-" : "";
  if (form.whole != 0) s += WholeNumberText(form.whole) + (form.negative ? "-" : "+");
  s += WholeNumberText(form.numerator) + "/" + WholeNumberText(form.denominator);
  return WithSignPosition(s);
}

void strSoortGetal(Bool16 blnBRK, double& dblX, std::string& strX) {
  if (blnBRK != kFalse && blnBRK != kTrue) return;
  const Bool16 mode = blnBRK == kTrue && std::isfinite(dblX) ? kTrue : kFalse;
  RememberedText& remembered = RememberedTextOf(mode, dblX);
  if (!remembered.Holds(mode, dblX)) {
    const Shown shown = ShownText(mode, dblX);
    if (!RememberedText::Fits(shown)) {
      strX = shown.text.View();
      dblX = shown.value;
      return;
    }
    remembered.Set(mode, dblX, shown);
  }
  remembered.Give(dblX, strX);
}

void ForgetShownTexts() {
  for (RememberedText& remembered : RememberedTexts())
    remembered = RememberedText();
}

std::string NumberTextOf(Bool16 blnBRK, double x) {
  std::string text;
  strSoortGetal(blnBRK, x, text);
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace tablaris
