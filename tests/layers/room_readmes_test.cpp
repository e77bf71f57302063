// The README of host/ and of each of its rooms names every file of its folder in its table,
// and no file that is not there: a header stands for its source, a source without a header
// stands for itself, and a room is named by its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The names in backquotes in the first cell of each table row.
std::set<std::string> NamedInTable(const fs::path& readme) {
  std::set<std::string> names;
  std::ifstream in(readme);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 2 || line[0] != '|') continue;
    const std::string first = line.substr(1, line.find('|', 1) - 1);
    for (auto open = first.find('`'); open != std::string::npos;) {
      const auto close = first.find('`', open + 1);
      if (close == std::string::npos) break;
      names.insert(first.substr(open + 1, close - open - 1));
      open = first.find('`', close + 1);
    }
  }
  return names;
}

// What a folder's table must name: its headers, its sources without a header, its rooms.
std::set<std::string> ToBeNamed(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    if (entry.is_directory()) {
      names.insert(name + "/");
    } else if (path.extension() == ".h") {
      names.insert(name);
    } else if (path.extension() == ".cpp" && !fs::exists(fs::path(path).replace_extension(".h"))) {
      names.insert(name);
    }
  }
  return names;
}

TEST(RoomReadmes, EachTableOfHostNamesEveryFileOfItsFolderAndNoneThatIsNotThere) {
  const fs::path host = fs::path(SOURCE_ROOT) / "host";
  std::set<fs::path> folders = {host};
  for (const auto& entry : fs::directory_iterator(host)) {
    if (entry.is_directory()) folders.insert(entry.path());
  }
  ASSERT_GT(folders.size(), 1u) << host << " has no rooms";
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.string());
    ASSERT_TRUE(fs::is_regular_file(folder / "README.md"));
    const std::set<std::string> named = NamedInTable(folder / "README.md");
    for (const std::string& name : ToBeNamed(folder)) {
      EXPECT_EQ(named.count(name), 1u) << name << " is not in the table";
    }
    for (const std::string& name : named) {
      const bool isFile = name.size() > 2 && (name.rfind(".h") == name.size() - 2 ||
                                              name.rfind(".cpp") == name.size() - 4);
      const bool isRoom = name.back() == '/';
      if (isFile) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name << " is not there";
      }
      if (isRoom) {
        EXPECT_TRUE(fs::is_regular_file(folder / name / "README.md")) << name << " has no README";
      }
    }
  }
}

}  // namespace
