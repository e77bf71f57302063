#pragma once

#include <QKeySequence>
#include <QList>
#include <optional>

#include "numbers/exported.h"
#include "view/header_strip.h"

class QKeyEvent;

namespace tablaris {

// Qt's keys as the virtual key codes and shift states the control's handlers know (the codes
// of view/navigation.h); letters and digits keep their codes, every other key becomes
// kUnhandledKey, which no handler acts on. Keypad keys count as the main ones.
constexpr int kUnhandledKey = 255;

int VirtualKey(int qtKey);
int ShiftState(const QKeyEvent& event);
// The character the key types, as the key-press handler sees it: 13 for Enter, 27 for Esc,
// 0 for none.
int KeyAscii(const QKeyEvent& event);

// Alt+B, Alt+W, Alt+O and Alt+H open the menus of the header's buttons.
std::optional<MenuButton> AltMenuKey(int keyCode, int shift);

// The keys of undoing and redoing the learner's steps: Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z.
TABLARIS_EXPORT QList<QKeySequence> UndoKeys();
TABLARIS_EXPORT QList<QKeySequence> RedoKeys();
bool IsHistoryKey(const QKeyEvent& event);

}  // namespace tablaris
