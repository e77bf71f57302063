#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "numbers/exported.h"
#include "view/colour.h"
#include "view/face_font.h"

class QWidget;

namespace tablaris {

QFont FaceFont(FontStyle style = FontStyle::kRegular);
Qt::Alignment QtAlignment(TextAlignment alignment);

// The platform's background of text boxes, which the designed face calls window background.
TABLARIS_EXPORT QColor WindowBackground();

// A colour of the face as the toolkit paints it.
TABLARIS_EXPORT QColor ToQColor(Colour colour);

// One role of a widget's palette in a colour of the face.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, Colour colour);

}  // namespace tablaris
