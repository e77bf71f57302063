#include "control/file_chooser.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace tablaris {

namespace {

// "Simplex tableau|*.tbl" -> "Simplex tableau (*.tbl)"; pairs of description and pattern.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
  }
  return filters;
}

// "Simplex tableau|*.tbl" -> "tbl": the extension of the first filter's pattern, if it has one.
QString FirstExtension(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  const QString extensionMark = QStringLiteral("*.");
  if (parts.size() < 2 || !parts[1].startsWith(extensionMark)) return QString();
  const QString extension = parts[1].mid(extensionMark.size());
  return extension.contains(QLatin1Char('*')) ? QString() : extension;
}

// Icons and types by the names alone: Qt's own provider reads a file's first bytes to know its
// type, and a read from a pipe or a device (/proc/kmsg) waits forever, the dialog with it.
class IconsByName : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::type(info);
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
  }
};

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QString::fromStdString(request.title));
  dialog.setNameFilters(NameFilters(request.filter));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // A name saved without extension would be hidden by the Open dialog's filter. A name with an
  // extension of its own stays as typed. The question before replacing a file names the file
  // that would be written.
  dialog.setDefaultSuffix(request.save ? FirstExtension(request.filter) : QString());
  dialog.selectFile(QString::fromStdString(request.fileName));
}

std::optional<std::string> ChooseFileWithDialog(const FileDialogRequest& request, QWidget* owner) {
  IconsByName icons;
  QFileDialog dialog(owner);
  dialog.setObjectName("CommonDialog1");
  dialog.setIconProvider(&icons);
  ConfigureFileDialog(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return files.first().toStdString();
}

}  // namespace tablaris
