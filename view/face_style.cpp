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

}  // namespace tablaris
