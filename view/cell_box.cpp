#include "view/cell_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

#include "view/focus_box.h"

namespace tablaris {

CellBox::CellBox(CellRef ref, FaceEvents& events, QWidget* parent)
    : QLineEdit(parent), ref_(ref), events_(events) {
  setObjectName(QStringLiteral("%1(%2)").arg(CellArrayName(ref.array)).arg(ref.index));
  // The cells take no part in the tab order: Tab goes to the catchers.
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
}

void CellBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  keepSelectionOnClick_ = event->reason() == Qt::MouseFocusReason;
  if (IsFocusMove(*event)) events_.CellGotFocus(*this);
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  keepSelectionOnClick_ = false;
  QLineEdit::focusOutEvent(event);
  if (IsFocusMove(*event)) events_.CellLostFocus(*this);
}

void CellBox::mousePressEvent(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
  QLineEdit::mousePressEvent(event);
  if (keepSelectionOnClick_ && hasFocus()) selectAll();
}

void CellBox::mouseMoveEvent(QMouseEvent* event) {
  events_.CellMouseMove(*this);
  // Dragging with the button down selects as usual.
  if ((event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - pressedAt_).manhattanLength() >=
          QApplication::startDragDistance()) {
    keepSelectionOnClick_ = false;
  }
  QLineEdit::mouseMoveEvent(event);
}

void CellBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (keepSelectionOnClick_ && hasFocus()) selectAll();
  keepSelectionOnClick_ = false;
}

}  // namespace tablaris
