/*
 * Carries the calls of page scripts to the dispatch object of one control. Each argument is first
 * converted by the helpers of script_values.h, and a refusal is returned before the control is
 * called. An error from the dispatch call comes back as text in the same way. Members of the same
 * shape share a private helper that takes a pointer to the dispatch member. They pass it __func__,
 * so the C++ method names end up in the texts a script sees and must stay equal to the interface's
 * names.
 */
#include "host/control_bridge.h"

#include <QJSEngine>

#include "control/varoctrl.h"
#include "host/page_files.h"
#include "host/script_values.h"
#include "host/script_watchdog.h"

namespace tablaris {

namespace {

// Success becomes the empty text, which the callers read as no error.
QString Text(const DispatchError& error) {
  return error ? QString::fromStdString(*error) : QString();
}

}  // namespace

// The watchdog is kept by reference and must outlive the bridge.
ControlBridge::ControlBridge(Varoctrl& control, std::string pageFolder, ScriptWatchdog& watchdog)
    : dispatch_(control), pageFolder_(std::move(pageFolder)), watchdog_(watchdog) {}

// The time a modal window is open is the learner's, not the script's.
void ControlBridge::ShowModal(ShowWindow show) {
  // The pause needs a named object: an unnamed temporary would be destroyed before the window is
  // shown.
  ScriptWatchdog::Paused paused(watchdog_);
  (dispatch_.*show)();
}

void ControlBridge::ShowAboutBox() {
  ShowModal(&VaroctrlDispatch::ShowAboutBox);
}

void ControlBridge::ShowfrmMelding() {
  ShowModal(&VaroctrlDispatch::ShowfrmMelding);
}

void ControlBridge::ShowfrmFoutmelding() {
  ShowModal(&VaroctrlDispatch::ShowfrmFoutmelding);
}

void ControlBridge::ShowfrmPivotelement() {
  ShowModal(&VaroctrlDispatch::ShowfrmPivotelement);
}

QString ControlBridge::InitTableau() {
  return Text(dispatch_.InitTableau());
}

QString ControlBridge::SchrijfTableau(const QJSValue& strFile) {
  // __func__ is taken outside the lambda; inside it would name the lambda's own call operator
  // instead of the member.
  return CallWithPageFile(
      __func__, [this](std::string& path) { return dispatch_.SchrijfTableau(path); }, strFile);
}

QString ControlBridge::LeesTableau(const QJSValue& strFile) {
  return CallWithPageFile(
      __func__, [this](std::string& path) { return dispatch_.LeesTableau(path); }, strFile);
}

// The script names the file; what is read or written is that file in the page's folder. The
// name is only read.
QString ControlBridge::CallWithPageFile(const char* member, const FileCall& call,
                                        const QJSValue& strFile) {
  const QString argument = MemberName(member, "strFile");
  // The engine is looked up from this object at each call, so the bridge keeps no engine pointer
  // of its own.
  const ScriptValue<QJSValue> given = ReferenceValue(qjsEngine(this), argument, strFile);
  if (!given.value) return given.refusal;
  const ScriptValue<std::string> name = FileNameValue(argument, *given.value);
  if (!name.value) return name.refusal;
  const PageFile file = ResolvePageFile(pageFolder_, *name.value);
  if (!file.refusal.empty()) return QString::fromStdString(file.refusal);
  // The dispatch members take a std::string& and file is const, so they get a local copy. Whatever
  // they change in it is dropped, and the script's variable keeps its value.
  std::string path = file.path;
  return Text(call(path));
}

// The number is written back only when it was given as one: a by-reference argument of
// another kind is a copy, as a call by value is.
QString ControlBridge::strSoortGetal(QJSValue blnBRK, QJSValue dblX, QJSValue strX) {
  // Both inputs are unwrapped and converted before the dispatch call, so a refusal of either
  // leaves the script's variables unwritten. strX is only a result: its old value is not checked.
  // blnBRK is only an input: fraction is not written back.
  QJSEngine* engine = qjsEngine(this);
  const QString brkName = MemberName(__func__, "blnBRK");
  const QString xName = MemberName(__func__, "dblX");
  const ScriptValue<QJSValue> brkGiven = ReferenceValue(engine, brkName, blnBRK);
  if (!brkGiven.value) return brkGiven.refusal;
  const ScriptValue<bool> brk = TruthValue(brkName, *brkGiven.value);
  if (!brk.value) return brk.refusal;
  const ScriptValue<QJSValue> xGiven = ReferenceValue(engine, xName, dblX);
  if (!xGiven.value) return xGiven.refusal;
  const ScriptValue<double> x = FiniteValue(xName, *xGiven.value);
  if (!x.value) return x.refusal;

  bool fraction = *brk.value;
  double number = *x.value;
  std::string text;
  dispatch_.strSoortGetal(fraction, number, text);
  // Looks at the value the script gave, not at the converted x, which is a double in either case.
  if (xGiven.value->isNumber()) {
    const QString refusal = WriteReference(engine, xName, dblX, number);
    if (!refusal.isEmpty()) return refusal;
  }
  // The answer of this last write is the answer of the call. When writing dblX was refused above,
  // strX is not written.
  return WriteReference(engine, MemberName(__func__, "strX"), strX, QString::fromStdString(text));
}

// A count refused by its bounds is named as a value of another kind is.
QString ControlBridge::SetCount(const char* member, CountSetter setter, const QJSValue& value) {
  const QString name = MemberName(member);
  const ScriptValue<std::int16_t> count = CountValue(name, value);
  if (!count.value) return count.refusal;
  // The condition holds when the setter returned an error. The conversion has already brought the
  // value within 16 bits, so the error here is the control's own.
  if (const DispatchError problem = (dispatch_.*setter)(*count.value)) {
    return name + QStringLiteral(": ") + QString::fromStdString(*problem);
  }
  return {};
}

QString ControlBridge::prmNrBeslisVar(const QJSValue& value) {
  return SetCount(__func__, &VaroctrlDispatch::prmNrBeslisVar, value);
}

QString ControlBridge::prmNrKleinerGelijkVglen(const QJSValue& value) {
  return SetCount(__func__, &VaroctrlDispatch::prmNrKleinerGelijkVglen, value);
}

QString ControlBridge::prmNrGroterGelijkVglen(const QJSValue& value) {
  return SetCount(__func__, &VaroctrlDispatch::prmNrGroterGelijkVglen, value);
}

QString ControlBridge::prmNrGelijkVglen(const QJSValue& value) {
  return SetCount(__func__, &VaroctrlDispatch::prmNrGelijkVglen, value);
}

// Converted like the counts, so the value reaches the control as a 16-bit integer, but the only
// refusal passed to the script is that of the conversion.
QString ControlBridge::prmBigM(const QJSValue& value) {
  const ScriptValue<std::int16_t> m = CountValue(MemberName(__func__), value);
  if (!m.value) return m.refusal;
  dispatch_.prmBigM(*m.value);
  return {};
}

QString ControlBridge::prmShow(const QJSValue& value) {
  const ScriptValue<bool> show = TruthValue(MemberName(__func__), value);
  if (!show.value) return show.refusal;
  // Unlike the other setters for a single value, this one passes on the control's error without
  // the member's name in front.
  return Text(dispatch_.prmShow(*show.value));
}

// These setters return nothing, so the conversion is the only step that can refuse.
QString ControlBridge::SetText(const char* member, TextSetter setter, const QJSValue& value) {
  const ScriptValue<std::string> text = ParameterTextValue(MemberName(member), value);
  if (!text.value) return text.refusal;
  (dispatch_.*setter)(*text.value);
  return {};
}

QString ControlBridge::prmDLfunctie(const QJSValue& value) {
  return SetText(__func__, &VaroctrlDispatch::prmDLfunctie, value);
}

QString ControlBridge::prmKleinerGelijkVglen(const QJSValue& value) {
  return SetText(__func__, &VaroctrlDispatch::prmKleinerGelijkVglen, value);
}

QString ControlBridge::prmGroterGelijkVglen(const QJSValue& value) {
  return SetText(__func__, &VaroctrlDispatch::prmGroterGelijkVglen, value);
}

QString ControlBridge::prmGelijkVglen(const QJSValue& value) {
  return SetText(__func__, &VaroctrlDispatch::prmGelijkVglen, value);
}

QString ControlBridge::prmRL(const QJSValue& value) {
  return SetText(__func__, &VaroctrlDispatch::prmRL, value);
}

}  // namespace tablaris
