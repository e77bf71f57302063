#include "host/handout.h"

#include <QFileInfo>

#include "engine/file_access.h"
#include "host/handout_forms.h"

namespace tablaris {
namespace {

const char kUnknownForm[] = "Een uitwerking wordt geschreven als .html, .pdf of .tex: ";

}  // namespace

std::string UnwritableFile(const QString& path) {
  return "Het bestand " + path.toStdString() + " kan niet worden geschreven.";
}

std::optional<std::string> SaveBytes(const QString& path, const QByteArray& bytes) {
  return SaveWholeFile(path.toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path) {
  const QString file = QString::fromStdString(path);
  const QString form = QFileInfo(file).suffix().toLower();
  using Writer = std::optional<std::string> (*)(const Handout&, const QImage&, const QString&);
  Writer write = nullptr;
  if (form == "html") write = WriteHandoutHtml;
  if (form == "pdf") write = WriteHandoutPdf;
  if (form == "tex") write = WriteHandoutTex;
  if (!write) return kUnknownForm + path;
  const Handout handout = HandoutOf(trail);
  const QImage graph = handout.graph ? HandoutGraphPicture(trail.back().model) : QImage();
  return write(handout, graph, file);
}

}  // namespace tablaris
