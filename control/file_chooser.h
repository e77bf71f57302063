#pragma once

#include <optional>
#include <string>

#include "engine/commands/face.h"
#include "numbers/exported.h"

class QFileDialog;
class QWidget;

namespace tablaris {

// The common file dialog as the tableau commands ask for it: Qt's own dialog, so that it
// looks and behaves alike everywhere. Save As gives a name without extension the filter's
// (".tbl") and asks before it replaces a file; Open takes the name of a missing file too, so
// that reading it reports what is wrong.
TABLARIS_EXPORT void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Shows the dialog modally; the chosen path, or nothing when the learner cancelled.
std::optional<std::string> ChooseFileWithDialog(const FileDialogRequest& request, QWidget* owner);

}  // namespace tablaris
