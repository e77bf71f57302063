#include "host/control_bridge.h"

#include <cmath>
#include <limits>
#include <variant>

#include "control/varoctrl.h"
#include "host/page_files.h"
#include "host/script_watchdog.h"

namespace tablaris {

namespace {

QString Text(const DispatchError& error) {
  return error ? QString::fromStdString(*error) : QString();
}

// A script's value as a 16-bit integer, converted as the interface converts a number: halves
// to the even neighbour; or why it is none.
std::variant<std::int16_t, QString> ToInt16(const QJSValue& value) {
  const double number = value.toNumber();
  if (std::isnan(number)) return QStringLiteral("%1 is geen getal.").arg(value.toString());
  // The current rounding mode is to the nearest, halves to even.
  const double whole = std::nearbyint(number);
  if (whole < std::numeric_limits<std::int16_t>::min() ||
      whole > std::numeric_limits<std::int16_t>::max()) {
    return QStringLiteral("Overloop: %1 past niet in een geheel getal van 16 bits.")
        .arg(value.toString());
  }
  return static_cast<std::int16_t>(whole);
}

QJSValue Value(const QJSValue& reference) {
  return reference.property(QStringLiteral("value"));
}

void SetValue(QJSValue& reference, const QJSValue& value) {
  reference.setProperty(QStringLiteral("value"), value);
}

}  // namespace

ControlBridge::ControlBridge(Varoctrl& control, std::string pageFolder, ScriptWatchdog& watchdog)
    : control_(control),
      dispatch_(control),
      pageFolder_(std::move(pageFolder)),
      watchdog_(watchdog) {}

void ControlBridge::ShowAboutBox() {
  ScriptWatchdog::Paused paused(watchdog_);
  dispatch_.ShowAboutBox();
}

void ControlBridge::ShowfrmMelding() {
  ScriptWatchdog::Paused paused(watchdog_);
  dispatch_.ShowfrmMelding();
}

void ControlBridge::ShowfrmFoutmelding() {
  ScriptWatchdog::Paused paused(watchdog_);
  dispatch_.ShowfrmFoutmelding();
}

void ControlBridge::ShowfrmPivotelement() {
  ScriptWatchdog::Paused paused(watchdog_);
  dispatch_.ShowfrmPivotelement();
}

QString ControlBridge::InitTableau() {
  return Text(dispatch_.InitTableau());
}

QString ControlBridge::SchrijfTableau(QJSValue strFile) {
  return CallWithPageFile([this](std::string& path) { return dispatch_.SchrijfTableau(path); },
                          strFile);
}

// A page reads a tableau to show it, so it is shown as the Open command shows one; the
// interface's own LeesTableau leaves the grid as it was.
QString ControlBridge::LeesTableau(QJSValue strFile) {
  return CallWithPageFile(
      [this](std::string& path) -> DispatchError {
        const FileResult result = control_.OpenTableauFile(path);
        if (result.status == FileResult::Status::kFailed) return result.description;
        return std::nullopt;
      },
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
