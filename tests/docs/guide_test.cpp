// The teachers' guide to lesson pages against the program: its table of parameters names
// every key the reading looks for, with its default, and its table of scripting members every
// member a script can reach, each as the kind it is; neither names one the program lacks. And
// the answer-key examples, there and in the README, never name a PDF that pdflatex overwrites.
// Its complete example pages set up the problems they say, as varo works them out.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/commands/property_bag.h"
#include "face/script_members.h"
#include "tests/host/varo_process.h"

namespace tablaris {
namespace {

std::string FileText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The cells of a Markdown table row, trimmed; nothing for a line that is no row.
std::vector<std::string> Cells(const std::string& line) {
  if (line.size() < 2 || line.front() != '|') return {};
  std::vector<std::string> cells;
  std::istringstream row(line.substr(1));
  std::string cell;
  while (std::getline(row, cell, '|')) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// What a cell holds in its first code span, or "" when it has none.
std::string Code(const std::string& cell) {
  const auto open = cell.find('`');
  const auto close = open == std::string::npos ? open : cell.find('`', open + 1);
  return close == std::string::npos ? "" : cell.substr(open + 1, close - open - 1);
}

// The rows under a "## " heading, up to the next one, keyed by the name in their first cell.
std::map<std::string, std::vector<std::string>> TableUnder(const std::string& guide,
                                                           const std::string& heading) {
  std::map<std::string, std::vector<std::string>> rows;
  std::istringstream lines(guide);
  std::string line;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.rfind("## ", 0) == 0) inside = line == "## " + heading;
    if (!inside) continue;
    const std::vector<std::string> cells = Cells(line);
    if (cells.empty() || Code(cells.front()).empty()) continue;
    EXPECT_EQ(rows.count(Code(cells.front())), 0u) << "twice: " << line;
    rows[Code(cells.front())] = cells;
  }
  return rows;
}

const std::string& Guide() {
  static const std::string guide = FileText(GUIDE_PATH);
  return guide;
}

template <typename Map>
std::set<std::string> Keys(const Map& map) {
  std::set<std::string> keys;
  for (const auto& entry : map)
    keys.insert(entry.first);
  return keys;
}

TEST(Guide, NamesEveryParameterTheReadingLooksForWithItsDefaultAndNoOther) {
  const auto rows = TableUnder(Guide(), "De parameters");
  std::set<std::string> read;
  for (const auto& [key, value] : DefaultProperties()) {
    SCOPED_TRACE(key);
    read.insert(key);
    const auto row = rows.find(key);
    if (row == rows.end() || row->second.size() < 4) {
      ADD_FAILURE() << "missing from the guide";
      continue;
    }
    // The default as the guide quotes it: `"2"`.
    EXPECT_EQ(Code(row->second[3]), "\"" + value + "\"");
  }
  EXPECT_EQ(Keys(rows), read) << "the guide names a parameter the program does not read";
}

TEST(Guide, NamesEveryScriptingMemberAsTheKindItIsAndNoOther) {
  const auto rows = TableUnder(Guide(), "De leden voor scripts");
  std::map<std::string, std::string> members;
  for (const ScriptMember& member : kScriptMembers)
    members[member.name] = member.kind == MemberKind::kSetter ? "eigenschap" : "methode";
  for (const auto& [name, kind] : members) {
    SCOPED_TRACE(name);
    const auto row = rows.find(name);
    if (row == rows.end() || row->second.size() < 2) {
      ADD_FAILURE() << "missing from the guide";
      continue;
    }
    EXPECT_EQ(row->second[1], kind);
  }
  EXPECT_EQ(Keys(rows), Keys(members)) << "the guide names a member the program does not have";
}

// The files each `--uitwerking` example of a text writes.
std::set<std::string> HandoutNames(const std::string& text) {
  std::set<std::string> names;
  const std::string option = "--uitwerking ";
  for (auto at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
    const auto start = at + option.size();
    names.insert(text.substr(start, text.find_first_of(" \n`", start) - start));
  }
  return names;
}

TEST(Guide, NoAnswerKeyExampleWritesAPdfThatPdflatexOverwrites) {
  for (const char* path : {GUIDE_PATH, README_PATH}) {
    SCOPED_TRACE(path);
    const std::set<std::string> names = HandoutNames(FileText(path));
    EXPECT_GT(names.size(), 1u);
    for (const std::string& name : names) {
      const auto dot = name.rfind(".tex");
      if (dot == std::string::npos || dot + 4 != name.size()) continue;
      EXPECT_EQ(names.count(name.substr(0, dot) + ".pdf"), 0u) << name;
    }
  }
}

// The complete pages the guide shows, indented as code: from "<!DOCTYPE html>" to "</html>".
std::vector<std::string> ExamplePages(const std::string& guide) {
  std::vector<std::string> pages;
  const std::string start = "    <!DOCTYPE html>";
  const std::string end = "    </html>\n";
  for (auto at = guide.find(start); at != std::string::npos; at = guide.find(start, at + 1)) {
    const auto stop = guide.find(end, at);
    if (stop == std::string::npos) break;
    std::istringstream lines(guide.substr(at, stop + end.size() - at));
    std::string page, line;
    while (std::getline(lines, line))
      page += line.substr(std::min<std::size_t>(4, line.size())) + "\n";
    pages.push_back(page);
  }
  return pages;
}

TEST(Guide, ItsExamplePagesSetUpTheProblemsTheySay) {
  // Each page by its title, with the optimum its answer key reaches.
  const std::map<std::string, std::string> optimum = {
      {"Oefening 1", "F = 12"}, {"Oefening 2", "F = -10.33333"}, {"Oefening 3", "F = 12"}};
  const std::vector<std::string> pages = ExamplePages(Guide());
  ASSERT_EQ(pages.size(), optimum.size());
  QTemporaryDir dir;
  for (const std::string& page : pages) {
    const auto open = page.find("<title>") + 7;
    const std::string title = page.substr(open, page.find("</title>") - open);
    SCOPED_TRACE(title);
    ASSERT_EQ(optimum.count(title), 1u);
    const QString key = dir.filePath("uitwerking.html");
    const Outcome run = Varo({"--uitwerking", key, Written(dir, "les.html", page.c_str())});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("varo:"), std::string::npos) << run.err;
    EXPECT_NE(FileText(key.toStdString().c_str()).find("Optimale oplossing gevonden!"),
              std::string::npos);
    EXPECT_NE(FileText(key.toStdString().c_str()).find(optimum.at(title)), std::string::npos);
  }
}

}  // namespace
}  // namespace tablaris
