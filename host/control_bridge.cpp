#include "host/control_bridge.h"

#include <cmath>
#include <variant>

#include "control/varoctrl.h"
#include "engine/count_bounds.h"
#include "host/page_files.h"
#include "host/script_watchdog.h"

namespace tablaris {

namespace {

QString Text(const DispatchError& error) {
  return error ? QString::fromStdString(*error) : QString();
}

// A script's value as a 16-bit integer, converted as the interface converts a number; or why
// it is none.
std::variant<std::int16_t, QString> ToInt16(const QJSValue& value) {
  const double number = value.toNumber();
  if (std::isnan(number)) return QStringLiteral("%1 is geen getal.").arg(value.toString());
  if (const std::optional<std::int16_t> whole = RoundToInt16(number)) return *whole;
  return QStringLiteral("Overloop: %1 past niet in een geheel getal van 16 bits.")
      .arg(value.toString());
}

QJSValue Value(const QJSValue& reference) {
  return reference.property(QStringLiteral("value"));
}

void SetValue(QJSValue& reference, const QJSValue& value) {
  reference.setProperty(QStringLiteral("value"), value);
}

}  // namespace

ControlBridge::ControlBridge(Varoctrl& control, std::string pageFolder, ScriptWatchdog& watchdog)
    : dispatch_(control), pageFolder_(std::move(pageFolder)), watchdog_(watchdog) {}

// The time a modal window is open is the learner's, not the script's.
void ControlBridge::ShowModal(ShowWindow show) {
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

QString ControlBridge::SchrijfTableau(QJSValue strFile) {
  return CallWithPageFile([this](std::string& path) { return dispatch_.SchrijfTableau(path); },
                          strFile);
}

QString ControlBridge::LeesTableau(QJSValue strFile) {
  return CallWithPageFile([this](std::string& path) { return dispatch_.LeesTableau(path); },
                          strFile);
}

// The script names the file; what is read or written is that file in the page's folder, and
// the script gets its own name back.
QString ControlBridge::CallWithPageFile(const FileCall& call, QJSValue strFile) {
  const std::string name = Value(strFile).toString().toStdString();
  const PageFile file = ResolvePageFile(pageFolder_, name);
  if (!file.refusal.empty()) return QString::fromStdString(file.refusal);
  std::string path = file.path;
  const DispatchError error = call(path);
  SetValue(strFile, QString::fromStdString(name));
  return Text(error);
}

QString ControlBridge::strSoortGetal(QJSValue blnBRK, QJSValue dblX, QJSValue strX) {
  bool fraction = Value(blnBRK).toBool();
  double x = Value(dblX).toNumber();
  if (!std::isfinite(x)) {
    return QStringLiteral("%1 is geen eindig getal.").arg(Value(dblX).toString());
  }
  std::string text = Value(strX).toString().toStdString();
  dispatch_.strSoortGetal(fraction, x, text);
  SetValue(blnBRK, fraction);
  SetValue(dblX, x);
  SetValue(strX, QString::fromStdString(text));
  return {};
}

QString ControlBridge::SetCount(CountSetter setter, const QJSValue& value) {
  const auto count = ToInt16(value);
  if (const auto* refusal = std::get_if<QString>(&count)) return *refusal;
  return Text((dispatch_.*setter)(std::get<std::int16_t>(count)));
}

QString ControlBridge::prmNrBeslisVar(const QJSValue& value) {
  return SetCount(&VaroctrlDispatch::prmNrBeslisVar, value);
}

QString ControlBridge::prmNrKleinerGelijkVglen(const QJSValue& value) {
  return SetCount(&VaroctrlDispatch::prmNrKleinerGelijkVglen, value);
}

QString ControlBridge::prmNrGroterGelijkVglen(const QJSValue& value) {
  return SetCount(&VaroctrlDispatch::prmNrGroterGelijkVglen, value);
}

QString ControlBridge::prmNrGelijkVglen(const QJSValue& value) {
  return SetCount(&VaroctrlDispatch::prmNrGelijkVglen, value);
}

QString ControlBridge::prmBigM(const QJSValue& value) {
  const auto m = ToInt16(value);
  if (const auto* refusal = std::get_if<QString>(&m)) return *refusal;
  dispatch_.prmBigM(std::get<std::int16_t>(m));
  return {};
}

QString ControlBridge::prmShow(const QJSValue& value) {
  return Text(dispatch_.prmShow(value.toBool()));
}

void ControlBridge::prmDLfunctie(const QJSValue& value) {
  dispatch_.prmDLfunctie(value.toString().toStdString());
}

void ControlBridge::prmKleinerGelijkVglen(const QJSValue& value) {
  dispatch_.prmKleinerGelijkVglen(value.toString().toStdString());
}

void ControlBridge::prmGroterGelijkVglen(const QJSValue& value) {
  dispatch_.prmGroterGelijkVglen(value.toString().toStdString());
}

void ControlBridge::prmGelijkVglen(const QJSValue& value) {
  dispatch_.prmGelijkVglen(value.toString().toStdString());
}

void ControlBridge::prmRL(const QJSValue& value) {
  dispatch_.prmRL(value.toString().toStdString());
}

}  // namespace tablaris
