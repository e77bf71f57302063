#pragma once

#include <QColor>
#include <QFont>

#include "numbers/exported.h"
#include "view/colour.h"
#include "view/face_font.h"

namespace tablaris {

QFont FaceFont(FontStyle style = FontStyle::kRegular);
Qt::Alignment QtAlignment(TextAlignment alignment);

// The platform's background of text boxes, which the designed face calls window background.
TABLARIS_EXPORT QColor WindowBackground();

// A colour of the face as the toolkit paints it.
TABLARIS_EXPORT QColor ToQColor(Colour colour);

}  // namespace tablaris
