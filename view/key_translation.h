#pragma once

#include <QKeySequence>
#include <QList>

#include "face/keys.h"
#include "numbers/exported.h"

class QKeyEvent;

namespace tablaris {

// Qt's keys as the virtual key codes and shift states of face/keys.h. Keypad keys count as the
// main ones.
int VirtualKey(int qtKey);
int ShiftState(const QKeyEvent& event);
// The character the key types, as the key-press handler sees it: 13 for Enter, 27 for Esc,
// 0 for none.
int KeyAscii(const QKeyEvent& event);

// The history's keys of face/keys.h as Qt's.
TABLARIS_EXPORT QList<QKeySequence> UndoKeys();
TABLARIS_EXPORT QList<QKeySequence> RedoKeys();
bool IsHistoryKey(const QKeyEvent& event);

}  // namespace tablaris
