/*
 * Checks the form a path asks for, builds the content of the handout and lets the writer of that
 * form save it. It also holds the helpers for saving bytes and encoding pictures.
 */
#include "host/handout/handout.h"

#include <QBuffer>
#include <QImage>

#include "engine/file/file_access.h"
#include "host/handout/handout_forms.h"

namespace tablaris {
namespace {

const char kUnknownForm[] = "Een uitwerking wordt geschreven als .html, .pdf of .tex: ";

}  // namespace

std::string UnwritableFile(const QString& path) {
  return "Het bestand " + path.toStdString() + " kan niet worden geschreven.";
}

std::optional<std::string> SaveBytes(const QString& path, const QByteArray& bytes) {
  // The size is passed along because the bytes may contain zeros, as a PNG does, where a plain C
  // string would end.
  return SaveWholeFile(path.toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray PngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
  return png;
}

std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path) {
  const std::optional<HandoutForm> form = HandoutFormOf(path);
  if (!form) return kUnknownForm + path;
  using Writer = std::optional<std::string> (*)(const Handout&, const Tableau*, const QString&);
  // HTML is the starting choice; the form is already known to be one of three, so write is never
  // null.
  Writer write = WriteHandoutHtml;
  if (*form == HandoutForm::kPdf) write = WriteHandoutPdf;
  if (*form == HandoutForm::kTex) write = WriteHandoutTex;
  const Handout handout = HandoutOf(trail);
  // back() is reached only when there is a graph, which an empty trail does not have.
  return write(handout, handout.graph ? &trail.back().model : nullptr,
               QString::fromStdString(path));
}

}  // namespace tablaris
