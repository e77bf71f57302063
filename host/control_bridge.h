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
// arrives as an object whose value is read before the call and written back after it; a call
// that fails answers the Dutch text for the script to throw, and every other call the empty
// text. The page's script wraps these in the control's members (see PageScripts).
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
  Q_INVOKABLE QString SchrijfTableau(QJSValue strFile);
  Q_INVOKABLE QString LeesTableau(QJSValue strFile);
  Q_INVOKABLE QString strSoortGetal(QJSValue blnBRK, QJSValue dblX, QJSValue strX);

  // Property setters.
  Q_INVOKABLE QString prmNrBeslisVar(const QJSValue& value);
  Q_INVOKABLE QString prmNrKleinerGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmNrGroterGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmNrGelijkVglen(const QJSValue& value);
  Q_INVOKABLE QString prmBigM(const QJSValue& value);
  Q_INVOKABLE QString prmShow(const QJSValue& value);
  Q_INVOKABLE void prmDLfunctie(const QJSValue& value);
  Q_INVOKABLE void prmKleinerGelijkVglen(const QJSValue& value);
  Q_INVOKABLE void prmGroterGelijkVglen(const QJSValue& value);
  Q_INVOKABLE void prmGelijkVglen(const QJSValue& value);
  Q_INVOKABLE void prmRL(const QJSValue& value);

 private:
  using ShowWindow = void (VaroctrlDispatch::*)();
  void ShowModal(ShowWindow show);
  using FileCall = std::function<DispatchError(std::string&)>;
  QString CallWithPageFile(const FileCall& call, QJSValue strFile);
  using CountSetter = DispatchError (VaroctrlDispatch::*)(std::int16_t);
  QString SetCount(CountSetter setter, const QJSValue& value);

  VaroctrlDispatch dispatch_;
  const std::string pageFolder_;
  ScriptWatchdog& watchdog_;
};

}  // namespace tablaris
