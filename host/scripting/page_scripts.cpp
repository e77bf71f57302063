#include "host/scripting/page_scripts.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "control/varoctrl.h"
#include "face/script_members.h"
#include "host/scripting/control_bridge.h"
#include "host/scripting/script_watchdog.h"

namespace tablaris {

namespace {

// The name under which the engine knows the code of our own, apart from the page's.
constexpr char kOwnCode[] = "tablaris:varoctrl";

// The page's console, alert and close, over the page's native object; and the built-ins that
// make a long text, or make or go through a long list, in one call, which refuse more than
// `largest` characters or elements (a list's length counts, holes too). JSON.stringify counts
// the elements and keys it would reach, up to the limit.
constexpr char kPagePrelude[] = R"js(
(function (global, page, largest) {
  function line(args) { return Array.prototype.map.call(args, String).join(" "); }
  global.console = {
    log: function () { page.WriteOut(line(arguments)); },
    info: function () { page.WriteOut(line(arguments)); },
    warn: function () { page.WriteErr(line(arguments)); },
    error: function () { page.WriteErr(line(arguments)); }
  };
  global.alert = function (text) { page.Alert(arguments.length ? String(text) : ""); };
  global.close = function () { page.Close(); };

  var tooLongText = "Deze tekst wordt te lang: een script maakt teksten van ten hoogste " +
                    largest + " tekens.";
  var tooLongList = "Deze lijst is te lang: een script werkt met lijsten van ten hoogste " +
                    largest + " elementen.";
  function bounded(owner, name, size, message) {
    var own = owner[name];
    Object.defineProperty(owner, name, {
      value: function () {
        if (size(this, arguments) > largest) throw new RangeError(message);
        return own.apply(this, arguments);
      },
      writable: true, configurable: true
    });
  }
  function lengthOf(list) {
    var length = list === null || list === undefined ? 0 : Number(Object(list).length);
    return length > 0 ? length : 0;
  }
  var keysOf = Object.keys;
  // What JSON.stringify would go through: every element and key it reaches, once.
  function reached(value) {
    var seen = new Set(), open = [value], count = 0;
    while (open.length > 0 && count <= largest) {
      var item = open.pop();
      if (item === null || typeof item !== "object" || seen.has(item)) continue;
      seen.add(item);
      var keys = Array.isArray(item) ? null : keysOf(item);
      count += keys ? keys.length : lengthOf(item);
      for (var i = 0; count <= largest && i < (keys ? keys.length : lengthOf(item)); ++i) {
        var slot = Object.getOwnPropertyDescriptor(item, keys ? keys[i] : String(i));
        if (slot && "value" in slot) open.push(slot.value);
      }
    }
    return count;
  }

  bounded(String.prototype, "repeat", function (text, args) {
    return String(text).length * Number(args[0]);
  }, tooLongText);
  ["padStart", "padEnd"].forEach(function (name) {
    bounded(String.prototype, name, function (text, args) { return Number(args[0]); },
            tooLongText);
  });
  ["concat", "copyWithin", "every", "fill", "filter", "find", "findIndex", "flat", "flatMap",
   "forEach", "includes", "indexOf", "join", "lastIndexOf", "map", "reduce", "reduceRight",
   "reverse", "slice", "some", "sort", "splice", "toLocaleString", "toString"
  ].forEach(function (name) {
    bounded(Array.prototype, name, function (list) { return lengthOf(list); }, tooLongList);
  });
  bounded(Array, "from", function (self, args) { return lengthOf(args[0]); }, tooLongList);
  ["keys", "values", "entries"].forEach(function (name) {
    bounded(Object, name, function (self, args) { return lengthOf(args[0]); }, tooLongList);
  });
  bounded(JSON, "stringify", function (self, args) { return reached(args[0]); }, tooLongList);
})
)js";

// A control as page code meets it, over its bridge, from the members of the face's table in
// their order: methods that return nothing, properties that can only be set, by-reference
// arguments as objects with a value (a plain value goes in a new one, so its result is lost),
// and a failure thrown as an Error with its Dutch text. A name it does not have is a method
// that throws, since the engine makes its own English error of anything a property lookup
// throws.
constexpr char kControlWrapper[] = R"js(
(function (bridge, members) {
  function reference(a) { return a !== null && typeof a === "object" ? a : { value: a }; }
  function check(failure) { if (failure) throw new Error(failure); }
  var control = {}, setters = [];
  members.forEach(function (member) {
    if (member.setter) {
      setters.push(member.name);
      Object.defineProperty(control, member.name, {
        set: function (value) { check(bridge.Call(member.name, [value])); },
        enumerable: true
      });
      return;
    }
    control[member.name] = function () {
      var args = [];
      for (var i = 0; i < member.count; ++i) args.push(reference(arguments[i]));
      check(bridge.Call(member.name, args));
    };
  });
  return new Proxy(control, {
    get: function (target, key, receiver) {
      if (typeof key !== "string" || key in target) return Reflect.get(target, key, receiver);
      return function () { throw new TypeError("Varoctrl heeft geen methode " + key + "."); };
    },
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

// The members of the interface as the wrapper makes them: name, setter or method, and how
// many by-reference arguments a method takes.
QJSValue Members(QJSEngine& engine) {
  QJSValue array = engine.newArray(std::size(kScriptMembers));
  quint32 i = 0;
  for (const ScriptMember& member : kScriptMembers) {
    QJSValue entry = engine.newObject();
    entry.setProperty(QStringLiteral("name"), QString::fromUtf8(member.name));
    entry.setProperty(QStringLiteral("setter"), member.kind == MemberKind::kSetter);
    entry.setProperty(QStringLiteral("count"),
                      member.kind == MemberKind::kSetter ? 0 : member.count);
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

QString Seconds(std::chrono::milliseconds time) {
  return QString::number(std::chrono::duration<double>(time).count());
}

std::string FolderOf(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

// The whole line, a NUL in it too.
void PutLine(std::FILE* stream, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

ScriptOutput ScriptOutput::Standard() {
  return {[](const std::string& line) { PutLine(stdout, line); },
          [](const std::string& line) { PutLine(stderr, line); }};
}

PageScripts::PageScripts(const std::string& pagePath, ScriptOutput output,
                         std::chrono::milliseconds limit, std::chrono::milliseconds budget)
    : pagePath_(pagePath),
      pageFolder_(FolderOf(pagePath)),
      pageUrl_(QFileInfo(QString::fromStdString(pagePath)).absoluteFilePath()),
      output_(std::move(output)),
      limit_(limit),
      budget_(budget) {}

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
  ScriptWatchdog::PrepareEngines();
  engine_ = std::make_unique<QJSEngine>();
  watchdog_ = std::make_unique<ScriptWatchdog>(*engine_);
  watchdog_->CountModalTime(unattended_);
  watchdog_->LimitMemory(memoryLimit_);
  QJSValue global = engine_->globalObject();
  global.setProperty(QStringLiteral("window"), global);
  engine_->evaluate(kPagePrelude, kOwnCode)
      .call({global, engine_->newQObject(this), kLargestScriptValue});
  // The engine must not delete what it is handed.
  QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
  for (const auto& [id, control] : controls_)
    Expose(id, *control);
}

void PageScripts::Expose(const std::string& id, Varoctrl& control) {
  if (id.empty()) return;
  bridges_.push_back(std::make_unique<ControlBridge>(control.Context(), pageFolder_, *watchdog_));
  QObject* bridge = bridges_.back().get();
  QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
  const QJSValue wrapped = engine_->evaluate(kControlWrapper, kOwnCode)
                               .call({engine_->newQObject(bridge), Members(*engine_)});
  engine_->globalObject().setProperty(QString::fromStdString(id), wrapped);
}

void PageScripts::RunScript(const std::string& code, int line) {
  if (ended_ || budgetSpent_) return;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(budget_ - spent_);
  const bool byBudget = left <= limit_;
  const Ran ran = Run(QString::fromStdString(code), line, byBudget ? left : limit_);
  spent_ += ran.used;
  if (ran.stopped == ScriptWatchdog::Reason::kNone || ended_) return;
  if (byBudget && ran.stopped == ScriptWatchdog::Reason::kTime) {
    budgetSpent_ = true;
    Report(ran.at, QStringLiteral("de scripts van deze pagina liepen samen langer dan %1 "
                                  "seconden; de scripts hierna zijn niet uitgevoerd.")
                       .arg(Seconds(budget_)));
  } else {
    ReportStop(ran);
  }
}

void PageScripts::RunHandler(const std::string& code, int line) {
  if (ended_) return;
  // On the lines of the attribute, so that a failure names the page's line.
  const Ran ran = Run(
      QStringLiteral("(function () {") + QString::fromStdString(code) + QStringLiteral("\n})()"),
      line, limit_);
  if (ran.stopped != ScriptWatchdog::Reason::kNone && !ended_) ReportStop(ran);
}

PageScripts::Ran PageScripts::Run(const QString& program, int line,
                                  std::chrono::milliseconds limit) {
  Start();
  QStringList trace;
  ++running_;
  watchdog_->Begin(limit);
  const QJSValue result = engine_->evaluate(program, pageUrl_, line, &trace);
  const ScriptWatchdog::Outcome outcome = watchdog_->End();
  --running_;
  // Stopped code stood where a call it made after the stop failed.
  const int at = trace.isEmpty() ? line : LineOf(result, trace, line);
  if (outcome.stopped == ScriptWatchdog::Reason::kNone && !trace.isEmpty()) {
    Report(at, result.toString());
  }
  return {outcome.stopped, outcome.used, at};
}

void PageScripts::ReportStop(const Ran& ran) {
  if (ran.stopped == ScriptWatchdog::Reason::kMemory) {
    Report(ran.at, QStringLiteral("het script gebruikte meer dan %1 MB geheugen en is afgebroken.")
                       .arg(memoryLimit_ >> 20));
    return;
  }
  Report(ran.at, QStringLiteral("het script liep langer dan %1 seconden en is afgebroken.")
                     .arg(Seconds(limit_)));
}

void PageScripts::End() {
  ended_ = true;
  if (watchdog_) watchdog_->Stop();
}

void PageScripts::ReportPage(const std::string& what) {
  output_.err("varo: " + pagePath_ + ": " + what);
  if (note_) note_("Op deze pagina: " + what);
}

void PageScripts::Report(int line, const QString& what) {
  output_.err("varo: " + pagePath_ + ":" + std::to_string(line) + ": " + what.toStdString());
  if (note_) note_("Script op regel " + std::to_string(line) + ": " + what.toStdString());
}

void PageScripts::WriteOut(const QString& line) {
  output_.out(line.toStdString());
}

void PageScripts::WriteErr(const QString& line) {
  output_.err(line.toStdString());
}

// As a browser shows it: a modal message with the page's title, closed with OK.
void PageScripts::Alert(const QString& text) {
  ScriptWatchdog::Paused paused(*watchdog_);
  QMessageBox box(QMessageBox::NoIcon, title_, text, QMessageBox::Ok, window_);
  box.setObjectName(QStringLiteral("alert"));
  box.exec();
}

void PageScripts::Close() {
  emit closeRequested();
}

}  // namespace tablaris
