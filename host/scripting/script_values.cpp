/*
 * Translates values between the script engine and the face's rules, in both directions, and reads
 * or writes the value property of by-reference objects. Given an engine, an exception from a
 * page's getter or setter is caught here and becomes a return value.
 */
#include "host/scripting/script_values.h"

#include <QJSEngine>
#include <QJSManagedValue>

namespace tablaris {

namespace {

const QString kValueProperty = QStringLiteral("value");

using Kind = ScriptValue::Kind;

ScriptValue Of(Kind kind) {
  ScriptValue value;
  value.kind = kind;
  return value;
}

// Only a number goes back as a number; every other kind is written from its text field, so truth
// is not consulted.
QJSValue JSValueOf(const ScriptValue& value) {
  if (value.kind == Kind::kNumber) return QJSValue(value.number);
  return QJSValue(QString::fromStdString(value.text));
}

}  // namespace

ScriptValue ScriptValueOf(const QJSValue& value) {
  if (value.isUndefined()) return Of(Kind::kUndefined);
  if (value.isNull()) return Of(Kind::kNull);
  if (value.isBool()) {
    ScriptValue truth = Of(Kind::kBoolean);
    truth.truth = value.toBool();
    return truth;
  }
  // A number keeps the engine's spelling beside it: 1.5 also carries "1.5".
  if (value.isNumber())
    return ScriptValue::Number(value.toNumber(), value.toString().toStdString());
  if (value.isString()) return ScriptValue::Text(value.toString().toStdString());
  // Arrays and functions are objects to the engine too, so both tests must precede isObject.
  if (value.isArray()) return Of(Kind::kList);
  if (value.isCallable()) return Of(Kind::kFunction);
  if (value.isObject()) return Of(Kind::kObject);
  return Of(Kind::kOther);
}

// QJSValue::property answers what a getter throws as if it were the value; a managed value
// leaves the exception with the engine.
ScriptValue ReferenceValue(QJSEngine* engine, const QJSValue& reference) {
  if (!engine) return ScriptValueOf(reference.property(kValueProperty));
  const QJSValue value = QJSManagedValue(reference, engine).property(kValueProperty);
  if (!engine->hasError()) return ScriptValueOf(value);
  // Takes the exception off the engine; left pending, it would make a later hasError blame another
  // access.
  engine->catchError();
  return Of(Kind::kUnreadable);
}

bool WriteReference(QJSEngine* engine, QJSValue& reference, const ScriptValue& value) {
  if (!engine) {
    reference.setProperty(kValueProperty, JSValueOf(value));
    return true;
  }
  QJSManagedValue(reference, engine).setProperty(kValueProperty, JSValueOf(value));
  if (!engine->hasError()) return true;
  engine->catchError();
  return false;
}

}  // namespace tablaris
