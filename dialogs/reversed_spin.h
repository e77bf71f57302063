#pragma once

#include <QScrollBar>

#include "numbers/exported.h"

namespace tablaris {

class CountSpin;

// A spin control: a vertical scroll bar only as tall as its two arrows, whose top end is the
// highest value, so the upper arrow counts up. The bar itself runs over the negated counts.
class TABLARIS_EXPORT ReversedSpin : public QScrollBar {
  Q_OBJECT

 public:
  ReversedSpin(QWidget* parent, const char* name, int left, int top, int width, int height);

  int Value() const { return -value(); }
  int Top() const { return -minimum(); }
  int Bottom() const { return -maximum(); }

  // Moves the value within the range, and then reports the change.
  void SetValue(int count);
  // Shows the model's spin: its limits, its step and its count, reporting no change.
  void Mirror(const CountSpin& spin);

 signals:
  void countChanged(int count);
};

}  // namespace tablaris
