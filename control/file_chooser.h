#pragma once

#include <optional>
#include <string>

#include "engine/commands/face.h"
#include "numbers/exported.h"

class QFileDialog;
class QWidget;

namespace tablaris {

// The common file dialog as the tableau commands ask for it and face/file_dialog.h designs it:
// Qt's own dialog, so that it looks and behaves alike everywhere.
TABLARIS_EXPORT void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Shows the dialog modally; the chosen path, or nothing when the learner cancelled.
std::optional<std::string> ChooseFileWithDialog(const FileDialogRequest& request, QWidget* owner);

}  // namespace tablaris
