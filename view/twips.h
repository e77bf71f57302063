#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tablaris {

// Geometry is kept in twips, as designed, and converted here only: 15 twips to a logical
// pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QPoint TwipsPoint(int x, int y) {
  return {TwipsToPixels(x), TwipsToPixels(y)};
}

inline QSize TwipsSize(int width, int height) {
  return {TwipsToPixels(width), TwipsToPixels(height)};
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace tablaris
