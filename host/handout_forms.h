#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "host/handout_content.h"

namespace tablaris {

// The forms of a handout. Each writes the whole file or nothing, and returns nothing when it was
// written, else the Dutch reason. graph is a null image when the handout has none.
std::optional<std::string> WriteHandoutHtml(const Handout& handout, const QImage& graph,
                                            const QString& path);
std::optional<std::string> WriteHandoutPdf(const Handout& handout, const QImage& graph,
                                           const QString& path);
std::optional<std::string> WriteHandoutTex(const Handout& handout, const QImage& graph,
                                           const QString& path);

// The reason a file could not be written, naming it.
std::string UnwritableFile(const QString& path);

// Writes the whole file or leaves it as it was, as a tableau file is saved; nothing when it was
// written, else the Dutch reason it was not.
std::optional<std::string> SaveBytes(const QString& path, const QByteArray& bytes);

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The graph of a two-variable problem as the control's copy command composes it (the plot of
// the initial copy, the level line and the cross at the tableau's basic solution), enlarged
// for print; a null image when the basic solution has no cross. Only for a problem with a
// graph.
QImage HandoutGraphPicture(const Tableau& last);

}  // namespace tablaris
