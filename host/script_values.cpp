/*
 * Turns the values that page code passes into C++ values, or into a Dutch refusal. The converters
 * for counts, truth values, texts and finite numbers first check the JavaScript kind and then the
 * content, so a wrong kind and an unusable number get different messages. By-reference arguments
 * go through their "value" property, where page code may run as a getter or setter; an exception
 * from it is taken off the engine and becomes a refusal too.
 */
#include "host/script_values.h"

#include <QJSEngine>
#include <QJSManagedValue>
#include <cmath>

#include "engine/count_bounds.h"
#include "engine/messages.h"
#include "numbers/leading_number.h"

namespace tablaris {

namespace {

const QString kValueProperty = QStringLiteral("value");

// A text given longer than this is cut in a refusal.
constexpr int kLongestShownText = 60;

// T appears only in the result, so callers have to name it: Refused<bool>(...).
template <typename T>
ScriptValue<T> Refused(const QString& refusal) {
  return {std::nullopt, refusal};
}

// A script's number or text as a refusal quotes it, control characters named.
QString Literal(const QJSValue& value) {
  if (!value.isString()) return value.toString();
  QString text = value.toString();
  // Cut before control characters are named, so the quoted text can still come out longer than the
  // limit. A text of 70 characters keeps its first 60, followed by three dots.
  if (text.size() > kLongestShownText) text = text.left(kLongestShownText) + QStringLiteral("...");
  return QLatin1Char('"') + QString::fromStdString(ShownInMessage(text.toStdString())) +
         QLatin1Char('"');
}

QString KindOf(const QJSValue& value) {
  if (value.isUndefined()) return QStringLiteral("undefined");
  if (value.isNull()) return QStringLiteral("null");
  if (value.isBool()) return QStringLiteral("de waarheidswaarde ") + value.toString();
  if (value.isNumber()) return QStringLiteral("het getal ") + Literal(value);
  if (value.isString()) return QStringLiteral("de tekst ") + Literal(value);
  // Arrays and functions are objects as well in JavaScript, so they must be tested before isObject
  // or they would be reported as plain objects.
  if (value.isArray()) return QStringLiteral("een lijst");
  if (value.isCallable()) return QStringLiteral("een functie");
  if (value.isObject()) return QStringLiteral("een object");
  return QStringLiteral("een waarde van een andere soort");
}

template <typename T>
ScriptValue<T> WrongKind(const QString& name, const char* expected, const QJSValue& given) {
  // One arg call fills all three places at once, so a "%1" inside the quoted page text is left as
  // it is and not taken for a place to fill.
  return Refused<T>(QStringLiteral("%1 moet %2 zijn, niet %3.")
                        .arg(name, QString::fromUtf8(expected), KindOf(given)));
}

bool IsNumberOrText(const QJSValue& value) {
  return value.isNumber() || value.isString();
}

// The number of a number, or of a text that holds one whole; nullopt for a text that holds
// none.
std::optional<double> NumberIn(const QJSValue& value) {
  // A number may still be NaN or infinite here; the callers check for that.
  if (value.isNumber()) return value.toNumber();
  return WholeLeadingNumber(value.toString().toStdString());
}

}  // namespace

QString MemberName(const char* member, const char* argument) {
  const QString name = QString::fromUtf8(member);
  return argument ? QStringLiteral("%1 (%2)").arg(name, QString::fromUtf8(argument)) : name;
}

// Refuses in three stages: the kind, then a text without a number or a NaN, then the range. The
// list [5] fails the first, "abc" the second and 70000 the third, since a signed 16-bit integer
// ends at 32767.
ScriptValue<std::int16_t> CountValue(const QString& name, const QJSValue& value) {
  if (!IsNumberOrText(value)) return WrongKind<std::int16_t>(name, "een getal", value);
  const std::optional<double> number = NumberIn(value);
  if (!number || std::isnan(*number)) {
    return Refused<std::int16_t>(QStringLiteral("%1: %2 is geen getal.").arg(name, Literal(value)));
  }
  if (const std::optional<std::int16_t> whole = RoundToInt16(*number)) return {*whole, {}};
  return Refused<std::int16_t>(QStringLiteral("%1: %2 past niet in een geheel getal van 16 bits.")
                                   .arg(name, Literal(value)));
}

ScriptValue<bool> TruthValue(const QString& name, const QJSValue& value) {
  if (value.isBool()) return {value.toBool(), {}};
  // Texts are refused here, even "true" or "0"; the other numeric converters do accept a number in
  // a text.
  if (!value.isNumber()) return WrongKind<bool>(name, "true, false of een getal", value);
  const double number = value.toNumber();
  // NaN differs from 0, so without this test it would count as true.
  if (std::isnan(number)) return Refused<bool>(QStringLiteral("%1: NaN is geen getal.").arg(name));
  return {number != 0, {}};
}

// The content is not judged here: any number passes as its text, NaN as "NaN".
ScriptValue<std::string> ParameterTextValue(const QString& name, const QJSValue& value) {
  if (!IsNumberOrText(value)) return WrongKind<std::string>(name, "een tekst of een getal", value);
  return {value.toString().toStdString(), {}};
}

ScriptValue<std::string> FileNameValue(const QString& name, const QJSValue& value) {
  if (!value.isString()) return WrongKind<std::string>(name, "een tekst", value);
  return {value.toString().toStdString(), {}};
}

ScriptValue<double> FiniteValue(const QString& name, const QJSValue& value) {
  if (!IsNumberOrText(value)) return WrongKind<double>(name, "een eindig getal", value);
  const std::optional<double> number = NumberIn(value);
  // isfinite turns away NaN and both infinities, and an empty optional means that the text held no
  // number.
  if (!number || !std::isfinite(*number)) {
    return Refused<double>(
        QStringLiteral("%1: %2 is geen eindig getal.").arg(name, Literal(value)));
  }
  return {*number, {}};
}

// QJSValue::property answers what a getter throws as if it were the value; a managed value
// leaves the exception with the engine.
ScriptValue<QJSValue> ReferenceValue(QJSEngine* engine, const QString& name,
                                     const QJSValue& reference) {
  // Without an engine there is nowhere to look for an exception, so the value is taken as read.
  if (!engine) return {reference.property(kValueProperty), {}};
  const QJSValue value = QJSManagedValue(reference, engine).property(kValueProperty);
  if (!engine->hasError()) return {value, {}};
  // Takes the exception off the engine; left there, it would still be pending after this call, and
  // a later hasError would report it for another argument.
  engine->catchError();
  return Refused<QJSValue>(QStringLiteral("%1: het argument kon niet worden gelezen.").arg(name));
}

QString WriteReference(QJSEngine* engine, const QString& name, QJSValue& reference,
                       const QJSValue& value) {
  if (!engine) {
    reference.setProperty(kValueProperty, value);
    return {};
  }
  // The reference is an object shared with the page, so the page sees the new value through its
  // own variable. A setter defined there runs during this line.
  QJSManagedValue(reference, engine).setProperty(kValueProperty, value);
  if (!engine->hasError()) return {};
  engine->catchError();
  return QStringLiteral("%1: het resultaat kon niet in het argument worden geschreven.").arg(name);
}

}  // namespace tablaris
