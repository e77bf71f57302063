/*
 * Carries a call from page code to the control. Call looks the member up by name, wraps the
 * JavaScript arguments in a BridgeCall and lets CallScriptMember do the work, which reads, writes,
 * resolves files and opens windows through that object. The result goes back as a text, empty for
 * success, so failures reach the page as a message and not as a C++ exception.
 */
#include "host/scripting/control_bridge.h"

#include <QJSEngine>

#include "face/script_members.h"
#include "host/scripting/page_files.h"
#include "host/scripting/script_values.h"
#include "host/scripting/script_watchdog.h"

namespace tablaris {

namespace {

// One call's arguments in the page's script engine, its files confined to the page's folder.
class BridgeCall : public ScriptCall {
 public:
  // Keeps the folder and the watchdog by reference, so it must not outlive the bridge; Call makes
  // one on the stack for each call.
  BridgeCall(QJSEngine* engine, const QJSValue& arguments, bool byReference,
             const std::string& pageFolder, ScriptWatchdog& watchdog)
      : engine_(engine),
        arguments_(arguments),
        byReference_(byReference),
        pageFolder_(pageFolder),
        watchdog_(watchdog) {}

  ScriptValue Read(int index) override {
    // An index past the end of the list gives undefined, not an error, so a missing argument is
    // judged as a value like any other.
    const QJSValue argument = arguments_.property(static_cast<quint32>(index));
    return byReference_ ? ReferenceValue(engine_, argument) : ScriptValueOf(argument);
  }

  bool Write(int index, const ScriptValue& value) override {
    // A local handle, but for an object it refers to the page's own one, so the write reaches the
    // page.
    QJSValue argument = arguments_.property(static_cast<quint32>(index));
    return WriteReference(engine_, argument, value);
  }

  File FileNamed(const std::string& name) override {
    // A refused name comes back with an empty path and the reason, which the caller has to look at
    // before it uses the path.
    PageFile file = ResolvePageFile(pageFolder_, name);
    return {std::move(file.path), std::move(file.refusal)};
  }

  // The time a modal window is open is the learner's, not the script's.
  void Modal(const std::function<void()>& show) override {
    // Lives until show returns, so the clock resumes only after the window has closed, with the
    // time that was left.
    ScriptWatchdog::Paused paused(watchdog_);
    show();
  }

 private:
  QJSEngine* engine_;
  const QJSValue arguments_;
  const bool byReference_;
  const std::string& pageFolder_;
  ScriptWatchdog& watchdog_;
};

}  // namespace

ControlBridge::ControlBridge(EngineContext& context, std::string pageFolder,
                             ScriptWatchdog& watchdog)
    : context_(context), pageFolder_(std::move(pageFolder)), watchdog_(watchdog) {}

QString ControlBridge::Call(const QString& member, const QJSValue& arguments) {
  const ScriptMember* called = FindScriptMember(member.toStdString());
  if (!called) return QStringLiteral("Varoctrl heeft geen lid %1.").arg(member);
  // A setter is given the plain value; the members of other kinds get objects, whose value is read
  // and written through the reference functions.
  BridgeCall call(qjsEngine(this), arguments, called->kind != MemberKind::kSetter, pageFolder_,
                  watchdog_);
  const DispatchError problem = CallScriptMember(*called, context_, call);
  // An empty optional means success and becomes the empty text.
  return problem ? QString::fromStdString(*problem) : QString();
}

}  // namespace tablaris
