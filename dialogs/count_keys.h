#pragma once

#include <QObject>

class QWidget;

namespace tablaris {

class ReversedSpin;

// The keyboard's way to a spin: the value box beside it answers Up and Down as the spin's
// upper and lower arrows, with the spin's own limits and steps and the same change event, and
// shows a dotted focus mark while it holds the focus. Which ways the box may take the focus
// is its window's business.
class CountKeys : public QObject {
  Q_OBJECT

 public:
  CountKeys(QWidget& box, ReversedSpin& spin);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ReversedSpin& spin_;
  QWidget* mark_ = nullptr;
};

}  // namespace tablaris
