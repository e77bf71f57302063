#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scripting/script_watchdog.h"

class QJSEngine;
class QWidget;

namespace tablaris {

class ControlBridge;
class Varoctrl;

// Where page code writes: a line for standard output (console.log) and a line for standard
// error (every failure of the code).
struct ScriptOutput {
  std::function<void(const std::string&)> out;
  std::function<void(const std::string&)> err;
  static ScriptOutput Standard();
};

// Page code runs this long before it is stopped; the page's scripts together, this long.
inline constexpr std::chrono::milliseconds kScriptTimeLimit{5000};
inline constexpr std::chrono::milliseconds kPageScriptBudget{10000};
// The longest text a script may make, and the longest list a script may make or go through, in
// one call of the engine's own (which no interrupt reaches), in characters or elements: so that
// no such call runs for long or takes much memory.
inline constexpr int kLargestScriptValue = 1 << 20;
// The memory by which the program may grow while page code runs, in bytes.
inline constexpr std::size_t kScriptMemoryLimit = std::size_t{1} << 30;

// The script engine of one page: its scripts and its buttons' code, with every control the
// page lets scripts reach as a global named by the control's id, `window` as the global
// object, `console`, `alert` and `window.close()`. The engine starts with the first code that
// runs.
class PageScripts : public QObject {
  Q_OBJECT

 public:
  // pagePath names the page in reports and gives the folder of the files its code may use.
  PageScripts(const std::string& pagePath, ScriptOutput output,
              std::chrono::milliseconds limit = kScriptTimeLimit,
              std::chrono::milliseconds budget = kPageScriptBudget);
  ~PageScripts() override;

  void AddControl(const std::string& id, Varoctrl& control);
  // Where each failure of the code is said once more, in Dutch, for the page itself.
  void SetNotes(std::function<void(const std::string&)> note) { note_ = std::move(note); }
  // The window that owns the code's message windows, and the page's title that they show.
  void SetWindow(QWidget* window, const QString& title) {
    window_ = window;
    title_ = title;
  }
  void LimitMemory(std::size_t bytes) { memoryLimit_ = bytes; }
  // When nobody watches, the time a modal window of the code is open counts as the code's.
  void SetUnattended(bool unattended) { unattended_ = unattended; }

  // Runs a script written on that line of the page on, within what is left of the page's
  // budget; a failure is reported and ends only this script.
  void RunScript(const std::string& code, int line);
  // The same for a button's onclick code, which runs as the body of a function, within the
  // time limit alone.
  void RunHandler(const std::string& code, int line);
  // What the page holds that is not run, said as a failure of its code is.
  void ReportPage(const std::string& what);
  // The page is gone: the code that runs now is stopped, and no code runs after it.
  void End();

  bool Started() const { return engine_ != nullptr; }
  bool Running() const { return running_ > 0; }

  // For the page's code, through `console`, `alert` and `window`.
  Q_INVOKABLE void WriteOut(const QString& line);
  Q_INVOKABLE void WriteErr(const QString& line);
  Q_INVOKABLE void Alert(const QString& text);
  Q_INVOKABLE void Close();

 signals:
  // window.close(): the container ends once the code that asked has run.
  void closeRequested();

 private:
  void Start();
  void Expose(const std::string& id, Varoctrl& control);
  // Whether the code was stopped, the time it used, and the line it failed or stopped on.
  struct Ran {
    ScriptWatchdog::Reason stopped;
    std::chrono::steady_clock::duration used;
    int at;
  };
  Ran Run(const QString& program, int line, std::chrono::milliseconds limit);
  void ReportStop(const Ran& ran);
  void Report(int line, const QString& what);

  const std::string pagePath_;
  const std::string pageFolder_;
  const QString pageUrl_;
  ScriptOutput output_;
  std::function<void(const std::string&)> note_;
  const std::chrono::milliseconds limit_;
  const std::chrono::milliseconds budget_;
  std::chrono::steady_clock::duration spent_{};
  bool budgetSpent_ = false;
  bool ended_ = false;
  bool unattended_ = false;
  std::size_t memoryLimit_ = kScriptMemoryLimit;
  int running_ = 0;
  QWidget* window_ = nullptr;
  QString title_;
  std::vector<std::pair<std::string, Varoctrl*>> controls_;
  std::unique_ptr<QJSEngine> engine_;
  std::unique_ptr<ScriptWatchdog> watchdog_;
  std::vector<std::unique_ptr<ControlBridge>> bridges_;
};

}  // namespace tablaris
