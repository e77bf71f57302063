/*
 * Builds the window that holds one control under its tool bar and opens the start file in it.
 * StartOnScreen goes through OpenStartFile, where StartFileFailure turns the result into a message
 * or nothing, and hands a message to ReportOnScreen, which shows it from the event loop. The
 * window title follows the control's tableauFileShown signal.
 */
#include "host/program/container_window.h"

#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>

#include "control/varoctrl.h"
#include "engine/commands/tableau_file.h"
#include "host/program/trail_tool_bar.h"

namespace tablaris {

namespace {

constexpr char kProgramName[] = "Tablaris";
constexpr char kTitleSeparator[] = " \u2013 ";

std::optional<std::string> StartFileFailure(const FileResult& result, const std::string& file) {
  switch (result.status) {
    case FileResult::Status::kOk:
      return std::nullopt;
    case FileResult::Status::kNotTableau:
      return "Het bestand " + file + " is geen tableaubestand.";
    case FileResult::Status::kFailed:
      break;
  }
  // A failed open gets here; its description is passed on as it stands, without the file name
  // added.
  return result.description;
}

}  // namespace

QString WindowTitle(const std::string& file) {
  const QString program = QString::fromUtf8(kProgramName);
  if (file.empty()) return program;
  return QFileInfo(QString::fromStdString(file)).fileName() + QString::fromUtf8(kTitleSeparator) +
         program;
}

ContainerWindow::ContainerWindow(HandoutWriter writeHandout) {
  setWindowTitle(WindowTitle(""));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The window keeps the size its contents ask for and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  control_ = new Varoctrl(this);
  toolBar_ = new TrailToolBar(
      *this, [this] { return control_; }, std::move(writeHandout));
  layout->addWidget(toolBar_);
  layout->addWidget(control_);
  connect(control_, &Varoctrl::tableauFileShown, this,
          [this](const QString& path) { setWindowTitle(WindowTitle(path.toStdString())); });
}

std::optional<std::string> ContainerWindow::OpenStartFile(const std::string& file) {
  if (file.empty()) return std::nullopt;
  return StartFileFailure(control_->OpenTableauFile(file), file);
}

void ContainerWindow::StartOnScreen(const std::string& file) {
  if (const std::optional<std::string> failure = OpenStartFile(file)) ReportOnScreen(*failure);
}

// The timer is tied to control_, so the call is dropped if the control is destroyed first; the
// text is copied, as failure may be gone by then.
void ContainerWindow::ReportOnScreen(const std::string& failure) {
  // From the event loop: the error window is modal, and the start must not wait in it.
  QTimer::singleShot(0, control_, [control = control_, text = failure] {
    control->Model().strFoutmelding = text;
    control->ShowfrmFoutmelding();
  });
}

}  // namespace tablaris
