#pragma once

#include <QColor>
#include <QFont>

#include "numbers/exported.h"
#include "view/colour.h"

namespace tablaris {

// The face's one font: the designed "MS Sans Serif" 8.25 pt stands as Liberation Sans.
inline constexpr char kFaceFontFamily[] = "Liberation Sans";
inline constexpr double kFaceFontPoints = 8.25;

enum class FontStyle { kRegular, kBold, kItalic };

QFont FaceFont(FontStyle style = FontStyle::kRegular);

// The platform's background of text boxes, which the designed face calls window background.
TABLARIS_EXPORT QColor WindowBackground();

// A colour of the face as the toolkit paints it.
TABLARIS_EXPORT QColor ToQColor(Colour colour);

}  // namespace tablaris
