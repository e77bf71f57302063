/*
 * Turns the face's own font styles, alignments and colours into Qt's types and writes such a
 * colour into a widget's palette.
 */
#include "view/face_style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace tablaris {

QFont FaceFont(FontStyle style) {
  QFont font(kFaceFontFamily);
  font.setPointSizeF(kFaceFontPoints);
  font.setBold(style == FontStyle::kBold);
  font.setItalic(style == FontStyle::kItalic);
  return font;
}

Qt::Alignment QtAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::kLeft:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlignment::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::kCentre:
      break;
  }
  return Qt::AlignCenter;
}

QColor WindowBackground() {
  // Read from the application's palette at each call, so a later change of it shows in the next
  // call.
  return QApplication::palette().color(QPalette::Base);
}

QColor ToQColor(Colour colour) {
  if (colour.IsWindowBackground()) return WindowBackground();
  return QColor(colour.Red(), colour.Green(), colour.Blue());
}

void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
  // Edits a copy and sets it back, so the other roles stay; setColor without a group covers the
  // active, inactive and disabled states alike.
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(colour));
  widget.setPalette(palette);
}

}  // namespace tablaris
