/*
 * Translates Qt's key events into the virtual key codes, shift bits and characters of face/keys.h,
 * and the key chords of the history back into Qt's key sequences. KeyAscii and IsHistoryKey both
 * go through VirtualKey, so a key has the same code for each of them.
 */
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
  // Qt's codes for these keys are the ASCII codes of the capitals and digits, as the virtual codes
  // are, so they pass unchanged: Qt::Key_Z is 90 and stays 90.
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
  // Taken from the key code before the text is looked at, so the answer doesn't hang on what text
  // comes with Enter or Esc.
  if (key == kKeyEnter || key == kEscapeKey) return key;
  const QString text = event.text();
  return text.size() == 1 ? text.at(0).unicode() : 0;
}

namespace {

QKeySequence SequenceOf(const KeyChord& chord) {
  Qt::KeyboardModifiers modifiers;
  if (chord.shift & kShiftBit) modifiers |= Qt::ShiftModifier;
  if (chord.shift & kCtrlBit) modifiers |= Qt::ControlModifier;
  if (chord.shift & kAltBit) modifiers |= Qt::AltModifier;
  // The plain cast holds for letters and digits, whose codes agree; a chord on an arrow or Tab
  // would need VirtualKey's mapping reversed.
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(chord.keyCode)));
}

template <std::size_t N>
QList<QKeySequence> SequencesOf(const KeyChord (&chords)[N]) {
  QList<QKeySequence> sequences;
  for (const KeyChord& chord : chords)
    sequences.append(SequenceOf(chord));
  return sequences;
}

}  // namespace

QList<QKeySequence> UndoKeys() {
  return SequencesOf(kUndoKeys);
}

QList<QKeySequence> RedoKeys() {
  return SequencesOf(kRedoKeys);
}

bool IsHistoryKey(const QKeyEvent& event) {
  // A modifier that has no shift bit (Meta) makes it another key.
  const Qt::KeyboardModifiers known =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier;
  if (event.modifiers() & ~known) return false;
  return IsHistoryKey(VirtualKey(event.key()), ShiftState(event));
}

}  // namespace tablaris
