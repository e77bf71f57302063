#pragma once

#include <QJSValue>

#include "face/script_values.h"

class QJSEngine;

namespace tablaris {

// A script engine's value as the face's rules read it (face/script_values.h).
ScriptValue ScriptValueOf(const QJSValue& value);

// The value of a by-reference argument (an object with a value); unreadable when its value
// cannot be read, a getter that throws for one.
ScriptValue ReferenceValue(QJSEngine* engine, const QJSValue& reference);
// Writes a result into a by-reference argument; false when a setter throws.
bool WriteReference(QJSEngine* engine, QJSValue& reference, const ScriptValue& value);

}  // namespace tablaris
