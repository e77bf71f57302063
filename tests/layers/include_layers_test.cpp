// The layers point one way: numbers <- engine <- face <- view <- dialogs, graph <- control <- host.
// Linking catches a lower layer that calls into a higher one; these tests catch the includes,
// which a shared include root lets through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FolderRule {
  std::set<std::string> mayInclude;  // besides the folder itself
  bool qtAllowed;
  std::set<std::string> neverHeaders = {};  // beginnings of library headers it must not include
};

const std::set<std::string> kLayers = {"numbers", "engine", "face",    "view",
                                       "dialogs", "graph",  "control", "host"};

std::set<std::string> LayersAnd(const std::string& folder) {
  auto folders = kLayers;
  folders.insert(folder);
  return folders;
}

// The layers below host/, and the rooms of host/ that a room may use besides.
std::set<std::string> BelowHostAnd(const std::set<std::string>& rooms) {
  auto folders = kLayers;
  folders.erase("host");
  folders.insert(rooms.begin(), rooms.end());
  return folders;
}

const std::set<std::string> kGumbo = {"gumbo"};
const std::set<std::string> kQmlAndGumbo = {"QJS", "QQml", "QtQml", "gumbo"};

// The one table of who may include whom. tests, bench and fuzz use the layers; support holds
// the faces without a screen that they share, and never the tests themselves. A folder inside a
// layer (graph/plot, the rooms of engine) has a rule of its own and is open to whoever may use
// its layer; so has one half of a room, named by its files' path with ".*" for the extension,
// which is open to whoever may use its room, though not to the rest of the room.
const std::map<std::string, FolderRule>& Rules() {
  static const std::map<std::string, FolderRule> rules = {
      {"numbers", {{}, false}},
      {"engine", {{"numbers"}, false}},
      {"engine/model", {{"numbers"}, false}},
      {"engine/method", {{"numbers", "engine/model"}, false}},
      // The file system apart from the tableau file's format over bytes in memory.
      {"engine/file", {{"numbers"}, false}},
      {"engine/file/tableau_format.*", {{"numbers", "engine/model"}, false}},
      {"engine/history", {{"numbers", "engine/model", "engine/method"}, false}},
      {"engine/commands",
       {{"numbers", "engine/model", "engine/method", "engine/file", "engine/history"}, false}},
      {"face", {{"numbers", "engine"}, false}},
      {"view", {{"numbers", "engine", "face"}, true}},
      {"dialogs", {{"numbers", "engine", "face", "view"}, true}},
      {"graph", {{"numbers", "engine", "face", "view"}, true}},
      {"graph/plot", {{"numbers", "engine"}, false}},
      {"control", {{"numbers", "engine", "face", "view", "dialogs", "graph"}, true}},
      {"host", {kLayers, true}},
      // The program maps QML and gumbo only through the page module it loads at need.
      {"host/program", {BelowHostAnd({"host/handout", "host/page"}), true, kQmlAndGumbo}},
      {"host/page", {BelowHostAnd({"host/program", "host/scripting", "host/handout"}), true}},
      {"host/scripting", {BelowHostAnd({}), true, kGumbo}},
      {"host/handout",
       {{"numbers", "engine", "face", "view", "graph", "host/program"}, true, kQmlAndGumbo}},
      {"support", {{"numbers", "engine"}, false}},
      {"fuzz", {LayersAnd("support"), true}},
      {"bench", {LayersAnd("support"), true}},
      {"tests", {LayersAnd("support"), true}},
  };
  return rules;
}

bool IsSource(const fs::path& file) {
  static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc"};
  return extensions.count(file.extension().string()) > 0;
}

struct Include {
  bool quoted;
  std::string name;
};

// `#include "name"` or `#include <name>`, with blanks allowed around the `#`.
std::optional<Include> ParseInclude(const std::string& line) {
  const auto skipBlanks = [&line](std::size_t at) { return line.find_first_not_of(" \t", at); };
  std::size_t at = skipBlanks(0);
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = skipBlanks(at + 1);
  const std::string keyword = "include";
  if (at == std::string::npos || line.compare(at, keyword.size(), keyword) != 0) {
    return std::nullopt;
  }
  at = skipBlanks(at + keyword.size());
  if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
  const bool quoted = line[at] == '"';
  const std::size_t end = line.find(quoted ? '"' : '>', at + 1);
  if (end == std::string::npos) return std::nullopt;
  return Include{quoted, line.substr(at + 1, end - at - 1)};
}

std::string Shown(const Include& include) {
  return include.quoted ? "\"" + include.name + "\"" : "<" + include.name + ">";
}

std::string TopFolder(const fs::path& relative) {
  return relative.empty() ? std::string() : relative.begin()->string();
}

// The folder whose rule holds for a path: the half of a room that the file is, else the
// innermost folder with a rule of its own, else the top folder.
std::string RuleFolder(const fs::path& relative) {
  const std::string half = (relative.parent_path() / relative.stem()).generic_string() + ".*";
  if (Rules().count(half) > 0) return half;
  std::string folder = TopFolder(relative);
  fs::path prefix;
  for (const auto& part : relative.parent_path()) {
    prefix /= part;
    if (Rules().count(prefix.generic_string()) > 0) folder = prefix.generic_string();
  }
  return folder;
}

// The folder an include names: a quoted name is looked for beside the including file first,
// as the preprocessor does, then under the project root that every target has on its path.
std::string IncludedFolder(const fs::path& root, const fs::path& file, const Include& include) {
  const fs::path beside = file.parent_path() / include.name;
  if (include.quoted && fs::exists(beside)) {
    return RuleFolder(fs::weakly_canonical(beside).lexically_relative(root));
  }
  return RuleFolder(fs::path(include.name).lexically_normal());
}

// Whether a folder may include from the target folder: its own or one inside its own layer,
// one its rule names, or a folder or half of a room inside one its rule names.
bool MayUse(const std::string& folder, const FolderRule& rule, const std::string& target) {
  if (target == folder || TopFolder(target) == folder) return true;
  for (fs::path around = target; !around.empty(); around = around.parent_path()) {
    if (rule.mayInclude.count(around.generic_string()) > 0) return true;
  }
  return false;
}

// A folder as a fault names it, or the half of a room as it stands.
std::string Named(const std::string& folder) {
  return folder.back() == '*' ? folder : folder + "/";
}

bool IsQtHeader(const std::string& name) {
  return !name.empty() && name[0] == 'Q';
}

bool IsNever(const FolderRule& rule, const std::string& name) {
  for (const std::string& start : rule.neverHeaders) {
    if (name.compare(0, start.size(), start) == 0) return true;
  }
  return false;
}

// Why an include breaks its folder's rule; nothing when it keeps it.
std::optional<std::string> Fault(const fs::path& root, const fs::path& file,
                                 const std::string& folder, const FolderRule& rule,
                                 const Include& include) {
  if (!include.quoted && IsNever(rule, include.name)) {
    return ", which " + Named(folder) + " never includes";
  }
  if (!include.quoted && IsQtHeader(include.name)) {
    if (rule.qtAllowed) return std::nullopt;
    return ", a Qt header, in " + Named(folder);
  }
  const std::string target = IncludedFolder(root, file, include);
  const bool known = Rules().count(target) > 0;
  if (!known && !include.quoted) return std::nullopt;  // a system or library header
  if (MayUse(folder, rule, target)) return std::nullopt;
  if (!known) return std::string(", which is in no folder of the project");
  return " from " + Named(target) + ", which " + Named(folder) + " may not use";
}

// One line per fault: "view/grid.cpp:12: includes "control/menus.h" from control/, ...".
std::vector<std::string> FileViolations(const fs::path& root, const fs::path& file,
                                        const std::string& folder, const FolderRule& rule) {
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  const std::string where = fs::relative(file, root).generic_string();
  for (int number = 1; std::getline(in, line); ++number) {
    const auto include = ParseInclude(line);
    if (!include) continue;
    if (const auto fault = Fault(root, file, folder, rule, *include)) {
      found.push_back(where + ":" + std::to_string(number) + ": includes " + Shown(*include) +
                      *fault);
    }
  }
  return found;
}

// Every source file under the top folders of the table, each checked by the rule that holds
// for it.
std::vector<std::string> LayerViolations(const fs::path& tree) {
  const fs::path root = fs::weakly_canonical(tree);
  std::vector<std::string> found;
  for (const auto& [top, topRule] : Rules()) {
    if (TopFolder(top) != top || !fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      const std::string folder = RuleFolder(fs::relative(entry.path(), root));
      for (auto& fault : FileViolations(root, entry.path(), folder, Rules().at(folder))) {
        found.push_back(std::move(fault));
      }
    }
  }
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines)
    text += line + "\n";
  return text;
}

TEST(IncludeLayers, NoFileOfTheProjectIncludesALayerAboveItsOwn) {
  const fs::path root = SOURCE_ROOT;
  ASSERT_TRUE(fs::is_regular_file(root / "engine" / "model" / "tableau.h"))
      << root << " is not the project";
  const auto found = LayerViolations(root);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

struct PlantedInclude {
  const char* file;
  const char* line;
  bool fault;
};

// A project of a few files in a temporary folder, with one line planted in one file.
class PlantedLayers : public ::testing::Test {
 protected:
  PlantedLayers() {
    std::random_device device;
    root_ = fs::temp_directory_path() / ("tablaris-layers-" + std::to_string(device()));
    for (const char* file :
         {"engine/tableau.h", "face/dialog_keys.h", "view/twips.h", "control/menus.h",
          "host/command_line.h", "dialogs/fixed_dialog.h", "tests/engine/problems.h",
          "support/null_face.h", "engine/history/trail.h", "engine/commands/face.h",
          "engine/file/tableau_format.h"}) {
      Write(file, "#pragma once\n");
    }
  }
  ~PlantedLayers() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // The line is the third of the file, after a comment that must not count.
  void Plant(const std::string& file, const std::string& line) {
    Write(file, "// #include \"host/command_line.h\"\n\n" + line + "\n");
  }

  // Each planted line, alone in the project, named as the third of its file when it is a
  // fault, else nothing found.
  template <std::size_t N>
  void ExpectFound(const PlantedInclude (&cases)[N]) {
    for (const auto& planted : cases) {
      SCOPED_TRACE(std::string(planted.file) + ": " + planted.line);
      ExpectFoundAlone(planted);
    }
  }
  fs::path root_;

 private:
  void ExpectFoundAlone(const PlantedInclude& planted) {
    Plant(planted.file, planted.line);
    const auto found = LayerViolations(root_);
    if (planted.fault) {
      ASSERT_EQ(found.size(), 1u) << Lines(found);
      EXPECT_EQ(found[0].rfind(std::string(planted.file) + ":3: includes ", 0), 0u) << found[0];
    } else {
      EXPECT_TRUE(found.empty()) << Lines(found);
    }
    fs::remove(root_ / planted.file);
  }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }
};

TEST_F(PlantedLayers, AnIncludeUpwardsOrOfQtBelowTheViewIsNamedWithItsFileAndLine) {
  const PlantedInclude cases[] = {
      {"view/grid.cpp", "#include \"control/menus.h\"", true},
      {"dialogs/window.cpp", "#include \"host/command_line.h\"", true},
      {"dialogs/window.cpp", "#include \"control/menus.h\"", true},
      {"dialogs/window.cpp", "#include \"../control/menus.h\"", true},
      {"engine/cells.h", "  #  include \"view/twips.h\"", true},
      {"numbers/text.cpp", "#include \"engine/tableau.h\"", true},
      {"engine/cells.cpp", "#include <QString>", true},
      {"numbers/text.h", "#include <QtCore/QObject>", true},
      {"support/face.h", "#include <QWidget>", true},
      {"bench/engine_bench.cpp", "#include \"tests/engine/problems.h\"", true},
      {"view/grid.cpp", "#include \"tests/engine/problems.h\"", true},
      {"dialogs/window.cpp", "#include \"graph/plot.h\"", true},
      {"view/grid.cpp", "#include \"nowhere/thing.h\"", true},
      {"graph/plot/axes.cpp", "#include <QPointF>", true},
      {"graph/plot/axes.h", "#include \"graph/frame.h\"", true},
      {"graph/plot/axes.cpp", "#include \"view/twips.h\"", true},
      {"graph/plot/axes.cpp", "#include \"control/menus.h\"", true},
      {"graph/plot/axes.cpp", "#include \"engine/tableau.h\"", false},
      {"graph/plot/axes.cpp", "#include \"graph/plot/lines.h\"", false},
      {"graph/frame.cpp", "#include \"graph/plot/axes.h\"", false},
      {"graph/frame.cpp", "#include <QWidget>", false},
      {"control/varoctrl.cpp", "#include \"graph/plot/axes.h\"", false},
      {"tests/graph/plot_test.cpp", "#include \"graph/plot/axes.h\"", false},
      {"view/grid.cpp", "#include \"graph/plot/axes.h\"", true},
      {"view/grid.cpp", "#include \"engine/tableau.h\"", false},
      {"dialogs/window.cpp", "#include \"view/twips.h\"", false},
      {"dialogs/window.cpp", "#include \"fixed_dialog.h\"", false},
      {"control/varoctrl.cpp", "#include <QWidget>", false},
      {"engine/cells.cpp", "#include <queue>", false},
      {"host/main.cpp", "#include \"control/menus.h\"", false},
      {"tests/host/varo_test.cpp", "#include \"host/command_line.h\"", false},
      {"bench/engine_bench.cpp", "#include \"support/null_face.h\"", false},
      {"face/dialogs.cpp", "#include \"view/twips.h\"", true},
      {"face/dialogs.cpp", "#include \"dialogs/fixed_dialog.h\"", true},
      {"face/dialogs.cpp", "#include \"control/menus.h\"", true},
      {"face/dialogs.cpp", "#include \"host/command_line.h\"", true},
      {"face/dialogs.h", "#include <QKeyEvent>", true},
      {"engine/cells.cpp", "#include \"face/dialog_keys.h\"", true},
      {"numbers/text.cpp", "#include \"face/dialog_keys.h\"", true},
      {"face/dialogs.cpp", "#include \"engine/tableau.h\"", false},
      {"dialogs/window.cpp", "#include \"face/dialog_keys.h\"", false},
      {"view/grid.cpp", "#include \"face/dialog_keys.h\"", false},
      {"control/varoctrl.cpp", "#include \"face/dialog_keys.h\"", false},
      {"tests/face/dialogs_test.cpp", "#include \"face/dialog_keys.h\"", false},
      {"engine/model/cells.h", "#include \"engine/commands/face.h\"", true},
      {"engine/model/cells.cpp", "#include \"engine/method/pivot.h\"", true},
      {"engine/model/cells.cpp", "#include \"../history/trail.h\"", true},
      {"engine/method/choice.cpp", "#include \"engine/history/trail.h\"", true},
      {"engine/method/choice.cpp", "#include \"engine/commands/face.h\"", true},
      {"engine/file/access.cpp", "#include \"engine/model/tableau.h\"", true},
      {"engine/history/trail.cpp", "#include \"engine/file/access.h\"", true},
      {"engine/model/cells.cpp", "#include \"engine/model/tableau.h\"", false},
      {"engine/method/choice.cpp", "#include \"engine/model/tableau.h\"", false},
      {"engine/history/trail.cpp", "#include \"engine/commands/face.h\"", true},
      {"engine/history/trail.h", "#include \"../commands/face.h\"", true},
      {"engine/history/trail.cpp", "#include \"engine/method/pivot.h\"", false},
      {"engine/commands/steps.cpp", "#include \"engine/history/trail.h\"", false},
      {"engine/commands/steps.cpp", "#include \"engine/file/access.h\"", false},
      {"face/dialogs.cpp", "#include \"engine/commands/face.h\"", false},
      {"engine/commands/steps.cpp", "#include \"face/dialog_keys.h\"", true},
  };
  ExpectFound(cases);
}

// The tableau file's format and the file system share a room, each half with its own rule.
TEST_F(PlantedLayers, TheTableauFormatAndTheFileSystemReachOnlyWhatTheirHalvesMay) {
  const PlantedInclude cases[] = {
      {"engine/file/tableau_format.cpp", "#include \"engine/model/tableau.h\"", false},
      {"engine/file/tableau_format.cpp", "#include \"numbers/windows_1252.h\"", false},
      {"engine/file/tableau_format.cpp", "#include \"engine/file/tableau_format.h\"", false},
      {"engine/file/tableau_format.cpp", "#include \"tableau_format.h\"", false},
      {"engine/file/tableau_format.cpp", "#include \"engine/file/file_access.h\"", true},
      {"engine/file/tableau_format.cpp", "#include \"engine/commands/face.h\"", true},
      {"engine/file/tableau_format.cpp", "#include \"engine/history/trail.h\"", true},
      {"engine/file/tableau_format.cpp", "#include \"engine/method/pivot.h\"", true},
      {"engine/file/tableau_format.cpp", "#include <QByteArray>", true},
      {"engine/file/file_access.cpp", "#include \"engine/file/tableau_format.h\"", true},
      {"engine/file/file_access.cpp", "#include \"tableau_format.h\"", true},
      {"engine/file/file_access.cpp", "#include \"engine/model/tableau.h\"", true},
      {"engine/file/file_access.cpp", "#include \"engine/file/file_names.h\"", false},
      {"engine/history/trail.cpp", "#include \"engine/file/tableau_format.h\"", true},
      {"engine/commands/tableau_file.cpp", "#include \"engine/file/tableau_format.h\"", false},
      {"engine/commands/tableau_file.cpp", "#include \"engine/file/file_access.h\"", false},
      {"face/dispatch.cpp", "#include \"engine/file/tableau_format.h\"", false},
      {"fuzz/tableau_file_fuzz.cpp", "#include \"engine/file/tableau_format.h\"", false},
      {"tests/engine/tableau_format_test.cpp", "#include \"engine/file/tableau_format.h\"", false},
  };
  ExpectFound(cases);
}

TEST_F(PlantedLayers, ARoomOfHostReachesOnlyTheRoomsAndLibrariesItsRuleNames) {
  const PlantedInclude cases[] = {
      {"host/program/main.cpp", "#include \"host/scripting/page_scripts.h\"", true},
      {"host/program/main.cpp", "#include <QJSEngine>", true},
      {"host/program/main.cpp", "#include <QtQml/QQmlEngine>", true},
      {"host/program/page_module_loader.cpp", "#include <gumbo.h>", true},
      {"host/program/main.cpp", "#include \"host/page/page_module.h\"", false},
      {"host/program/main.cpp", "#include \"host/handout/handout.h\"", false},
      {"host/program/main.cpp", "#include <QApplication>", false},
      {"host/handout/handout.cpp", "#include \"host/page/page.h\"", true},
      {"host/handout/handout.cpp", "#include \"host/scripting/page_files.h\"", true},
      {"host/handout/handout.cpp", "#include \"control/varoctrl.h\"", true},
      {"host/handout/handout.cpp", "#include <QJSValue>", true},
      {"host/handout/handout_graph.cpp", "#include \"graph/plot/plot_axes.h\"", false},
      {"host/handout/handout.h", "#include \"host/program/file_names.h\"", false},
      {"host/scripting/page_scripts.cpp", "#include \"host/page/page_window.h\"", true},
      {"host/scripting/page_scripts.cpp", "#include \"host/program/container_window.h\"", true},
      {"host/scripting/page_scripts.cpp", "#include <gumbo.h>", true},
      {"host/scripting/page_scripts.cpp", "#include <QJSEngine>", false},
      {"host/scripting/page_scripts.cpp", "#include \"control/varoctrl.h\"", false},
      {"host/page/page.cpp", "#include <gumbo.h>", false},
      {"host/page/page_window.cpp", "#include \"host/scripting/page_scripts.h\"", false},
      {"host/page/page_window.cpp", "#include \"host/program/container_window.h\"", false},
      {"control/varoctrl.cpp", "#include \"host/page/page.h\"", true},
      {"tests/host/varo_test.cpp", "#include \"host/program/command_line.h\"", false},
  };
  ExpectFound(cases);
}

}  // namespace
