#include "view/key_translation.h"

#include <QKeyEvent>

namespace tablaris {

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Escape:
      return kEscapeKey;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      break;
  }
  const bool letterOrDigit =
      (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
  return letterOrDigit ? qtKey : kUnhandledKey;
}

int ShiftState(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Backtab is Shift+Tab, whatever the modifiers say.
  const bool shift = (modifiers & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
  return (shift ? kShiftBit : 0) | (modifiers & Qt::ControlModifier ? kCtrlBit : 0) |
         (modifiers & Qt::AltModifier ? kAltBit : 0);
}

int KeyAscii(const QKeyEvent& event) {
  const int key = VirtualKey(event.key());
  if (key == kKeyEnter || key == kEscapeKey) return key;
  const QString text = event.text();
  return text.size() == 1 ? text.at(0).unicode() : 0;
}

QList<QKeySequence> UndoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

bool IsHistoryKey(const QKeyEvent& event) {
  const QKeySequence pressed(
      QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
  return UndoKeys().contains(pressed) || RedoKeys().contains(pressed);
}

}  // namespace tablaris
