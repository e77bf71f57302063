// What varo writes without a screen: never over what it reads nor over a file that is not a
// plain one, with nothing on standard error but its own messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "control/varoctrl.h"
#include "engine/commands/commands.h"
#include "engine/commands/tableau_file.h"
#include "engine/commands/worked_solution.h"
#include "host/handout/handout.h"
#include "host/program/command_line.h"
#include "tests/host/varo_process.h"

namespace tablaris {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Copied(const QTemporaryDir& dir, const char* name, const char* example) {
  return Written(dir, name, Bytes(QString(EXAMPLES_DIR "/") + example));
}

Tableau Opened(const char* file) {
  Varoctrl control;
  EXPECT_EQ(control.OpenTableauFile(file).status, FileResult::Status::kOk) << file;
  return control.Model();
}

std::vector<std::string> Strings(const QStringList& list) {
  std::vector<std::string> strings;
  for (const QString& item : list)
    strings.push_back(item.toStdString());
  return strings;
}

// ---- The command line ----

// Refused, with the usage and exit 2, before anything is read or written: an output of the
// wrong kind, the input itself by any name, or a lesson page, which is what the input left in
// place of a forgotten output name.
TEST(VaroOutput, AnOutputThatWouldReplaceWhatItReadsIsRefused) {
  QTemporaryDir dir;
  const QString page = Copied(dir, "les.html", "les1-werkvoorbeeld.html");
  const QString tableau = Copied(dir, "mine.tbl", "big-m.tbl");
  const QString handout = Written(dir, "oud.html", "<html><body><p>Uitwerking</p></body></html>");
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_TRUE(QFile::link(tableau, dir.filePath("link.tex")));
  ASSERT_EQ(::link(tableau.toLocal8Bit().constData(), dir.filePath("hard.pdf").toLocal8Bit()), 0);
  const struct {
    QStringList arguments;
    bool refused;
  } cases[] = {
      {{"--screenshot", tableau}, true},
      {{"--screenshot", page, tableau}, true},
      {{"--screenshot", dir.filePath("uit.PNG"), tableau}, false},
      {{"--screenshot", tableau, tableau}, true},
      {{"--uitwerking", page}, true},
      {{"--uitwerking", page, tableau}, true},
      {{"--uitwerking", page, page}, true},
      {{"--uitwerking", tableau}, true},
      {{"--uitwerking", dir.filePath("uit.docx"), tableau}, true},
      {{"--uitwerking", dir.filePath("link.tex"), tableau}, true},
      {{"--uitwerking", dir.filePath("hard.pdf"), tableau}, true},
      {{"--uitwerking", dir.filePath("sub/../link.tex"), dir.filePath("./mine.tbl")}, true},
      {{"--uitwerking", handout}, false},
      {{"--uitwerking", handout, page}, false},
      {{"--uitwerking", dir.filePath("uit.PDF"), page}, false},
  };
  const QByteArray pageBytes = Bytes(page), tableauBytes = Bytes(tableau);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Invocation invocation = ParseCommandLine(Strings(c.arguments));
    EXPECT_EQ(invocation.action == Invocation::Action::kError, c.refused) << invocation.error;
    if (!c.refused) continue;
    const Outcome run = Varo(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("varo: " + invocation.error + "\nGebruik:\n", 0), 0u) << run.err;
    EXPECT_EQ(Bytes(page), pageBytes);
    EXPECT_EQ(Bytes(tableau), tableauBytes);
  }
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

// ---- Fractions ----

// The handout of a page, a tableau file and the default problem in fractions, as "&Breuken"
// shows them; a file saved with fractions on keeps them.
TEST(VaroOutput, FractionsAskedForShowTheHandoutsNumbersAsFractions) {
  QTemporaryDir dir;
  Varoctrl control;
  ASSERT_EQ(control.OpenTableauFile(EXAMPLES_DIR "/big-m.tbl").status, FileResult::Status::kOk);
  mnu_Breuken_Click(control.Context());
  const QString inFractions = dir.filePath("breuken.tbl");
  ASSERT_EQ(SchrijfTableau(control.Model(), inFractions.toStdString()).status,
            FileResult::Status::kOk);
  // Their optimum has x1 = 8/3.
  const QString pieces[] = {EXAMPLES_DIR "/les2-big-m.html", EXAMPLES_DIR "/big-m.tbl",
                            inFractions};
  const QString out = dir.filePath("uit.html");
  for (const QString& input : pieces) {
    SCOPED_TRACE(input.toStdString());
    const Outcome run = Varo({"--breuken", "--uitwerking", out, input});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QByteArray html = Bytes(out);
    EXPECT_TRUE(html.contains("2+2/3"));
    EXPECT_FALSE(html.contains("2.666667"));
  }
  ASSERT_EQ(Varo({"--uitwerking", out, EXAMPLES_DIR "/les2-big-m.html"}).exitCode, 0);
  EXPECT_TRUE(Bytes(out).contains("2.666667")) << "decimals unless asked";
  QFile::remove(out);
  const Outcome standard = Varo({"--uitwerking", out, "--breuken"});
  EXPECT_EQ(standard.exitCode, 0) << standard.err;
  EXPECT_TRUE(QFileInfo(out).isFile());
  EXPECT_NE(Varo({"--help"}).out.find("--breuken --uitwerking"), std::string::npos);
}

// ---- Standard error ----

// Run as a school's server runs it: no runtime folder named, on the offscreen platform. The
// private runtime folder varo makes meanwhile is gone afterwards.
TEST(VaroOutput, AScreenshotAndAHandoutSayNothingOfTheirOwnAccord) {
  QTemporaryDir dir, temporary;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("XDG_RUNTIME_DIR");
  environment.insert("TMPDIR", temporary.path());
  const QStringList runs[] = {
      {"--screenshot", dir.filePath("les.png"), EXAMPLES_DIR "/les1-werkvoorbeeld.html"},
      {"--screenshot", dir.filePath("big-m.png"), EXAMPLES_DIR "/big-m.tbl"},
      {"--uitwerking", dir.filePath("les.pdf"), EXAMPLES_DIR "/les1-werkvoorbeeld.html"},
      {"--uitwerking", dir.filePath("big-m.tex"), EXAMPLES_DIR "/big-m.tbl"},
  };
  for (const QStringList& arguments : runs) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Outcome run = Varo(arguments, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(QFileInfo(arguments[1]).size() > 0);
  }
  EXPECT_TRUE(QDir(temporary.path()).isEmpty());

  // Qt's other lines still pass.
  environment.insert("QT_SCALE_FACTOR_ROUNDING_POLICY", "onbekend");
  const Outcome warned = Varo(runs[0], environment);
  EXPECT_EQ(warned.exitCode, 0);
  EXPECT_NE(warned.err.find("Unknown scale factor rounding policy: onbekend"), std::string::npos)
      << warned.err;
}

}  // namespace
}  // namespace tablaris
