#include "view/face_style.h"

#include <QApplication>
#include <QPalette>

namespace tablaris {

QFont FaceFont(bool bold, bool italic) {
  QFont font(kFaceFontFamily);
  font.setPointSizeF(kFaceFontPoints);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QColor WindowBackground() {
  return QApplication::palette().color(QPalette::Base);
}

}  // namespace tablaris
