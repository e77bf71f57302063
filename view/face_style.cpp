#include "view/face_style.h"

#include <QApplication>
#include <QPalette>

namespace tablaris {

QFont FaceFont(FontStyle style) {
  QFont font(kFaceFontFamily);
  font.setPointSizeF(kFaceFontPoints);
  font.setBold(style == FontStyle::kBold);
  font.setItalic(style == FontStyle::kItalic);
  return font;
}

QColor WindowBackground() {
  return QApplication::palette().color(QPalette::Base);
}

QColor ToQColor(Colour colour) {
  if (colour.IsWindowBackground()) return WindowBackground();
  return QColor(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace tablaris
