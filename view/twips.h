/*
 * Turns the face's twips and pixel values into Qt's points, rectangles and sizes. The twips
 * helpers leave the scaling to ToPixels and only repack its result.
 */
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "view/geometry.h"

namespace tablaris {

// The face's geometry (view/geometry.h) as Qt's types.

inline QPoint ToQPoint(PixelPosition at) {
  return {at.x, at.y};
}

inline QRect ToQRect(const PixelBox& box) {
  return {box.x, box.y, box.width, box.height};
}

inline QPoint TwipsPoint(TwipsPosition at) {
  return ToQPoint(ToPixels(at));
}

inline QPoint TwipsPoint(int x, int y) {
  return TwipsPoint(TwipsPosition{x, y});
}

inline QRect TwipsRect(const TwipsBox& box) {
  return ToQRect(ToPixels(box));
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return TwipsRect(TwipsBox{left, top, width, height});
}

inline QSize TwipsSize(const TwipsBox& box) {
  // Taken from the converted rectangle, so it matches the size that TwipsRect gives the same box.
  return TwipsRect(box).size();
}

inline QSize TwipsSize(int width, int height) {
  return TwipsSize(TwipsBox{0, 0, width, height});
}

}  // namespace tablaris
