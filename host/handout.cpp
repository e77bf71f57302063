/*
 * Writes a trail as a handout file, choosing the writer by the file's extension. The content is
 * built once by HandoutOf and passed to that writer with the last tableau if there is a graph.
 */
#include "host/handout.h"

#include <QFileInfo>
#include <QSaveFile>

#include "host/handout_forms.h"

namespace tablaris {
namespace {

const char kUnknownForm[] = "Een uitwerking wordt geschreven als .html, .pdf of .tex: ";

}  // namespace

std::string UnwritableFile(const QString& path) {
  return "Het bestand " + path.toStdString() + " kan niet worden geschreven.";
}

bool SaveBytes(const QString& path, const QByteArray& bytes) {
  // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
  // file as it was.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path) {
  const QString file = QString::fromStdString(path);
  // Only the part after the last dot counts, in lower case: "UIT.PDF" gives "pdf".
  const QString form = QFileInfo(file).suffix().toLower();
  using Writer = std::optional<std::string> (*)(const Handout&, const Tableau*, const QString&);
  Writer write = nullptr;
  if (form == "html") write = WriteHandoutHtml;
  if (form == "pdf") write = WriteHandoutPdf;
  if (form == "tex") write = WriteHandoutTex;
  if (!write) return kUnknownForm + path;
  const Handout handout = HandoutOf(trail);
  return write(handout, handout.graph ? &trail.back().model : nullptr, file);
}

}  // namespace tablaris
