/*
 * Keeps bottom_ <= value_ <= top_ after each setter. SetTop and SetBottom first drag the other
 * limit along, because std::clamp needs ordered limits, and then clamp the count.
 */
#include "face/count_spin.h"

#include <algorithm>

namespace tablaris {

// With lowest above highest the lowest wins, since SetBottom runs last and raises the top.
CountSpin::CountSpin(int lowest, int highest, int step) : step_(step) {
  SetTop(highest);
  SetBottom(lowest);
}

bool CountSpin::SetValue(int count) {
  const int before = value_;
  value_ = std::clamp(count, bottom_, top_);
  return value_ != before;
}

bool CountSpin::SetTop(int highest) {
  top_ = highest;
  bottom_ = std::min(bottom_, highest);
  return Clamp();
}

bool CountSpin::SetBottom(int lowest) {
  bottom_ = lowest;
  top_ = std::max(top_, lowest);
  return Clamp();
}

int CountSpin::AimOf(CountPress press) const {
  switch (press) {
    case CountPress::kUpperArrow:
      return value_ + step_;
    case CountPress::kLowerArrow:
      return value_ - step_;
    default:
      return value_;
  }
}

bool CountSpin::Clamp() {
  return SetValue(value_);
}

}  // namespace tablaris
