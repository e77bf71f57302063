#include "view/cell_box.h"

#include <QFocusEvent>

#include "view/focus_box.h"

namespace tablaris {

CellBox::CellBox(CellRef ref, CellEvents& events, QWidget* parent)
    : QLineEdit(parent), ref_(ref), events_(events) {
  setObjectName(QStringLiteral("%1(%2)").arg(CellArrayName(ref.array)).arg(ref.index));
  // The cells take no part in the tab order: Tab goes to the catchers.
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
}

void CellBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (IsFocusMove(*event)) events_.CellGotFocus(*this);
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (IsFocusMove(*event)) events_.CellLostFocus(*this);
}

void CellBox::mouseMoveEvent(QMouseEvent* event) {
  events_.CellMouseMove(*this);
  QLineEdit::mouseMoveEvent(event);
}

}  // namespace tablaris
