#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>

#include "host/handout/handout_content.h"

namespace tablaris {

// The forms of a handout. Each writes the whole file or nothing, and returns nothing when it was
// written, else the Dutch reason. graphed is the tableau whose graph the handout shows, or null
// when it has none.
std::optional<std::string> WriteHandoutHtml(const Handout& handout, const Tableau* graphed,
                                            const QString& path);
std::optional<std::string> WriteHandoutPdf(const Handout& handout, const Tableau* graphed,
                                           const QString& path);
std::optional<std::string> WriteHandoutTex(const Handout& handout, const Tableau* graphed,
                                           const QString& path);

// The reason a file could not be written, naming it.
std::string UnwritableFile(const QString& path);

// Writes the whole file or leaves it as it was, as a tableau file is saved; nothing when it was
// written, else the Dutch reason it was not.
std::optional<std::string> SaveBytes(const QString& path, const QByteArray& bytes);

// The picture as the bytes of a PNG file; empty when it cannot be encoded.
QByteArray PngBytes(const QImage& image);

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The graph of a two-variable problem drawn for the handout, in lines and text rather than
// pixels so that it stays sharp at any size: the feasible region, the grid with a tick and its
// number at every step of both axes, the constraint lines, and the level line and the cross at
// the tableau's basic solution, in the control's colours. box is a square. Only for a problem
// with a graph.
void PaintHandoutGraph(QPainter& painter, const QRectF& box, const Tableau& last);

// The same drawn into a square picture of side units, at pixelsPerUnit pixels to a unit (its
// device pixel ratio), so that a picture shown at side units keeps every pixel drawn.
QImage HandoutGraphImage(const Tableau& last, int side, double pixelsPerUnit);

}  // namespace tablaris
