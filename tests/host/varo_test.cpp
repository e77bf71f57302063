// The container as a learner or a script starts it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "control/varoctrl.h"
#include "engine/model/tableau.h"
#include "host/handout/handout.h"
#include "host/page/page.h"
#include "host/program/command_line.h"
#include "host/program/container_window.h"
#include "tests/host/varo_process.h"
#include "tests/support/control_picture.h"
#include "tests/support/find_child.h"
#include "tests/support/modal_closer.h"
#include "view/twips.h"

namespace tablaris {
namespace {

// Files varo is asked to open and cannot show, with what it says about each.
struct Unshowable {
  QString path;
  // Bare text, without the "varo: " prefix or a line end, so that the command line tests and the
  // error window test can both compare against it.
  std::string message;
};

// The letter and the missing file fail in plain ways. The third is big-m.tbl with its first 8
// bytes replaced by "Tablaris" and a blank, so one extra byte in the title line must be enough for
// a refusal. The files last as long as the caller's folder does.
std::vector<Unshowable> UnshowableFiles(const QTemporaryDir& dir) {
  QFile example(EXAMPLES_DIR "/big-m.tbl");
  // Thrown rather than asserted, because GoogleTest's ASSERT macros return void and cannot stand
  // in a function with a result.
  if (!example.open(QIODevice::ReadOnly)) throw std::runtime_error("no example");
  const QString letter = Written(dir, "brief.tbl", "Beste lezer,\r\n");
  // A whole tableau, but its title line ends in a blank.
  const QString blank = Written(dir, "spatie.tbl", example.readAll().replace(0, 8, "Tablaris "));
  const QString missing = dir.filePath("ontbreekt.tbl");
  auto notTableau = [](const QString& path) {
    return "Het bestand " + path.toStdString() + " is geen tableaubestand.";
  };
  return {{letter, notTableau(letter)},
          {blank, notTableau(blank)},
          {missing, "Bestand niet gevonden: " + missing.toStdString()}};
}

// The option may come before or after the file, and --screenshot needs a name that is not empty.
// The file and screenshot columns count in the kRun rows alone: "a.tbl" in the row with two files
// is not compared.
TEST(CommandLine, ReadsWhatWasAsked) {
  using Action = Invocation::Action;
  const struct {
    std::vector<std::string> arguments;
    Action action;
    std::string screenshot, file;
  } cases[] = {
      {{}, Action::kRun, "", ""},
      {{"les.tbl"}, Action::kRun, "", "les.tbl"},
      {{"--screenshot", "uit.png"}, Action::kRun, "uit.png", ""},
      {{"--screenshot", "uit.png", "les.tbl"}, Action::kRun, "uit.png", "les.tbl"},
      {{"les.tbl", "--screenshot", "uit.png"}, Action::kRun, "uit.png", "les.tbl"},
      {{"--help"}, Action::kHelp, "", ""},
      {{"les.tbl", "--version"}, Action::kVersion, "", "les.tbl"},
      {{"--screenshot"}, Action::kError, "", ""},
      {{"--screenshot", ""}, Action::kError, "", ""},
      {{"a.tbl", "b.tbl"}, Action::kError, "", "a.tbl"},
      {{"--frobnicate"}, Action::kError, "", ""},
  };
  for (const auto& c : cases) {
    // An empty vector has no front(), hence the "(none)" for the first row.
    SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.front());
    const Invocation invocation = ParseCommandLine(c.arguments);
    EXPECT_EQ(invocation.action, c.action);
    // An error text and kError go together: one without the other fails here, for help and version
    // too.
    EXPECT_EQ(invocation.error.empty(), c.action != Action::kError);
    if (c.action == Action::kRun) {
      EXPECT_EQ(invocation.screenshot, c.screenshot);
      EXPECT_EQ(invocation.file, c.file);
    }
  }
}

// Both ends, 1 and 4, are accepted. 0.75 and 4.25 are quarter steps but out of range, and 1.1 is
// in range but no quarter step. A decimal comma, trailing text, "nan", an empty factor and no
// factor at all are errors too.
TEST(CommandLine, ReadsAZoomFromOneToFourInQuarterSteps) {
  const struct {
    std::vector<std::string> arguments;
    std::optional<double> zoom;  // none: refused
  } cases[] = {
      {{"--zoom", "1"}, 1.0},
      {{"--zoom", "1.25"}, 1.25},
      {{"--zoom", "2", "les.tbl"}, 2.0},
      {{"--zoom", "3.75"}, 3.75},
      {{"--zoom", "4.0"}, 4.0},
      {{"--zoom", "0.75"}, std::nullopt},
      {{"--zoom", "4.25"}, std::nullopt},
      {{"--zoom", "1.1"}, std::nullopt},
      {{"--zoom", "1,5"}, std::nullopt},
      {{"--zoom", "2x"}, std::nullopt},
      {{"--zoom", "nan"}, std::nullopt},
      {{"--zoom", ""}, std::nullopt},
      {{"--zoom"}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] : std::string("(no factor)"));
    const Invocation invocation = ParseCommandLine(c.arguments);
    EXPECT_EQ(invocation.action, c.zoom ? Invocation::Action::kRun : Invocation::Action::kError);
    if (c.zoom) {
      EXPECT_EQ(invocation.zoom, c.zoom);
    }
  }
  // With no --zoom the field stays empty instead of becoming 1.0, so a caller can tell "not asked"
  // from "asked for 1".
  EXPECT_EQ(ParseCommandLine({"les.tbl"}).zoom, std::nullopt);
}

// Help that was asked for goes to standard output with exit 0; a bad option goes to standard error
// with exit 2.
TEST(Varo, HelpAndBadOptions) {
  const Outcome help = Varo({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--screenshot UIT.png"), std::string::npos);
  EXPECT_NE(help.out.find("varo PAGINA.html"), std::string::npos);
  const Outcome bad = Varo({"--frobnicate"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("Onbekende optie: --frobnicate"), std::string::npos);
}

// The expected version is taken from the label of a live control, so this test needs no edit when
// the version changes. What follows "Tablaris Versie " in the caption must follow "varo (Tablaris)
// " in the output.
TEST(Varo, VersionIsTheOneTheControlShows) {
  Varoctrl control;
  const QString caption = Find<QLabel>(control, "lblMatrixID").text();
  const QString prefix = QStringLiteral("Tablaris Versie ");
  ASSERT_TRUE(caption.startsWith(prefix)) << caption.toStdString();
  const Outcome run = Varo({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "varo (Tablaris) " + caption.mid(prefix.size()).toStdString() + "\n");
}

TEST(Varo, WithoutAScreenSaysHowToRunIt) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM has to go as well as the two displays: if the test run names a platform such
  // as offscreen there, varo would inherit it and could start without a screen.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  const Outcome run = Varo({}, environment);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("geen beeldscherm"), std::string::npos);
  EXPECT_NE(run.err.find("--screenshot"), std::string::npos);
}

TEST(Varo, ScreenshotOfATableauFile) {
  QTemporaryDir dir;
  const QString png = dir.filePath("big-m.png");
  const Outcome run = Varo({"--screenshot", png, EXAMPLES_DIR "/big-m.tbl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage picture = ControlPart(QImage(png));
  // The cell below is found by its fixed place in the control, so a picture of another size must
  // stop the test before a pixel is read.
  ASSERT_EQ(picture.size(), QSize(kControlPixelWidth, kControlPixelHeight));
  // The fifth column is the artificial variable of the >= row; its F-row cell is green.
  const QRect f5 = TwipsRect(1920 + 4 * 1080, 1410, 1080, 255);
  // Four pixels in from the right edge, halfway down the cell.
  EXPECT_EQ(QColor(picture.pixel(f5.right() - 4, f5.center().y())), QColor(128, 255, 128));
}

TEST(Varo, AZoomedScreenshotIsTheWholeWindowEnlarged) {
  QTemporaryDir dir;
  const QString png = dir.filePath("big-m.png");
  const Outcome run = Varo({"--zoom", "2", "--screenshot", png, EXAMPLES_DIR "/big-m.tbl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage window(png);
  // At zoom 2 the window is 1200 pixels wide, which makes it 600 unzoomed. This is checked on the
  // whole picture, before the control is cut out of it.
  ASSERT_EQ(window.width(), 1200);
  const QImage picture = ControlPart(window, 2);
  // The green F-row cell of the artificial variable, at twice its place.
  const QRect f5 = TwipsRect(1920 + 4 * 1080, 1410, 1080, 255);
  // The same point as in the unzoomed test with both coordinates doubled: 2 * (right - 4) is 2 *
  // right - 8.
  EXPECT_EQ(QColor(picture.pixel(2 * f5.right() - 8, 2 * f5.center().y())), QColor(128, 255, 128));
}

// The error wins over --version: standard output stays empty, and the message comes with the usage
// on standard error.
TEST(Varo, ABadZoomIsRefusedWithTheUsage) {
  const Outcome run = Varo({"--zoom", "5", "--version"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("varo: --zoom "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("varo --zoom FACTOR"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

// The command line is in order here, so the exit code is 1 and not the 2 of a usage error. The
// three files share one output name, which works because each round checks that no picture was
// left behind.
TEST(Varo, AFileItCannotShowFailsWithALineSayingWhy) {
  QTemporaryDir dir;
  const QString png = dir.filePath("uit.png");
  for (const Unshowable& file : UnshowableFiles(dir)) {
    SCOPED_TRACE(file.path.toStdString());
    const Outcome run = Varo({"--screenshot", png, file.path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("varo: " + file.message + "\n"), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(png));
  }
}

// The folder geen/map does not exist, so the picture has nowhere to go.
TEST(Varo, AScreenshotItCannotWriteFails) {
  QTemporaryDir dir;
  const Outcome unwritable = Varo({"--screenshot", dir.filePath("geen/map/uit.png")});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("schermafdruk"), std::string::npos);
}

TEST(Varo, EveryExampleLessonRendersWithoutAWord) {
  QTemporaryDir dir;
  for (const char* page : {"les1-werkvoorbeeld.html", "les2-big-m.html", "les3-oefenen.html"}) {
    SCOPED_TRACE(page);
    const QString png = dir.filePath("les.png");
    const Outcome run = Varo({"--screenshot", png, QString(EXAMPLES_DIR "/") + page});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Looks for varo's own prefix alone, so a line from Qt or another library does not fail this
    // test.
    EXPECT_EQ(run.err.find("varo:"), std::string::npos) << run.err;
    const QImage picture(png);
    EXPECT_GT(picture.height(), 296) << "the text around the control";
    // The control's header strip, active from its first show, somewhere down the page.
    int strip = 0;
    // Walks down the middle column and counts the pixels in the strip's colour. More than 10 are
    // needed, so a stray line of that colour does not pass for the strip, and its height on the
    // page need not be known.
    for (int y = 0; y < picture.height(); ++y) {
      if (QColor(picture.pixel(picture.width() / 2, y)) == QColor(0, 192, 192)) ++strip;
    }
    EXPECT_GT(strip, 10);
    // The next page uses the same name; an old picture left here could pass for its result.
    QFile::remove(png);
  }
}

// An error ends its own script and no other: the second script still prints "drie". After
// window.close() the third does not run, so "niet meer" must be missing from the output.
TEST(Varo, AScreenshotOfAPageRunsItsScriptsAndWaitsForNoOne) {
  QTemporaryDir dir;
  const QString page = Written(dir, "les.html", R"(<title>Proef</title>
<object id="Varo1" classid="clsid:f2db9d0c-b870-4387-bbe9-8005bbc4753c"></object>
<script>
console.log("een", 2);
Varo1.ShowAboutBox();
Varo1.ShowfrmPivotelement();
nietBestaand();
</script>
<script>
console.log("drie");
window.close();
</script>
<script>console.log("niet meer");</script>)");
  const QString png = dir.filePath("les.png");
  const Outcome run = Varo({"--screenshot", png, page});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The whole output is compared: the arguments of one console.log are joined by a blank, and each
  // call ends its line.
  EXPECT_EQ(run.out, "een 2\ndrie\n");
  // Each modal window says what it shows, and closes as its OK button would.
  EXPECT_NE(run.err.find("varo: Over Tablaris: Tablaris Versie "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("varo: Pivot-element: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(":7: ReferenceError: nietBestaand is not defined"), std::string::npos)
      << run.err;
  EXPECT_TRUE(QImage(png).height() > 296) << "written also after window.close()";
}

// Standard output takes the page's text whole.
TEST(Varo, AConsoleLineKeepsItsNul) {
  QTemporaryDir dir;
  const QString page =
      Written(dir, "les.html", R"(<script>console.log("voor\u0000na", 1);</script>)");
  const Outcome run = Varo({"--screenshot", dir.filePath("les.png"), page});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The length is given because a string built from the literal alone would end at the NUL. It
  // counts 4 for "voor", 1 for the NUL, 2 for "na", then the blank, the 1 and the line end: 10.
  EXPECT_EQ(run.out, std::string("voor\0na 1\n", 10));
}

// Nobody closes the windows of a screenshot, so their time is the script's: the real limit.
TEST(Varo, AScreenshotStopsAScriptThatOpensWindowsForEver) {
  QTemporaryDir dir;
  const QString page =
      Written(dir, "les.html",
              R"(<object id="Varo1" classid="clsid:f2db9d0c-b870-4387-bbe9-8005bbc4753c"></object>
<script>
for (;;) Varo1.ShowAboutBox();
</script>)");
  // The stopped script is the page's fault, so the screenshot still succeeds. Every window writes
  // a line, which can make standard error very long; a failure therefore shows just its first or
  // last 400 characters.
  const Outcome run = Varo({"--screenshot", dir.filePath("les.png"), page});
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 400);
  EXPECT_NE(run.err.find(":3: het script liep langer dan 5 seconden"), std::string::npos)
      << run.err.substr(run.err.size() > 400 ? run.err.size() - 400 : 0);
}

// A browser of today runs no VBScript either; the page says so once, and its JavaScript runs.
TEST(Varo, APagesVBScriptIsNotRunAndSaidOnce) {
  QTemporaryDir dir;
  const QString page = Written(dir, "les.html", R"(<title>Proef</title>
<script language="VBScript">MsgBox "een"</script>
<script type="text/vbscript">MsgBox "twee"</script>
<script language="JavaScript">console.log("drie");</script>)");
  const Outcome run = Varo({"--screenshot", dir.filePath("les.png"), page});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "drie\n");
  const std::string note = "varo: " + page.toStdString() +
                           ": scripts in een andere taal dan JavaScript (zoals VBScript) worden "
                           "niet uitgevoerd.\n";
  EXPECT_NE(run.err.find(note), std::string::npos) << run.err;
  // The first and last occurrence are the same, so the note is there once although two scripts are
  // skipped. Both searches would also agree on finding nothing, which the check before this one
  // rules out.
  EXPECT_EQ(run.err.find(note), run.err.rfind(note)) << run.err;
  // A syntax error would mean that the VBScript had been handed to the JavaScript engine.
  EXPECT_EQ(run.err.find("SyntaxError"), std::string::npos) << run.err;
}

// As a tableau file is, at once whatever the file is: a pipe is not waited on.
TEST(Varo, APageItCannotReadFails) {
  QTemporaryDir dir;
  const QString png = dir.filePath("uit.png");
  const QString pipe = dir.filePath("pijp.html");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  // 100000 elements nested in each other, a page refused for its depth although it can be read
  // from disk.
  const QString deep = Written(dir, "diep.html", QByteArray("<div>").repeated(100000));
  for (const QString& page : {dir.filePath("weg.html"), pipe, deep}) {
    SCOPED_TRACE(page.toStdString());
    // Read in this process first, to learn the reason that varo must then print word for word.
    const PageOrRefusal read = ReadPage(page.toStdString());
    ASSERT_FALSE(read.page);
    const Outcome run = Varo({"--screenshot", png, page});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("varo: " + read.refusal + "\n"), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(png));
  }
}

// The window as varo starts it on screen, in this process on the offscreen platform.
TEST(ContainerStartup, ShowsWhyAFileCannotBeShownInTheErrorWindow) {
  QTemporaryDir dir;
  for (const Unshowable& file : UnshowableFiles(dir)) {
    SCOPED_TRACE(file.path.toStdString());
    // The tableau is shared within the process, so what an earlier round or test left in it is
    // cleared before the window is made.
    SharedTableau() = Tableau{};
    ContainerWindow window(WriteHandout);
    window.show();
    // Has to exist before the start, so that it is there to close the modal error window and note
    // its name and message.
    ModalCloser closer;
    window.StartOnScreen(file.path.toStdString());
    // Runs the event loop until a window has been closed, and gives up after Qt's default time
    // instead of hanging.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.windows.empty(); }));
    EXPECT_EQ(closer.windows, std::vector<std::string>{"frmFoutmelding"});
    EXPECT_EQ(closer.messages, std::vector<std::string>{file.message});
  }
}

TEST(ContainerStartup, ATableauFileOpensWithoutAWord) {
  SharedTableau() = Tableau{};
  ContainerWindow window(WriteHandout);
  window.show();
  ModalCloser closer;
  window.StartOnScreen(EXAMPLES_DIR "/big-m.tbl");
  // Lets events already queued run, so that an error window waiting there would be seen by the
  // next check.
  QApplication::processEvents();
  EXPECT_TRUE(closer.windows.empty());
  // No error window alone would also fit a file that was silently ignored; the one >= row of
  // big-m.tbl shows that it was loaded.
  EXPECT_EQ(window.Control().Model().NrGroterGelijkVglen, 1);
}

}  // namespace
}  // namespace tablaris
