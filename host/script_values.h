#pragma once

#include <QJSValue>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class QJSEngine;

namespace tablaris {

// What page code may pass to the control's members, by the kind of value each takes; every
// other value is refused with a Dutch text that names the member, or the member and its
// argument ("strSoortGetal (dblX)"), and the kind of value it was given. A number in a text
// is read as a page parameter's text is: blanks around it allowed.
template <typename T>
struct ScriptValue {
  std::optional<T> value;  // nullopt when refused
  QString refusal;
};

// How a refusal names what it refuses.
QString MemberName(const char* member, const char* argument = nullptr);

// A count or M: a number or a number in a text, rounded as counts are, within 16 bits.
ScriptValue<std::int16_t> CountValue(const QString& name, const QJSValue& value);
// true or false, or a number: 0 is false, any other true.
ScriptValue<bool> TruthValue(const QString& name, const QJSValue& value);
// A parameter text: a text, or a number as its JavaScript text (5 gives "5").
ScriptValue<std::string> ParameterTextValue(const QString& name, const QJSValue& value);
// A file name: a text alone.
ScriptValue<std::string> FileNameValue(const QString& name, const QJSValue& value);
// A finite number, or one in a text.
ScriptValue<double> FiniteValue(const QString& name, const QJSValue& value);

// The value of a by-reference argument (an object with a value); refused when its value
// cannot be read, a getter that throws for one.
ScriptValue<QJSValue> ReferenceValue(QJSEngine* engine, const QString& name,
                                     const QJSValue& reference);
// Writes a result into a by-reference argument; the refusal when a setter throws, else empty.
QString WriteReference(QJSEngine* engine, const QString& name, QJSValue& reference,
                       const QJSValue& value);

}  // namespace tablaris
