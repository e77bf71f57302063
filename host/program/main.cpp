// varo: the container a learner starts. It opens a window with one control, on the default
// problem or on a tableau file, or a lesson page with its controls and scripts; or it writes
// that window as a PNG without a screen.
#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "control/varoctrl.h"
#include "engine/commands/commands.h"
#include "engine/commands/menu_marks.h"
#include "engine/commands/worked_solution.h"
#include "engine/file/file_access.h"
#include "host/page/page_module.h"
#include "host/program/command_line.h"
#include "host/program/container_window.h"
#include "host/program/file_names.h"
#include "host/program/page_module_loader.h"
#include "host/program/quiet_run.h"
#include "host/program/unattended_windows.h"
#include "numbers/version.h"

namespace {

using tablaris::ContainerWindow;
using tablaris::Invocation;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Print(std::FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', stream);
}

void PrintError(const std::string& text) {
  Print(stderr, text);
}

// What the window shows once every pending paint is done: on the offscreen platform the
// screen's copy of the window is the picture already painted, so nothing is painted twice.
QPixmap Picture(QWidget& window) {
  QApplication::processEvents();
  QScreen* screen = window.screen();
  QPixmap shown = screen ? screen->grabWindow(window.winId()) : QPixmap();
  return shown.size() == window.size() * window.devicePixelRatio() ? shown : window.grab();
}

// Saved as every file of varo is: a pipe, device or folder of that name is left alone.
int SaveScreenshot(QWidget& window, const std::string& path) {
  const char failed[] = "varo: de schermafdruk kon niet worden opgeslagen: ";
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !Picture(window).save(&buffer, "PNG")) {
    PrintError(failed + path);
    return kExitFailure;
  }
  const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
  if (const auto failure = tablaris::SaveWholeFile(path, bytes)) {
    PrintError(failed + *failure);
    return kExitFailure;
  }
  return EXIT_SUCCESS;
}

// "&Breuken" turned on as the learner turns it on, unless it is on already.
void ShowFractions(tablaris::Varoctrl& control) {
  tablaris::EngineContext& context = control.Context();
  if (!tablaris::IsMenuChecked(context, tablaris::MenuItem::kBreuken))
    tablaris::mnu_Breuken_Click(context);
}

// The solution the control's own rules find from its model, as a handout.
int SaveHandout(tablaris::Varoctrl& control, const Invocation& invocation) {
  if (invocation.fractions) ShowFractions(control);
  const tablaris::Trail solution = tablaris::WorkedSolution(control.Model());
  if (const auto failure = tablaris::WriteHandoutWithModule(solution, invocation.handout)) {
    PrintError("varo: " + *failure);
    return kExitFailure;
  }
  return EXIT_SUCCESS;
}

bool Unattended(const Invocation& invocation) {
  return !invocation.screenshot.empty() || !invocation.handout.empty();
}

int RunTableau(const Invocation& invocation) {
  ContainerWindow window(tablaris::WriteHandoutWithModule);
  window.show();
  QApplication::processEvents();
  if (Unattended(invocation)) {
    if (const auto failure = window.OpenStartFile(invocation.file)) {
      PrintError("varo: " + *failure);
      return kExitFailure;
    }
    if (!invocation.handout.empty()) return SaveHandout(window.Control(), invocation);
    return SaveScreenshot(window, invocation.screenshot);
  }
  window.StartOnScreen(invocation.file);
  return QApplication::exec();
}

// A page that cannot be shown is reported as a tableau file is: one line on standard error
// unattended, the error window over the default problem on screen.
int RefusePage(const Invocation& invocation, const std::string& refusal) {
  if (Unattended(invocation)) {
    PrintError("varo: " + refusal);
    return kExitFailure;
  }
  ContainerWindow window(tablaris::WriteHandoutWithModule);
  window.show();
  window.ReportOnScreen(refusal);
  return QApplication::exec();
}

int RunPage(const Invocation& invocation) {
  std::string missing;
  tablaris::PageModule* pages = tablaris::LoadPageModule(missing);
  if (!pages) return RefusePage(invocation, missing);
  tablaris::PageOrRefusal read = pages->ReadPage(invocation.file);
  if (!read.page) return RefusePage(invocation, read.refusal);
  const tablaris::Page& page = *read.page;
  const bool unattended = Unattended(invocation);
  std::unique_ptr<tablaris::UnattendedWindows> closer;
  if (unattended) closer = std::make_unique<tablaris::UnattendedWindows>(PrintError);
  const std::unique_ptr<tablaris::OpenedPage> opened =
      pages->OpenPage(page, invocation.file, unattended);
  tablaris::OpenedPage& window = *opened;
  window.Window().show();
  QApplication::processEvents();
  window.RunScripts();
  if (!invocation.handout.empty()) {
    if (window.Controls().empty()) {
      PrintError("varo: de pagina " + invocation.file + " heeft geen tableau.");
      return kExitFailure;
    }
    return SaveHandout(*window.Controls().front(), invocation);
  }
  if (unattended) return SaveScreenshot(window.Window(), invocation.screenshot);
  return QApplication::exec();
}

// Qt's own scale factor, read when the application starts: the fixed face grows as a whole.
void ApplyZoom(const Invocation& invocation) {
  if (invocation.zoom) qputenv("QT_SCALE_FACTOR", QByteArray::number(*invocation.zoom));
}

int Run(const Invocation& invocation, int& argc, char** argv) {
  ApplyZoom(invocation);
  QApplication app(argc, argv);
  if (tablaris::IsPageFile(invocation.file)) return RunPage(invocation);
  return RunTableau(invocation);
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
      PrintError("varo: " + invocation.error);
      PrintError(tablaris::kUsage);
      return kExitUsage;
    case Invocation::Action::kRun:
      break;
  }
  std::optional<tablaris::QuietRun> quiet;
  if (Unattended(invocation)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quiet.emplace();
  } else if (!HasDisplay()) {
    PrintError(
        "varo: er is geen beeldscherm (DISPLAY en WAYLAND_DISPLAY zijn leeg).\n"
        "Start varo in een grafische sessie, of schrijf het venster als afbeelding:\n"
        "  varo --screenshot UIT.png [BESTAND.tbl | PAGINA.html]");
    return kExitUsage;
  }
  return Run(invocation, argc, argv);
}
