/*
 * Turns a value that page code passed into the type a control's member takes, or into a Dutch
 * sentence that refuses it. Each converter checks the value's kind first, through WrongKind when
 * it does not fit, and only then looks at the number or text inside. CountValue and FiniteValue
 * share NumberIn, so the number 5 and the text "5" give them the same result. A Conversion carries
 * either a value with an empty refusal or a refusal without a value.
 */
#include "face/script_values.h"

#include <cmath>

#include "engine/model/count_bounds.h"
#include "engine/model/message_text.h"
#include "numbers/leading_number.h"

namespace tablaris {

namespace {

using Kind = ScriptValue::Kind;

// A text given longer than this, in UTF-16 units as a script counts them, is cut in a refusal.
constexpr int kLongestShownText = 60;

// T cannot be deduced from the refusal, so every caller names it.
template <typename T>
Conversion<T> Refused(std::string refusal) {
  return {std::nullopt, std::move(refusal)};
}

// The first `units` UTF-16 units of a UTF-8 text; a character cut in half leaves a question
// mark, as a script engine's UTF-16 text written in UTF-8 does.
std::string LeftUnits(const std::string& text, int units, bool& cut) {
  // Whole characters are copied while they fit in `units`. With 59 of 60 units taken, a character
  // of two units no longer fits: the result gets "?" as its 60th unit and `cut` becomes true.
  std::string left;
  cut = false;
  std::size_t at = 0;
  int taken = 0;
  while (at < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the UTF-8 length. Only a four-byte character lies beyond U+FFFF, where
    // UTF-16 needs a surrogate pair, so it alone counts as two units.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const int needs = length == 4 ? 2 : 1;
    if (taken + needs > units) {
      cut = true;
      if (taken < units) left += "?";
      break;
    }
    // append stops at the end of the text, so a last character that lacks bytes is not read past
    // it.
    left.append(text, at, length);
    at += length;
    taken += needs;
  }
  return left;
}

// A script's number or text as a refusal quotes it, control characters named.
std::string Literal(const ScriptValue& value) {
  // A number stands without quotes, which keeps 5 and "5" apart in a refusal.
  if (value.kind != Kind::kText) return value.text;
  bool cut = false;
  // Cutting comes before ShownInMessage, so the limit counts the script's own characters and not
  // the names put in for control characters.
  std::string text = LeftUnits(value.text, kLongestShownText, cut);
  if (cut) text += "...";
  return "\"" + ShownInMessage(text) + "\"";
}

std::string KindOf(const ScriptValue& value) {
  switch (value.kind) {
    case Kind::kUndefined:
      return "undefined";
    case Kind::kNull:
      return "null";
    case Kind::kBoolean:
      return std::string("de waarheidswaarde ") + (value.truth ? "true" : "false");
    case Kind::kNumber:
      return "het getal " + Literal(value);
    case Kind::kText:
      return "de tekst " + Literal(value);
    case Kind::kList:
      return "een lijst";
    case Kind::kFunction:
      return "een functie";
    case Kind::kObject:
      return "een object";
    case Kind::kOther:
    case Kind::kUnreadable:
      break;
  }
  return "een waarde van een andere soort";
}

template <typename T>
Conversion<T> WrongKind(const std::string& name, const char* expected, const ScriptValue& given) {
  return Refused<T>(name + " moet " + expected + " zijn, niet " + KindOf(given) + ".");
}

bool IsNumberOrText(const ScriptValue& value) {
  return value.kind == Kind::kNumber || value.kind == Kind::kText;
}

// The number of a number, or of a text that holds one whole; nullopt for a text that holds
// none.
std::optional<double> NumberIn(const ScriptValue& value) {
  // Callers must have passed IsNumberOrText first: any other kind would have its text read here as
  // if it were a number.
  if (value.kind == Kind::kNumber) return value.number;
  return WholeLeadingNumber(value.text);
}

}  // namespace

std::string MemberName(const char* member, const char* argument) {
  return argument ? std::string(member) + " (" + argument + ")" : std::string(member);
}

Conversion<std::int16_t> CountValue(const std::string& name, const ScriptValue& value) {
  if (!IsNumberOrText(value)) return WrongKind<std::int16_t>(name, "een getal", value);
  const std::optional<double> number = NumberIn(value);
  // NaN is refused here as no number; an infinity goes on to RoundToInt16.
  if (!number || std::isnan(*number)) {
    return Refused<std::int16_t>(name + ": " + Literal(value) + " is geen getal.");
  }
  // The condition tests whether there is a result, not its value, so a count of 0 is accepted.
  if (const std::optional<std::int16_t> whole = RoundToInt16(*number)) return {*whole, {}};
  return Refused<std::int16_t>(name + ": " + Literal(value) +
                               " past niet in een geheel getal van 16 bits.");
}

Conversion<bool> TruthValue(const std::string& name, const ScriptValue& value) {
  if (value.kind == Kind::kBoolean) return {value.truth, {}};
  if (value.kind != Kind::kNumber) return WrongKind<bool>(name, "true, false of een getal", value);
  // This must come before the comparison below, since NaN != 0 holds and would make NaN true.
  if (std::isnan(value.number)) return Refused<bool>(name + ": NaN is geen getal.");
  return {value.number != 0, {}};
}

Conversion<std::string> ParameterTextValue(const std::string& name, const ScriptValue& value) {
  if (!IsNumberOrText(value)) {
    return WrongKind<std::string>(name, "een tekst of een getal", value);
  }
  // A number passes as its script text without a check of its value, so NaN and the infinities are
  // accepted here too.
  return {value.text, {}};
}

Conversion<std::string> FileNameValue(const std::string& name, const ScriptValue& value) {
  if (value.kind != Kind::kText) return WrongKind<std::string>(name, "een tekst", value);
  return {value.text, {}};
}

Conversion<double> FiniteValue(const std::string& name, const ScriptValue& value) {
  if (!IsNumberOrText(value)) return WrongKind<double>(name, "een eindig getal", value);
  const std::optional<double> number = NumberIn(value);
  if (!number || !std::isfinite(*number)) {
    return Refused<double>(name + ": " + Literal(value) + " is geen eindig getal.");
  }
  return {*number, {}};
}

std::string UnreadableRefusal(const std::string& name) {
  return name + ": het argument kon niet worden gelezen.";
}

std::string UnwritableRefusal(const std::string& name) {
  return name + ": het resultaat kon niet in het argument worden geschreven.";
}

}  // namespace tablaris
