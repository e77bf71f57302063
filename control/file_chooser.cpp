/*
 * Turns a file request into a Qt file dialog and runs it until the learner chooses or cancels. The
 * dialog is given its own icon provider first, then ConfigureFileDialog fills in the title,
 * filters, modes and suggested name from the design.
 */
#include "control/file_chooser.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

#include "face/file_dialog.h"

namespace tablaris {

namespace {

// Icons and types by the names alone: Qt's own provider reads a file's first bytes to know its
// type, and a read from a pipe or a device (/proc/kmsg) waits forever, the dialog with it.
class IconsByName : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::type(info);
    // MatchExtension keeps the lookup to the name; the default mode may also read the content.
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
  }
};

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  const FileDialogDesign design = FileDialogDesignOf(request);
  // Set before the other properties: a native dialog would ignore the caller's icon provider.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QString::fromStdString(design.title));
  QStringList filters;
  for (const std::string& filter : design.filters)
    filters << QString::fromStdString(filter);
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(design.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(design.acceptsMissingFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The option is a negative one, so the design's flag is inverted.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !design.confirmOverwrite);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setDefaultSuffix(QString::fromStdString(design.defaultSuffix));
  dialog.selectFile(QString::fromStdString(design.fileName));
}

std::optional<std::string> ChooseFileWithDialog(const FileDialogRequest& request, QWidget* owner) {
  // Declared before the dialog and so destroyed after it, because the dialog does not own its icon
  // provider.
  IconsByName icons;
  QFileDialog dialog(owner);
  dialog.setObjectName("CommonDialog1");
  dialog.setIconProvider(&icons);
  ConfigureFileDialog(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  // An accepted dialog without a usable path counts as cancelled.
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return files.first().toStdString();
}

}  // namespace tablaris
