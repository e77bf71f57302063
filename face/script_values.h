#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tablaris {

// A value page code passes, as every face reads it from its own script engine.
struct ScriptValue {
  enum class Kind {
    kUndefined,
    kNull,
    kBoolean,
    kNumber,
    kText,
    kList,
    kFunction,
    kObject,
    kOther,
    kUnreadable,  // a by-reference argument whose value could not be read: its getter threw
  };
  Kind kind = Kind::kUndefined;
  bool truth = false;
  double number = 0;
  // A text's own (UTF-8), or a number's as JavaScript writes it ("1e+21", "-Infinity").
  std::string text;

  static ScriptValue Number(double number, std::string text) {
    return {Kind::kNumber, false, number, std::move(text)};
  }
  static ScriptValue Text(std::string text) { return {Kind::kText, false, 0, std::move(text)}; }
};

// What page code may pass to the control's members, by the kind of value each takes; every
// other value is refused with a Dutch text that names the member, or the member and its
// argument ("strSoortGetal (dblX)"), and the kind of value it was given. A number in a text
// is read as a page parameter's text is: blanks around it allowed.
template <typename T>
struct Conversion {
  std::optional<T> value;  // nullopt when refused
  std::string refusal;
};

// How a refusal names what it refuses.
std::string MemberName(const char* member, const char* argument = nullptr);

// A count or M: a number or a number in a text, rounded as counts are, within 16 bits.
Conversion<std::int16_t> CountValue(const std::string& name, const ScriptValue& value);
// true or false, or a number: 0 is false, any other true.
Conversion<bool> TruthValue(const std::string& name, const ScriptValue& value);
// A parameter text: a text, or a number as its JavaScript text (5 gives "5").
Conversion<std::string> ParameterTextValue(const std::string& name, const ScriptValue& value);
// A file name: a text alone.
Conversion<std::string> FileNameValue(const std::string& name, const ScriptValue& value);
// A finite number, or one in a text.
Conversion<double> FiniteValue(const std::string& name, const ScriptValue& value);

// The refusal of a by-reference argument whose value could not be read.
std::string UnreadableRefusal(const std::string& name);
// The refusal of a by-reference argument that would not take its result.
std::string UnwritableRefusal(const std::string& name);

}  // namespace tablaris
