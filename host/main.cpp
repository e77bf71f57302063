// varo: the container a learner starts. It opens a window with one control, on the default
// problem or on a tableau file, or writes that window as a PNG without a screen.
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "control/varoctrl.h"
#include "host/command_line.h"
#include "tablaris_version.h"

namespace {

using tablaris::FileResult;
using tablaris::Invocation;
using tablaris::Varoctrl;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr char kWindowTitle[] = "Tablaris";

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Print(std::FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', stream);
}

bool Opened(const FileResult& result) {
  return result.status != FileResult::Status::kFailed;
}

int Run(const Invocation& invocation, int& argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(kWindowTitle);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* control = new Varoctrl(&window);
  layout->addWidget(control);
  window.show();
  QApplication::processEvents();

  FileResult opened;
  if (!invocation.file.empty()) {
    opened = control->OpenTableauFile(invocation.file);
    if (!Opened(opened)) Print(stderr, "varo: " + opened.description);
  }

  if (!invocation.screenshot.empty()) {
    if (!Opened(opened)) return kExitFailure;
    QApplication::processEvents();
    if (!window.grab().save(QString::fromStdString(invocation.screenshot), "PNG")) {
      Print(stderr, "varo: de schermafdruk kon niet worden opgeslagen: " + invocation.screenshot);
      return kExitFailure;
    }
    return EXIT_SUCCESS;
  }

  if (!Opened(opened)) {
    QTimer::singleShot(0, control, [control, opened] {
      control->Model().strFoutmelding = opened.description;
      control->ShowfrmFoutmelding();
    });
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const Invocation invocation =
      tablaris::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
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
