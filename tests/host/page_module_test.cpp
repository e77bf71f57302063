// The module of lesson pages and handouts, loaded only by the runs that need it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "control/identity.h"
#include "tests/host/varo_process.h"

namespace tablaris {
namespace {

// What the page parser, the script engine and the module itself bring into a process.
constexpr const char* kPageLibraries[] = {"libQt6Qml.so", "libQt6Network.so", "libgumbo.so",
                                          PAGE_MODULE_FILE};

// The file names of the libraries the dynamic loader opened for a run of varo, by its own
// report on standard error.
std::set<std::string> LoadedLibraries(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_DEBUG", "files");
  const Outcome run = Varo(arguments, environment);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::set<std::string> names;
  const QRegularExpression opened(R"(\bfile=(\S+)\s+\[\d+\];)");
  for (auto match = opened.globalMatch(QString::fromStdString(run.err)); match.hasNext();) {
    names.insert(QFileInfo(match.next().captured(1)).fileName().toStdString());
  }
  return names;
}

bool Loads(const std::set<std::string>& names, const std::string& library) {
  for (const std::string& name : names) {
    if (name.rfind(library, 0) == 0) return true;
  }
  return false;
}

TEST(PageModule, IsLoadedForPagesAndHandoutsOnly) {
  QTemporaryDir dir;
  const QString png = dir.filePath("uit.png");
  const QString page = Written(dir, "les.html",
                               QByteArray("<object id='Varo1' classid='clsid:") + kControlClassId +
                                   "'></object><script>Varo1.prmRL = ' 4, 6';</script>");
  const struct {
    const char* what;
    QStringList arguments;
    bool pages;
  } kRuns[] = {
      {"the default problem", {"--screenshot", png}, false},
      {"a tableau file", {"--screenshot", png, EXAMPLES_DIR "/big-m.tbl"}, false},
      {"a page with a script", {"--screenshot", png, page}, true},
      {"a handout of a tableau file",
       {"--uitwerking", dir.filePath("uit.html"), EXAMPLES_DIR "/big-m.tbl"},
       true},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.what);
    const std::set<std::string> loaded = LoadedLibraries(run.arguments);
    ASSERT_TRUE(Loads(loaded, "libQt6Widgets.so")) << "the loader's report was not read";
    for (const char* library : kPageLibraries) {
      EXPECT_EQ(Loads(loaded, library), run.pages) << library;
    }
  }
}

// varo in a folder of its own, with a plugin folder that lacks the module; its library is
// still found by the build's search path.
class WithoutTheModule : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("plugins"));
    ASSERT_TRUE(QFile::copy(VARO_PATH, varo()));
    ASSERT_TRUE(QFile::setPermissions(varo(), QFile::ReadOwner | QFile::ExeOwner));
  }
  QString varo() const { return dir_.filePath("varo"); }
  Outcome Run(const QStringList& arguments) { return RunProcess(varo(), arguments); }
  // Where that varo looks for the module.
  QString ModulePath() const { return dir_.filePath("plugins/" PAGE_MODULE_FILE); }

  QTemporaryDir dir_;
};

TEST_F(WithoutTheModule, ATableauStillShowsAndAPageOrHandoutSaysWhatIsMissing) {
  const QString png = dir_.filePath("uit.png");
  const Outcome tableau = Run({"--screenshot", png, EXAMPLES_DIR "/big-m.tbl"});
  EXPECT_EQ(tableau.exitCode, 0) << tableau.err;
  EXPECT_EQ(tableau.err, "");

  const std::string missing = "varo: De module voor lespagina's en uitwerkingen " +
                              ModulePath().toStdString() + " ontbreekt.\n";
  const Outcome page = Run({"--screenshot", png, EXAMPLES_DIR "/les1-werkvoorbeeld.html"});
  EXPECT_EQ(page.exitCode, 1);
  EXPECT_EQ(page.err, missing);
  const Outcome handout =
      Run({"--uitwerking", dir_.filePath("uit.html"), EXAMPLES_DIR "/big-m.tbl"});
  EXPECT_EQ(handout.exitCode, 1);
  EXPECT_EQ(handout.err, missing);
  EXPECT_FALSE(QFile::exists(dir_.filePath("uit.html")));
}

TEST_F(WithoutTheModule, ABrokenModuleIsSaidAndNothingIsWritten) {
  Written(dir_, "plugins/" PAGE_MODULE_FILE, "geen bibliotheek");
  const Outcome handout =
      Run({"--uitwerking", dir_.filePath("uit.html"), EXAMPLES_DIR "/big-m.tbl"});
  EXPECT_EQ(handout.exitCode, 1);
  const std::string broken = "varo: De module voor lespagina's en uitwerkingen " +
                             ModulePath().toStdString() + " kon niet worden geladen: ";
  EXPECT_EQ(handout.err.rfind(broken, 0), 0u) << handout.err;
  EXPECT_FALSE(QFile::exists(dir_.filePath("uit.html")));
}

}  // namespace
}  // namespace tablaris
