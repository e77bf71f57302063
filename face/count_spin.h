#pragma once

#include "face/dialog_keys.h"

namespace tablaris {

// A spin's count within its limits, as a scroll bar holds its value: a limit that passes the
// other takes it along, and a limit that passes the count moves the count. Each setter says
// whether the count moved, so that its window can run what follows a change.
class CountSpin {
 public:
  // Set up as a new spin is: its top, then its bottom, from a count of 0.
  CountSpin(int lowest, int highest, int step = 1);

  int Value() const { return value_; }
  int Top() const { return top_; }
  int Bottom() const { return bottom_; }
  // What one press of an arrow adds or takes away.
  int Step() const { return step_; }

  bool SetValue(int count);
  bool SetTop(int highest);
  bool SetBottom(int lowest);
  // Where one press of an arrow aims, before the limits hold it.
  int AimOf(CountPress press) const;

 private:
  bool Clamp();

  int value_ = 0;
  int top_ = 0;
  int bottom_ = 0;
  int step_ = 1;
};

}  // namespace tablaris
