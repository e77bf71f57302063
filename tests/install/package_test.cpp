// The Debian package as `make deb` builds it: packed from this build into a folder of its own,
// unpacked into a root of its own with dpkg -x, and run from there with an environment that
// names nothing of the build, so that varo must find its library, its plugin and its examples
// from its own folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "numbers/version.h"
#include "tests/install/desktop_data.h"
#include "tests/support/run_process.h"

namespace tablaris {
namespace {

class PackageTest : public ::testing::Test {
 protected:
  // One package for every test: packing it is the slow part.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<QTemporaryDir>(BUILD_DIR "/package-XXXXXX");
    ASSERT_TRUE(folder_->isValid());
    const Outcome pack =
        RunProcess("cpack", {"--config", "CPackConfig.cmake", "-B", folder_->path()},
                   QProcessEnvironment::systemEnvironment(), BUILD_DIR);
    ASSERT_EQ(pack.exitCode, 0) << pack.out << pack.err;
    const QStringList debs = QDir(folder_->path()).entryList({"tablaris_*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << pack.out;
    deb_ = QDir(folder_->path()).filePath(debs.front());
    const Outcome unpack = RunProcess("dpkg", {"-x", deb_, Root()});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
  }
  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    if (deb_.isEmpty()) GTEST_SKIP() << "no package was built";
  }

  static QString Root() { return folder_->filePath("root"); }
  static QString Installed(const char* path) { return Root() + "/usr/" + path; }
  static std::string Field(const char* name) {
    const Outcome field = RunProcess("dpkg-deb", {"-f", deb_, name});
    EXPECT_EQ(field.exitCode, 0) << field.err;
    return field.out;
  }
  // The installed varo, started with nothing but a path and a home of its own.
  static Outcome Varo(const QStringList& arguments) {
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    bare.insert("HOME", folder_->filePath("home"));
    return RunProcess(Installed("bin/varo"), arguments, bare, folder_->path());
  }

  static std::unique_ptr<QTemporaryDir> folder_;
  static QString deb_;
};

std::unique_ptr<QTemporaryDir> PackageTest::folder_;
QString PackageTest::deb_;

TEST_F(PackageTest, DependsOnWhatItLinksAndWhatItLoadsButNotOnItself) {
  EXPECT_EQ(Field("Package"), "tablaris\n");
  EXPECT_EQ(Field("Version"), std::string(kVersion) + "\n");
  const std::string depends = Field("Depends");
  for (const char* needed : {"libqt6widgets6", "libqt6qml6", "libgumbo1", "fonts-liberation2",
                             "qt6-translations-l10n", "qt6-qpa-plugins"}) {
    EXPECT_NE(depends.find(needed), std::string::npos) << needed << " in " << depends;
  }
  EXPECT_EQ(depends.find("tablaris"), std::string::npos) << depends;
  const std::string description = Field("Description");
  EXPECT_NE(description.find("the simplex method"), std::string::npos) << description;
  EXPECT_NE(description.find("de simplexmethode"), std::string::npos) << description;
}

TEST_F(PackageTest, TheInstalledProgramRunsFromItsOwnFolders) {
  // Run here, a search path into this build would hide a package that works nowhere else.
  for (const char* binary :
       {"bin/varo", "lib/tablaris/libtablaris_control.so", "lib/tablaris/plugins/libkorvane.so",
        "lib/tablaris/plugins/libvaro_pages.so"}) {
    SCOPED_TRACE(binary);
    const Outcome dynamic = RunProcess("readelf", {"-d", Installed(binary)});
    EXPECT_EQ(dynamic.exitCode, 0) << dynamic.err;
    EXPECT_EQ(dynamic.out.find(BUILD_DIR), std::string::npos) << dynamic.out;
  }
  const Outcome version = Varo({"--version"});
  EXPECT_EQ(version.exitCode, 0) << version.err;
  EXPECT_EQ(version.out, std::string("varo (Tablaris) ") + kVersion + "\n");

  const QString png = folder_->filePath("les1.png");
  const Outcome page =
      Varo({"--screenshot", png, Installed("share/tablaris/examples/les1-werkvoorbeeld.html")});
  ASSERT_EQ(page.exitCode, 0) << page.err;
  EXPECT_EQ(page.err.find("varo:"), std::string::npos) << page.err;
  // The control of the page, made by the installed plugin: its header strip.
  const QImage picture(png);
  int strip = 0;
  for (int y = 0; y < picture.height(); ++y) {
    if (QColor(picture.pixel(picture.width() / 2, y)) == QColor(0, 192, 192)) ++strip;
  }
  EXPECT_GT(strip, 10);
}

TEST_F(PackageTest, TheMenuEntryOpensTheTypeOfTheInstalledExamples) {
  const QString data = Installed("share");
  UpdateMimeDatabase(data);
  const Outcome applications =
      RunProcess("update-desktop-database", {QDir(data).filePath("applications")});
  ASSERT_EQ(applications.exitCode, 0) << applications.err;
  QProcessEnvironment desktop = DesktopEnvironment(data, folder_->filePath("home"));
  // The desktop offers an application only when its program is on the path.
  desktop.insert("PATH", Installed("bin") + ":" + desktop.value("PATH"));
  for (const char* example : {"werkvoorbeeld.tbl", "big-m.tbl"}) {
    SCOPED_TRACE(example);
    EXPECT_EQ(ContentType(desktop, data + "/tablaris/examples/" + example), kTableauType);
  }
  const Outcome mime = RunProcess("gio", {"mime", kTableauType}, desktop);
  EXPECT_EQ(mime.exitCode, 0) << mime.err;
  EXPECT_NE(mime.out.find("Default application for"), std::string::npos) << mime.out;
  EXPECT_NE(mime.out.find(": varo.desktop\n"), std::string::npos) << mime.out;
}

TEST_F(PackageTest, PassesLintianWithoutAnError) {
  // The two files of every package's documentation folder, checked where lintian is missing too.
  EXPECT_TRUE(QFile::exists(Installed("share/doc/tablaris/copyright")));
  EXPECT_TRUE(QFile::exists(Installed("share/doc/tablaris/changelog.gz")));
  if (QStandardPaths::findExecutable("lintian").isEmpty()) GTEST_SKIP() << "no lintian";
  // Warnings are listed but pass.
  const Outcome lint = RunProcess("lintian", {"--no-cfg", "--fail-on", "error", deb_});
  EXPECT_EQ(lint.exitCode, 0) << lint.out << lint.err;
}

}  // namespace
}  // namespace tablaris
