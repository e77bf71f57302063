/*
 * Saves the tableau to a file and opens one, each in two layers. SchrijfTableau and LeesTableau
 * work on the model alone and return a FileResult; the menu commands add the file dialog, the
 * error window and the focus. OpenTableauFile sits between them: it shows what was read but leaves
 * reporting a failure to its caller. Only opening is recorded as an undo step, since saving is no
 * change the learner would take back.
 */
#include "engine/commands/tableau_file.h"

#include "engine/commands/common_steps.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/menu_marks.h"
#include "engine/commands/undo_steps.h"
#include "engine/file/file_access.h"
#include "engine/history/step_texts.h"

namespace tablaris {
namespace {

const char kDialogTitelOpslaan[] = "Simplex tableau opslaan als...";
const char kDialogTitelOpenen[] = "Simplex tableau openen";
const char kDialogFilter[] = "Simplex tableau|*.tbl";
const char kDialogBestandsnaam[] = "*.tbl";
constexpr int kDialogZonderAlleenLezen = 4;  // the read-only check box hidden

// What a file too big to read is too big for.
const char kEenTableau[] = "een tableau";

enum class FileCommand { kOpen, kSave };

FileDialogRequest TableauDialog(FileCommand command) {
  const bool save = command == FileCommand::kSave;
  FileDialogRequest request;
  request.save = save;
  request.title = save ? kDialogTitelOpslaan : kDialogTitelOpenen;
  request.filter = kDialogFilter;
  request.fileName = kDialogBestandsnaam;
  request.flags = kDialogZonderAlleenLezen;
  return request;
}

void ShowFailure(EngineContext& context, const FileResult& result) {
  // The text goes into the tableau before the window is shown, because the call itself passes
  // none.
  context.tableau.strFoutmelding = result.description;
  context.face.ShowfrmFoutmelding();
}

// The screen after a file was opened: no pivot, the fraction mark, fill-in mode only for a
// first tableau, the bars' ranges, the graph item.
void ShowOpenedTableau(EngineContext& context) {
  Tableau& t = context.tableau;
  context.face.FocusTxtFocus();
  // A pivot left from before the opening would point into another problem, so it is cleared before
  // the redraw.
  t.intPivotRij = 0;
  t.intPivotKolom = 0;
  Redraw(context);
  // Writes back the value the tableau already holds; the call is needed for the menu to show it.
  SetMenuChecked(context, MenuItem::kBreuken, t.blnBreuken == kTrue);
  if (t.intTableauNr == 1) {
    EnterFillInMode(context);
  } else {
    LeaveFillInMode(context);
  }
  SetScrollRanges(context);
  ResetGraphItem(context);
}

}  // namespace

FileResult SchrijfTableau(Tableau& tableau, const std::string& strFile) {
  if (strFile.empty()) return FileResult::Failure("Geen bestandsnaam opgegeven.");
  if (auto problem = NameProblem(strFile)) return FileResult::Failure(*problem);
  std::string bytes;
  // The whole file is built in memory first, so a tableau that cannot be encoded is refused before
  // anything is written.
  if (auto refusal = EncodeTableau(tableau, bytes)) return FileResult::Failure(*refusal);
  if (auto failure = SaveWholeFile(strFile, bytes)) return FileResult::Failure(*failure);
  return {};
}

FileResult LeesTableau(Tableau& tableau, const std::string& strFile) {
  std::string bytes;
  if (auto failure = ReadPlainFile(strFile, kMaxTableauFileBytes, kEenTableau, bytes)) {
    return FileResult::Failure(*failure);
  }
  return DecodeTableau(tableau, bytes);
}

void mnu_Tableau_Opslaan_Als_Click(EngineContext& context) {
  if (const auto file = context.face.ChooseFile(TableauDialog(FileCommand::kSave))) {
    const FileResult result = SchrijfTableau(context.tableau, *file);
    if (result.status == FileResult::Status::kFailed) ShowFailure(context, result);
    if (result.status == FileResult::Status::kOk) context.face.TableauFileShown(*file);
  }
  context.face.FocusTxtFocus();
}

FileResult OpenTableauFile(EngineContext& context, const std::string& strFile) {
  const FileResult result = LeesTableau(context.tableau, strFile);
  // A result that is neither failed nor kOk still has its tableau shown, but the face is not told
  // of the file, and mnu_Openen_Click records no step for it.
  if (result.status != FileResult::Status::kFailed) ShowOpenedTableau(context);
  if (result.status == FileResult::Status::kOk) context.face.TableauFileShown(strFile);
  return result;
}

void mnu_Openen_Click(EngineContext& context) {
  // Made before the dialog and the reading, so it keeps the state the step can go back to. The
  // early return and a failed reading leave it uncommitted, and nothing is recorded.
  StepRecorder step(context);
  const auto file = context.face.ChooseFile(TableauDialog(FileCommand::kOpen));
  if (!file) {
    context.face.FocusTxtFocus();
    return;
  }
  const FileResult result = OpenTableauFile(context, *file);
  if (result.status == FileResult::Status::kFailed) {
    ShowFailure(context, result);
    // Only needed here: after a reading that did not fail, ShowOpenedTableau has already set the
    // focus.
    context.face.FocusTxtFocus();
  }
  if (result.status == FileResult::Status::kOk) {
    step.Commit(StepKind::kOpenFile, OpenFileStepText(*file));
  }
}

}  // namespace tablaris
