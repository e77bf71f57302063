// Any sequence of property sets and method calls, with any arguments, as a page's code makes
// them through the script engine, on the offscreen platform, with every modal window closed as
// varo --screenshot closes it (alert's too). Every call ends without running into the time
// limit (a text too long for one call is refused at once), a refusal or a name the control
// lacks reaches the code as an Error, no modal window stays open and the control is enabled
// again, each count a script holds stays within what one kind may have and the model's own fit
// its tableau, and no file is made outside the page's folder.
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "control/persisted_properties.h"
#include "control/varoctrl.h"
#include "engine/model/count_bounds.h"
#include "engine/model/script_counts.h"
#include "engine/model/tableau.h"
#include "face/script_members.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_input.h"
#include "host/program/unattended_windows.h"
#include "host/scripting/page_scripts.h"

using namespace tablaris;

namespace {

namespace fs = std::filesystem;

constexpr char kPageFolder[] = "les";
constexpr char kControlId[] = "Varo1";
// A run of calls, and the longest text, that one input makes.
constexpr int kMostCalls = 48;
constexpr int kLongestText = 40;

// Names a script may try besides the members: none that the control has, and a method's; and
// as methods, a name it lacks and a property's.
constexpr const char* kOtherSetters[] = {"prmOnbekend", "InitTableau"};
constexpr const char* kOtherMethods[] = {"Foo", "prmShow"};

// Arguments of every kind a script can pass: numbers at the edges of 16 bits and of doubles,
// parameter texts, file names that the page may and may not use (the folder holds the ones
// named in Prepare), other types, and objects whose value runs code of its own, back into the
// control too.
constexpr const char* kValues[] = {
    "0",
    "1",
    "2",
    "3",
    "-1",
    "10",
    "11",
    "2.5",
    "-0.5",
    "32767",
    "32768",
    "-32769",
    "1e308",
    "-1e308",
    "5e-324",
    "-0",
    "NaN",
    "Infinity",
    "-Infinity",
    "0.75",
    "1/3",
    "Math.PI",
    "true",
    "false",
    "null",
    "undefined",
    "''",
    "' 1, 2'",
    "' -3, -2'",
    "' 1, 1, 1, 3'",
    "' 4, 6'",
    "'1,,3,'",
    "' 1/2, pi, SQRT(2)'",
    "'1E999, -1E999'",
    "'&H7FFF'",
    "'abc'",
    "'a.tbl'",
    "'b.TBL'",
    "'oud.tbl'",
    "'kapot.tbl'",
    "'map.tbl'",
    "'buiten.tbl'",
    "'lus.tbl'",
    "'../x.tbl'",
    "'/tmp/x.tbl'",
    "'.tbl'",
    "'a.tbl\\u0000'",
    "'\\u00e9\\u20ac.tbl'",
    "'a'.repeat(300) + '.tbl'",
    "' 1'.repeat(2000)",
    "{}",
    "[]",
    "[1, 2]",
    "{value: 'a.tbl'}",
    "{value: 7}",
    "{value: NaN}",
    "{value: null}",
    "r[0]",
    "r[1]",
    "r[2]",
    "Symbol('s')",
    "Varo1",
    "window",
    "function () {}",
    "{get value() { throw new Error('binnen'); }}",
    "{get value() { throw 'a.tbl'; }}",
    "{set value(v) { throw v; }}",
    "{get value() { Varo1.prmShow = true; return 'a.tbl'; }}",
    "{get value() { Varo1.LeesTableau('oud.tbl'); return 0.5; }}",
    "{valueOf: function () { Varo1.InitTableau(); return 3; }}",
    "{toString: function () { Varo1.prmNrBeslisVar = 0; return ' 5, 6'; }}",
    "{valueOf: function () { Varo1.ShowfrmMelding(); return 2; }}",
    "'a'.repeat(1 << 28)",
    "''.padStart(1e9)",
    "(alert(r[2].value), 1)",
    "(console.log('a\\u0000b'), 2)",
};

// The code's own check of what it caught.
constexpr char kPrelude[] = R"js(
var r = [{value: ''}, {value: 0.75}, {value: ''}];
function refused(e) {
  if (!(e instanceof Error) || String(e.message) === '') console.log('unexpected: ' + String(e));
}
)js";
constexpr char kUnexpected[] = "unexpected: ";

// Any characters, as a string literal.
std::string TextLiteral(FuzzInput& in) {
  std::string literal = "'";
  const int length = in.Byte() % (kLongestText + 1);
  for (int i = 0; i < length; ++i) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", in.Byte());
    literal += escape;
  }
  return literal + "'";
}

std::string Value(FuzzInput& in) {
  const std::uint8_t pick = in.Byte();
  if (pick % 8 == 0) return TextLiteral(in);
  return kValues[pick % std::size(kValues)];
}

// The interface's setters, or its methods, in its order, then the other names given.
template <std::size_t N>
std::vector<const char*> NamesTried(bool setters, const char* const (&others)[N]) {
  std::vector<const char*> names;
  for (const ScriptMember& member : kScriptMembers) {
    if ((member.kind == MemberKind::kSetter) == setters) names.push_back(member.name);
  }
  names.insert(names.end(), std::begin(others), std::end(others));
  return names;
}

const char* Setter(FuzzInput& in) {
  static const std::vector<const char*> names = NamesTried(true, kOtherSetters);
  return names[in.Byte() % names.size()];
}

const char* Method(FuzzInput& in) {
  static const std::vector<const char*> names = NamesTried(false, kOtherMethods);
  return names[in.Byte() % names.size()];
}

std::string Call(FuzzInput& in) {
  switch (in.Byte() % 4) {
    case 0:
      return std::string(kControlId) + "." + Setter(in) + " = " + Value(in);
    case 1:
      return "Varo1.strSoortGetal(" + Value(in) + ", r[1], r[2])";
    case 2:
      return "r[" + std::to_string(in.Byte() % 3) + "].value = " + Value(in);
    default: {
      std::string call = std::string(kControlId) + "." + Method(in) + "(";
      const int arguments = in.Byte() % 4;
      for (int i = 0; i < arguments; ++i)
        call += (i ? ", " : "") + Value(in);
      return call + ")";
    }
  }
}

std::string Program(FuzzInput& in) {
  std::string code = kPrelude;
  for (int i = 0; i < kMostCalls && !in.Empty(); ++i)
    code += "try { " + Call(in) + "; } catch (e) { refused(e); }\n";
  return code;
}

void Check(bool holds, const char* what) {
  FuzzCheck("scripting_fuzz", holds, what);
}

// The page's folder: a tableau, a damaged one, a folder with a tableau's name, a link out of
// the folder and a loop of links.
void Prepare(const fs::path& folder) {
  fs::create_directory(folder);
  fs::copy_file(EXAMPLES_DIR "/werkvoorbeeld.tbl", folder / "oud.tbl");
  std::FILE* damaged = std::fopen((folder / "kapot.tbl").c_str(), "wb");
  if (!damaged) std::abort();
  std::fputs("Tablaris\r\n 2\r\n 99\r\n", damaged);
  std::fclose(damaged);
  fs::create_directory(folder / "map.tbl");
  fs::create_symlink("../buiten.tbl", folder / "buiten.tbl");
  fs::create_symlink("lus.tbl", folder / "lus.tbl");
}

// A script sets each count alone, so together they need not fit, but each stays in range; they
// are held beside the model, whose own counts always fit its arrays.
bool CountsHold(const Tableau& t) {
  const ProblemCounts held = CountsToSetUp(t);
  for (int count : {held.NrBeslisVar, held.NrKleinerGelijkVglen, held.NrGroterGelijkVglen,
                    held.NrGelijkVglen}) {
    if (count < 0 || count > kMaxCountOfAKind) return false;
  }
  return t.FitsBounds();
}

bool NoModalWindowOpen() {
  if (QApplication::activeModalWidget()) return false;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog && dialog->isVisible()) return false;
  }
  return true;
}

bool IsTableauName(std::string name) {
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string extension = ".tbl";
  return name.size() > extension.size() && name.front() != '.' &&
         name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

// What the code may have made: tableau files in the page's folder, and no temporary file.
void CheckFiles(const FuzzFolder& sandbox) {
  Check(sandbox.Names() == std::vector<std::string>{kPageFolder}, "a file outside the page");
  for (const auto& entry : fs::directory_iterator(sandbox.path() / kPageFolder))
    Check(IsTableauName(entry.path().filename().string()), "a file that is no tableau");
}

void Run(const FuzzFolder& sandbox, const std::string& code) {
  const fs::path folder = sandbox.path() / kPageFolder;
  Prepare(folder);
  SharedTableau() = Tableau{};
  std::vector<std::string> out, err;
  {
    QWidget page;
    auto* control = new Varoctrl(&page);
    ReadProperties(*control, {});
    page.show();
    QApplication::processEvents();
    PageScripts scripts((folder / "les.html").string(),
                        {[&](const std::string& line) { out.push_back(line); },
                         [&](const std::string& line) { err.push_back(line); }});
    scripts.AddControl(kControlId, *control);
    scripts.RunScript(code, 1);
    QApplication::processEvents();
    Check(NoModalWindowOpen(), "a modal window left open");
    Check(control->isEnabled(), "the control left disabled");
    Check(CountsHold(SharedTableau()), "a count beyond what one kind or the tableau may have");
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const std::string& line : err)
    std::fprintf(stderr, "%s\n", line.c_str());
  Check(err.empty(), "code that failed outside its catch, or ran out of time");
  for (const std::string& line : out) {
    if (line.rfind(kUnexpected, 0) == 0) std::fprintf(stderr, "%s\n", line.c_str());
    Check(line.rfind(kUnexpected, 0) != 0, "a refusal that is no Error");
  }
  CheckFiles(sandbox);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: destroyed with the other statics, the application would
  // outlive parts of Qt that its destructor still uses.
  new QApplication(*argc, *argv);
  new UnattendedWindows([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder sandbox("script");
  FuzzInput in(data, size);
  Run(sandbox, Program(in));
  sandbox.Empty();
  return 0;
}
