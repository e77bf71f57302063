#pragma once

#include <QFocusEvent>
#include <QLineEdit>

#include "view/face_events.h"

namespace tablaris {

// A change of active window or a pop-up menu is no move of the focus between the control's
// boxes: the box that had the focus has it again afterwards.
inline bool IsFocusMove(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// One of the three boxes that take the focus when no cell should have it, hidden behind the
// header strip.
class FocusBox : public QLineEdit {
 public:
  FocusBox(const char* name, QWidget& parent, FaceEvents& events)
      : QLineEdit(&parent), events_(events) {
    setObjectName(name);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (IsFocusMove(*event)) events_.FocusBoxGotFocus(*this);
  }

 private:
  FaceEvents& events_;
};

}  // namespace tablaris
