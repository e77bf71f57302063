#pragma once

namespace tablaris {

// The face's one font: the designed "MS Sans Serif" 8.25 pt stands as Liberation Sans.
inline constexpr char kFaceFontFamily[] = "Liberation Sans";
inline constexpr double kFaceFontPoints = 8.25;

enum class FontStyle { kRegular, kBold, kItalic };

// Text stands vertically centred.
enum class TextAlignment { kCentre, kLeft, kRight };

}  // namespace tablaris
