/*
 * Saves the learner's trail as a handout: leave the cell, ask for a file, take the trail, write
 * it. A cell that is not left or a dialog without a choice ends the command with no message from
 * here; a failed write is shown in a message window.
 */
#include "host/program/handout_command.h"

#include <QFileInfo>
#include <QMessageBox>
#include <string>

#include "control/undo_commands.h"
#include "control/varoctrl.h"
#include "engine/commands/worked_solution.h"
#include "engine/history/history.h"

namespace tablaris {
namespace {

constexpr char kTitle[] = "Uitwerking opslaan";
constexpr char kFilter[] = "PDF-document|*.pdf|Webpagina|*.html|LaTeX-document|*.tex";
constexpr char kDefaultName[] = "uitwerking.pdf";
constexpr char kDefaultExtension[] = ".pdf";

// A name typed without an extension gets the handout's default form.
std::string WithExtension(const std::string& path) {
  // "les" becomes "les.pdf", while "les.html" and even "les.v2" stay as typed.
  if (!QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) return path;
  return path + kDefaultExtension;
}

FileDialogRequest HandoutRequest() {
  FileDialogRequest request;
  request.save = true;
  request.title = kTitle;
  request.filter = kFilter;
  request.fileName = kDefaultName;
  return request;
}

void ReportFailure(Varoctrl& via, const std::string& failure) {
  // The warning call returns only when its window is closed, so the hold lasts as long as the
  // message is shown.
  HistoryHold hold(via.Context().history);
  QMessageBox::warning(via.window(), QString::fromUtf8(kTitle), QString::fromStdString(failure));
}

}  // namespace

void SaveTrailAsHandout(Varoctrl& via, const HandoutWriter& write) {
  if (!LeaveTheCell(via)) return;
  EngineContext& context = via.Context();
  const std::optional<std::string> chosen = context.face.ChooseFile(HandoutRequest());
  if (!chosen) return;
  const Trail trail = TrailOf(*context.history, context.tableau);
  if (const auto failure = write(trail, WithExtension(*chosen))) ReportFailure(via, *failure);
}

}  // namespace tablaris
