/*
 * Turns the focus and mouse events of one grid cell into calls to FaceEvents and into the choice
 * when a click selects the whole text. QLineEdit still handles each event; click_ follows focus,
 * press, movement and release, and its answer to a press or release decides on selectAll.
 */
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
  click_.FocusIn(event->reason() == Qt::MouseFocusReason);
  if (IsFocusMove(*event)) events_.CellGotFocus(*this);
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  click_.FocusOut();
  QLineEdit::focusOutEvent(event);
  if (IsFocusMove(*event)) events_.CellLostFocus(*this);
}

void CellBox::mousePressEvent(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
  QLineEdit::mousePressEvent(event);
  // Comes after QLineEdit's own handling, which places the cursor and would undo the selection.
  if (click_.Pressed(hasFocus())) selectAll();
}

void CellBox::mouseMoveEvent(QMouseEvent* event) {
  events_.CellMouseMove(*this);
  // The distance is measured from the press, so pressedAt_ must be set there first.
  click_.Moved(event->buttons().testFlag(Qt::LeftButton),
               (event->position().toPoint() - pressedAt_).manhattanLength(),
               QApplication::startDragDistance());
  QLineEdit::mouseMoveEvent(event);
}

void CellBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (click_.Released(hasFocus())) selectAll();
}

}  // namespace tablaris
