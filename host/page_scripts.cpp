#include "host/page_scripts.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QRegularExpression>
#include <cstdio>
#include <vector>

#include "host/control_bridge.h"
#include "host/script_members.h"
#include "host/script_watchdog.h"

namespace tablaris {

namespace {

// The name under which the engine knows the code of our own, apart from the page's.
constexpr char kOwnCode[] = "tablaris:varoctrl";

// The page's console and close, over the page's native object.
constexpr char kPagePrelude[] = R"js(
(function (global, page) {
  function line(args) { return Array.prototype.map.call(args, String).join(" "); }
  global.console = {
    log: function () { page.WriteOut(line(arguments)); },
    info: function () { page.WriteOut(line(arguments)); },
    warn: function () { page.WriteErr(line(arguments)); },
    error: function () { page.WriteErr(line(arguments)); }
  };
  global.close = function () { page.Close(); };
})
)js";

// A control as page code meets it, over its bridge: methods that return nothing, properties
// that can only be set, by-reference arguments as objects with a value (a plain value goes in
// a new one, so its result is lost), and a failure thrown as an Error with its Dutch text.
constexpr char kControlWrapper[] = R"js(
(function (bridge, methods, byReference, setters) {
  function reference(a) { return a !== null && typeof a === "object" ? a : { value: a }; }
  function check(failure) { if (failure) throw new Error(failure); }
  var control = {};
  methods.forEach(function (name) {
    control[name] = function () { check(bridge[name]()); };
  });
  byReference.forEach(function (member) {
    control[member.name] = function () {
      var args = [];
      for (var i = 0; i < member.count; ++i) args.push(reference(arguments[i]));
      check(bridge[member.name].apply(bridge, args));
    };
  });
  setters.forEach(function (name) {
    Object.defineProperty(control, name, {
      set: function (value) { check(bridge[name](value)); },
      enumerable: true
    });
  });
  return new Proxy(control, {
    set: function (target, key, value) {
      if (setters.indexOf(key) < 0) {
        throw new TypeError("Varoctrl heeft geen eigenschap " + String(key) + " om te zetten.");
      }
      target[key] = value;
      return true;
    }
  });
})
)js";

template <std::size_t N>
QJSValue Names(QJSEngine& engine, const char* const (&names)[N]) {
  QJSValue array = engine.newArray(N);
  for (std::size_t i = 0; i < N; ++i)
    array.setProperty(static_cast<quint32>(i), names[i]);
  return array;
}

QJSValue ByReferenceMembers(QJSEngine& engine) {
  QJSValue array = engine.newArray(std::size(kScriptByReference));
  quint32 i = 0;
  for (const auto& member : kScriptByReference) {
    QJSValue entry = engine.newObject();
    entry.setProperty("name", member.name);
    entry.setProperty("count", member.count);
    array.setProperty(i++, entry);
  }
  return array;
}

// The lines of the page's code in a trace ("function:line:column:file"), innermost first.
std::vector<int> PageLines(const QStringList& trace) {
  static const QRegularExpression frame(QStringLiteral("^[^:]*:(\\d+):-?\\d+:(.*)$"));
  std::vector<int> lines;
  for (const QString& entry : trace) {
    const QRegularExpressionMatch match = frame.match(entry);
    if (match.hasMatch() && !match.captured(2).endsWith(kOwnCode)) {
      lines.push_back(match.captured(1).toInt());
    }
  }
  return lines;
}

// The page line an uncaught exception came from: the innermost frame of the page's code in
// the trace, else the error's own line, else where the code starts. A call that overflows the
// stack fails before its first line runs, and its frame names line 1: the line is then its
// caller's.
int LineOf(const QJSValue& error, const QStringList& trace, int start) {
  const std::vector<int> lines = PageLines(trace);
  const bool overflowed =
      error.property(QStringLiteral("name")).toString() == QLatin1String("RangeError");
  if (overflowed && lines.size() > 1 && lines[0] == 1) return lines[1];
  if (!lines.empty()) return lines[0];
  const int line = error.property(QStringLiteral("lineNumber")).toInt();
  return line > 0 ? line : start;
}

std::string FolderOf(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

void PutLine(std::FILE* stream, const std::string& line) {
  std::fputs(line.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

ScriptOutput ScriptOutput::Standard() {
  return {[](const std::string& line) { PutLine(stdout, line); },
          [](const std::string& line) { PutLine(stderr, line); }};
}

PageScripts::PageScripts(const std::string& pagePath, ScriptOutput output,
                         std::chrono::milliseconds limit)
    : pagePath_(pagePath),
      pageFolder_(FolderOf(pagePath)),
      pageUrl_(QFileInfo(QString::fromStdString(pagePath)).absoluteFilePath()),
      output_(std::move(output)),
      limit_(limit) {}

PageScripts::~PageScripts() {
  // The bridges and the watchdog hold on to the engine.
  bridges_.clear();
  watchdog_.reset();
}

void PageScripts::AddControl(const std::string& id, Varoctrl& control) {
  controls_.emplace_back(id, &control);
  if (engine_) Expose(id, control);
}

void PageScripts::Start() {
  if (engine_) return;
  engine_ = std::make_unique<QJSEngine>();
  watchdog_ = std::make_unique<ScriptWatchdog>(*engine_, limit_);
  QJSValue global = engine_->globalObject();
  global.setProperty(QStringLiteral("window"), global);
  engine_->evaluate(kPagePrelude, kOwnCode).call({global, engine_->newQObject(this)});
  // The engine must not delete what it is handed.
  QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
  for (const auto& [id, control] : controls_)
    Expose(id, *control);
}

void PageScripts::Expose(const std::string& id, Varoctrl& control) {
  if (id.empty()) return;
  bridges_.push_back(std::make_unique<ControlBridge>(control, pageFolder_, *watchdog_));
  QObject* bridge = bridges_.back().get();
  QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
  const QJSValue wrapped =
      engine_->evaluate(kControlWrapper, kOwnCode)
          .call({engine_->newQObject(bridge), Names(*engine_, kScriptMethods),
                 ByReferenceMembers(*engine_), Names(*engine_, kScriptSetters)});
  engine_->globalObject().setProperty(QString::fromStdString(id), wrapped);
}

void PageScripts::RunScript(const std::string& code, int line) {
  Run(QString::fromStdString(code), line);
}

void PageScripts::RunHandler(const std::string& code, int line) {
  // On the lines of the attribute, so that a failure names the page's line.
  Run(QStringLiteral("(function () {") + QString::fromStdString(code) + QStringLiteral("\n})()"),
      line);
}

void PageScripts::Run(const QString& program, int line) {
  Start();
  QStringList trace;
  watchdog_->Begin();
  const QJSValue result = engine_->evaluate(program, pageUrl_, line, &trace);
  if (watchdog_->End()) {
    Report(line, QStringLiteral("het script liep langer dan %1 seconden en is afgebroken.")
                     .arg(std::chrono::duration<double>(limit_).count()));
    return;
  }
  if (!trace.isEmpty()) Report(LineOf(result, trace, line), result.toString());
}

void PageScripts::Report(int line, const QString& what) {
  output_.err("varo: " + pagePath_ + ":" + std::to_string(line) + ": " + what.toStdString());
}

void PageScripts::WriteOut(const QString& line) {
  output_.out(line.toStdString());
}

void PageScripts::WriteErr(const QString& line) {
  output_.err(line.toStdString());
}

void PageScripts::Close() {
  emit closeRequested();
}

}  // namespace tablaris
