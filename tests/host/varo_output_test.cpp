// What varo writes without a screen: never over a file that is not a plain one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "control/varoctrl.h"
#include "engine/tableau_file.h"
#include "engine/worked_solution.h"
#include "host/handout.h"
#include "tests/host/varo_process.h"

namespace tablaris {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Tableau Opened(const char* file) {
  Varoctrl control;
  EXPECT_EQ(control.OpenTableauFile(file).status, FileResult::Status::kOk) << file;
  return control.Model();
}

// ---- The handout's file ----

// A folder, a pipe, a device through a link: refused as a tableau file is, and left alone.
TEST(VaroOutput, AHandoutOrScreenshotIsWrittenOnlyOverAPlainFileAsATableauFileIs) {
  QTemporaryDir dir;
  const Tableau model = Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl");
  const Trail trail = WorkedSolution(model);
  ASSERT_TRUE(QDir(dir.path()).mkdir("map.pdf"));
  ASSERT_EQ(::mkfifo(dir.filePath("pijp.html").toLocal8Bit().constData(), 0600), 0);
  // A device of our own where we may make one (as root), so that a fault replaces only that.
  QString device = dir.filePath("apparaat");
  if (::mknod(device.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
    device = "/dev/full";
  }
  ASSERT_TRUE(QFile::link(device, dir.filePath("x.html")));
  const QStringList before =
      QDir(dir.path())
          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const char* name : {"map.pdf", "pijp.html", "x.html", "nergens/uit.pdf"}) {
    SCOPED_TRACE(name);
    const std::string path = dir.filePath(name).toStdString();
    Tableau copy = model;
    const FileResult tableauSave = SchrijfTableau(copy, path);
    ASSERT_EQ(tableauSave.status, FileResult::Status::kFailed);
    EXPECT_EQ(WriteHandout(trail, path), tableauSave.description);
  }
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
  EXPECT_TRUE(QDir(dir.filePath("map.pdf")).isEmpty());
  struct stat shown {};
  ASSERT_EQ(::stat(dir.filePath("x.html").toLocal8Bit().constData(), &shown), 0);
  EXPECT_TRUE(S_ISCHR(shown.st_mode));
  ASSERT_EQ(::stat(dir.filePath("pijp.html").toLocal8Bit().constData(), &shown), 0);
  EXPECT_TRUE(S_ISFIFO(shown.st_mode));

  // A screenshot too, which would otherwise wait for a reader of the pipe.
  ASSERT_TRUE(QFile::rename(dir.filePath("pijp.html"), dir.filePath("pijp.png")));
  const Outcome screenshot = Varo({"--screenshot", dir.filePath("pijp.png")});
  EXPECT_EQ(screenshot.exitCode, 1);
  EXPECT_NE(
      screenshot.err.find("Dit is geen gewoon bestand: " + dir.filePath("pijp.png").toStdString()),
      std::string::npos)
      << screenshot.err;
  ASSERT_EQ(::stat(dir.filePath("pijp.png").toLocal8Bit().constData(), &shown), 0);
  EXPECT_TRUE(S_ISFIFO(shown.st_mode));
}

// The graph's picture beside a LaTeX handout is written the same way.
TEST(VaroOutput, TheGraphOfALatexHandoutIsWrittenOnlyOverAPlainFile) {
  QTemporaryDir dir;
  const Trail trail = WorkedSolution(Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl"));
  const QString tex = dir.filePath("uitwerking.tex");
  ASSERT_EQ(WriteHandout(trail, tex.toStdString()), std::nullopt);
  const QRegularExpressionMatch graph =
      QRegularExpression(R"(\\includegraphics(\[[^]]*\])?\{([^}]+)\})")
          .match(QString::fromUtf8(Bytes(tex)));
  ASSERT_TRUE(graph.hasMatch());
  const QString picture = dir.filePath(graph.captured(2));
  ASSERT_TRUE(QFile::remove(picture));
  ASSERT_EQ(::mkfifo(picture.toLocal8Bit().constData(), 0600), 0);
  EXPECT_EQ(WriteHandout(trail, tex.toStdString()),
            "Dit is geen gewoon bestand: " + picture.toStdString());
  struct stat shown {};
  ASSERT_EQ(::stat(picture.toLocal8Bit().constData(), &shown), 0);
  EXPECT_TRUE(S_ISFIFO(shown.st_mode));
}

}  // namespace
}  // namespace tablaris
