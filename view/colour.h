#pragma once

#include <cstdint>

namespace tablaris {

// A colour of the face as an RGB triple, or none: the window background, the platform's
// colour for the background of text boxes, which only the toolkit knows.
class Colour {
 public:
  constexpr Colour() = default;
  constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : red_(red), green_(green), blue_(blue), windowBackground_(false) {}

  constexpr bool IsWindowBackground() const { return windowBackground_; }
  constexpr std::uint8_t Red() const { return red_; }
  constexpr std::uint8_t Green() const { return green_; }
  constexpr std::uint8_t Blue() const { return blue_; }

  friend constexpr bool operator==(Colour a, Colour b) {
    if (a.windowBackground_ || b.windowBackground_) {
      return a.windowBackground_ == b.windowBackground_;
    }
    return a.red_ == b.red_ && a.green_ == b.green_ && a.blue_ == b.blue_;
  }
  friend constexpr bool operator!=(Colour a, Colour b) { return !(a == b); }

 private:
  std::uint8_t red_ = 0;
  std::uint8_t green_ = 0;
  std::uint8_t blue_ = 0;
  bool windowBackground_ = true;
};

inline constexpr Colour kWindowBackground{};

}  // namespace tablaris
