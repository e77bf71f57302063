#pragma once

#include <QFocusEvent>
#include <QLineEdit>
#include <functional>

namespace tablaris {

// A change of active window or a pop-up menu is no move of the focus between the control's
// boxes: the box that had the focus has it again afterwards.
inline bool IsFocusMove(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// One of the three boxes that take the focus when no cell should have it, hidden behind the
// header strip. The control hears when one gets the focus.
class FocusBox : public QLineEdit {
 public:
  FocusBox(const char* name, QWidget& parent) : QLineEdit(&parent) { setObjectName(name); }

  std::function<void()> onFocusIn;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (onFocusIn && IsFocusMove(*event)) onFocusIn();
  }
};

}  // namespace tablaris
