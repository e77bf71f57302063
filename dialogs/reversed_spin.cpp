#include "dialogs/reversed_spin.h"

#include "view/twips.h"

namespace tablaris {

ReversedSpin::ReversedSpin(QWidget* parent, const char* name, int left, int top, int width,
                           int height)
    : QScrollBar(Qt::Vertical, parent) {
  setObjectName(name);
  setGeometry(TwipsRect(left, top, width, height));
  setPageStep(1);
  connect(this, &QScrollBar::valueChanged, this, [this](int value) { emit countChanged(-value); });
}

void ReversedSpin::SetValue(int count) {
  setValue(-count);
}

void ReversedSpin::SetTop(int highest) {
  setMinimum(-highest);
}

void ReversedSpin::SetBottom(int lowest) {
  setMaximum(-lowest);
}

void ReversedSpin::SetSteps(int small, int page) {
  setSingleStep(small);
  setPageStep(page);
}

}  // namespace tablaris
