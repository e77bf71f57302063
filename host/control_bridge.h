#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "control/dispatch.h"

namespace tablaris {

class ScriptWatchdog;
class Varoctrl;

// The scripting interface of one control as page code meets it. A by-reference argument
// arrives as an object whose value is read before the call and, where the member gives a
// result, written after it; each member takes the values script_values.h names. A call that
// fails answers the Dutch text for the script to throw, and every other call the empty text.
// The page's script wraps these in the control's members (see PageScripts).
class ControlBridge : public QObject {
  Q_OBJECT

 public:
  ControlBridge(Varoctrl& control, std::string pageFolder, ScriptWatchdog& watchdog);

  // Methods, each named as in the interface.
  Q_INVOKABLE void ShowAboutBox();
  Q_INVOKABLE void ShowfrmMelding();
  Q_INVOKABLE void ShowfrmFoutmelding();
  Q_INVOKABLE void ShowfrmPivotelement();
  Q_INVOKABLE QString InitTableau();
  Q_INVOKABLE QString SchrijfTableau(const QJSValue& strFile);
  Q_INVOKABLE QString LeesTableau(const QJSValue& strFile);
  Q_INVOKABLE QString strSoortGetal(QJSValue blnBRK, QJSValue dblX, QJSValue strX);

  // Property setters.
  Q_INVOKABLE QString prmNrBeslisVar(const QJSValue& value);
  Q_INVOKABLE QString prmNrKleinerGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmNrGroterGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmNrGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmBigM(const QJSValue& value);
  Q_INVOKABLE QString prmShow(const QJSValue& value);
  Q_INVOKABLE QString prmDLfunctie(const QJSValue& value);
  Q_INVOKABLE QString prmKleinerGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmGroterGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmRL(const QJSValue& value);

 private:
  using ShowWindow = void (VaroctrlDispatch::*)();
  void ShowModal(ShowWindow show);
  using FileCall = std::function<DispatchError(std::string&)>;
  QString CallWithPageFile(const char* member, const FileCall& call, const QJSValue& strFile);
  using CountSetter = DispatchError (VaroctrlDispatch::*)(std::int16_t);
  QString SetCount(const char* member, CountSetter setter, const QJSValue& value);
  using TextSetter = void (VaroctrlDispatch::*)(const std::string&);
  QString SetText(const char* member, TextSetter setter, const QJSValue& value);

  VaroctrlDispatch dispatch_;
  const std::string pageFolder_;
  ScriptWatchdog& watchdog_;
};

}  // namespace tablaris
