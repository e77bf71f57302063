#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QJSEngine;

namespace tablaris {

class ControlBridge;
class ScriptWatchdog;
class Varoctrl;

// Where page code writes: a line for standard output (console.log) and a line for standard
// error (every failure of the code).
struct ScriptOutput {
  std::function<void(const std::string&)> out;
  std::function<void(const std::string&)> err;
  static ScriptOutput Standard();
};

// Page code runs this long before it is interrupted.
inline constexpr std::chrono::milliseconds kScriptTimeLimit{5000};

// The script engine of one page: its scripts and its buttons' code, with every control the
// page lets scripts reach as a global named by the control's id, `window` as the global
// object, `console` and `window.close()`. The engine starts with the first code that runs.
class PageScripts : public QObject {
  Q_OBJECT

 public:
  // pagePath names the page in reports and gives the folder of the files its code may use.
  PageScripts(const std::string& pagePath, ScriptOutput output,
              std::chrono::milliseconds limit = kScriptTimeLimit);
  ~PageScripts() override;

  void AddControl(const std::string& id, Varoctrl& control);

  // Runs code written on that line of the page on; a failure is reported and ends only this
  // code.
  void RunScript(const std::string& code, int line);
  // The same for a button's onclick code, which runs as the body of a function.
  void RunHandler(const std::string& code, int line);

  bool Started() const { return engine_ != nullptr; }

  // For the page's code, through `console` and `window`.
  Q_INVOKABLE void WriteOut(const QString& line);
  Q_INVOKABLE void WriteErr(const QString& line);
  Q_INVOKABLE void Close();

 signals:
  // window.close(): the container ends once the code that asked has run.
  void closeRequested();

 private:
  void Start();
  void Expose(const std::string& id, Varoctrl& control);
  void Run(const QString& program, int line);
  void Report(int line, const QString& what);

  const std::string pagePath_;
  const std::string pageFolder_;
  const QString pageUrl_;
  ScriptOutput output_;
  const std::chrono::milliseconds limit_;
  std::vector<std::pair<std::string, Varoctrl*>> controls_;
  std::unique_ptr<QJSEngine> engine_;
  std::unique_ptr<ScriptWatchdog> watchdog_;
  std::vector<std::unique_ptr<ControlBridge>> bridges_;
};

}  // namespace tablaris
