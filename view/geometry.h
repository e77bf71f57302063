#pragma once

namespace tablaris {

// Geometry is kept in twips, as designed, and converted here only: 15 twips to a logical
// pixel, to the nearest pixel, alike on both sides of zero.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct TwipsPosition {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(TwipsPosition a, TwipsPosition b) {
    return a.x == b.x && a.y == b.y;
  }
};

// A box of the face: its top left corner in its parent and its size.
struct TwipsBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr TwipsPosition TopLeft() const { return {left, top}; }
  // The same box placed in a parent whose corner stands at origin.
  constexpr TwipsBox Within(TwipsPosition origin) const {
    return {left - origin.x, top - origin.y, width, height};
  }
  friend constexpr bool operator==(const TwipsBox& a, const TwipsBox& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }
};

struct PixelPosition {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(PixelPosition a, PixelPosition b) {
    return a.x == b.x && a.y == b.y;
  }
};

// Each of corner and size is rounded by itself, so boxes of one size keep one size wherever
// they stand.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const PixelBox& a, const PixelBox& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

constexpr PixelPosition ToPixels(TwipsPosition at) {
  return {TwipsToPixels(at.x), TwipsToPixels(at.y)};
}

constexpr PixelBox ToPixels(const TwipsBox& box) {
  return {TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
          TwipsToPixels(box.height)};
}

}  // namespace tablaris
