#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <string>

#include "engine/commands/engine_context.h"

namespace tablaris {

class ScriptWatchdog;

// The scripting interface of one control as page code meets it: every member of the face's
// table (face/script_members.h) through one invokable. A by-reference argument arrives as an
// object whose value is read before the call and, where the member gives a result, written
// after it. A call that fails answers the Dutch text for the script to throw, and every other
// call the empty text. The page's script wraps this in the control's members (see
// PageScripts).
class ControlBridge : public QObject {
  Q_OBJECT

 public:
  ControlBridge(EngineContext& context, std::string pageFolder, ScriptWatchdog& watchdog);

  // The member of that name with the arguments in the list: a setter's value, a method's
  // by-reference objects.
  Q_INVOKABLE QString Call(const QString& member, const QJSValue& arguments);

 private:
  EngineContext& context_;
  const std::string pageFolder_;
  ScriptWatchdog& watchdog_;
};

}  // namespace tablaris
