// varo: the container a learner starts. It opens a window with one control, on the default
// problem or on a tableau file, or writes that window as a PNG without a screen.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/container_window.h"
#include "numbers/version.h"

namespace {

using tablaris::ContainerWindow;
using tablaris::Invocation;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A platform named in QT_QPA_PLATFORM counts as a display, so a run with that variable set to
// offscreen passes with DISPLAY and WAYLAND_DISPLAY both empty.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Ends the text with a newline only when it lacks one; an empty text prints nothing at all.
void Print(std::FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', stream);
}

int Screenshot(ContainerWindow& window, const Invocation& invocation) {
  if (const auto failure = window.OpenStartFile(invocation.file)) {
    Print(stderr, "varo: " + *failure);
    return kExitFailure;
  }
  // Handles the events that opening the file has queued, so that the grab shows their result; no
  // event loop runs in this mode.
  QApplication::processEvents();
  if (!window.grab().save(QString::fromStdString(invocation.screenshot), "PNG")) {
    Print(stderr, "varo: de schermafdruk kon niet worden opgeslagen: " + invocation.screenshot);
    return kExitFailure;
  }
  return EXIT_SUCCESS;
}

// Takes argc by reference because QApplication keeps that reference for its whole life. The
// application must exist before the first widget, and the window, declared after it, is destroyed
// before it.
int Run(const Invocation& invocation, int& argc, char** argv) {
  QApplication app(argc, argv);
  ContainerWindow window;
  window.show();
  QApplication::processEvents();
  if (!invocation.screenshot.empty()) return Screenshot(window, invocation);
  window.StartOnScreen(invocation.file);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const Invocation invocation =
      tablaris::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Every case but kRun returns here, before a QApplication exists, so help, version and usage
  // errors need no display.
  switch (invocation.action) {
    case Invocation::Action::kHelp:
      Print(stdout, tablaris::kUsage);
      return EXIT_SUCCESS;
    case Invocation::Action::kVersion:
      Print(stdout, std::string("varo (Tablaris) ") + tablaris::kVersion);
      return EXIT_SUCCESS;
    case Invocation::Action::kError:
      Print(stderr, "varo: " + invocation.error);
      Print(stderr, tablaris::kUsage);
      return kExitUsage;
    case Invocation::Action::kRun:
      break;
  }
  if (!invocation.screenshot.empty()) {
    // Must be set before Run builds the QApplication, which picks its platform then; it replaces a
    // value the user had set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!HasDisplay()) {
    Print(stderr,
          "varo: er is geen beeldscherm (DISPLAY en WAYLAND_DISPLAY zijn leeg).\n"
          "Start varo in een grafische sessie, of schrijf het venster als afbeelding:\n"
          "  varo --screenshot UIT.png [BESTAND.tbl]");
    return kExitUsage;
  }
  return Run(invocation, argc, argv);
}
