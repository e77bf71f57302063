/*
 * Turns a vertical scroll bar into a counter by holding each count negated. Moves of the bar leave
 * as countChanged with the sign restored, while Mirror loads a model's spin silently.
 */
#include "dialogs/reversed_spin.h"

#include <QSignalBlocker>

#include "face/count_spin.h"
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

void ReversedSpin::Mirror(const CountSpin& spin) {
  // Without the blocker, setRange could clamp the old value and report a change nobody made.
  const QSignalBlocker quiet(this);
  // Negating swaps the limits: counts 2 to 10 become the range -10 to -2.
  setRange(-spin.Top(), -spin.Bottom());
  setSingleStep(spin.Step());
  setPageStep(spin.Step());
  setValue(-spin.Value());
}

}  // namespace tablaris
