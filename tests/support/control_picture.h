#pragma once

#include <QImage>

namespace tablaris {

// varo's window shows its control under the tool bar of the learner's trail, as wide as the
// control: the control's part of a picture of that window.
inline constexpr int kControlPixelWidth = 600;
inline constexpr int kControlPixelHeight = 296;

// zoom: the scale factor the window was shown at.
inline QImage ControlPart(const QImage& window, int zoom = 1) {
  return window.copy(0, window.height() - zoom * kControlPixelHeight, zoom * kControlPixelWidth,
                     zoom * kControlPixelHeight);
}

}  // namespace tablaris
