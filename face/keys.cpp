/*
 * Matches a key code and shift state against the header's menu keys and the undo and redo chords.
 */
#include "face/keys.h"

namespace tablaris {

std::optional<MenuButton> AltMenuKey(int keyCode, int shift) {
  // Equality, not a bit test: Alt+Shift+B comes as 5 and opens no menu.
  if (shift != kAltBit) return std::nullopt;
  switch (keyCode) {
    case 'B':
      return MenuButton::kBestand;
    case 'W':
      return MenuButton::kBewerken;
    case 'O':
      return MenuButton::kOpties;
    case 'H':
      return MenuButton::kHelp;
    default:
      return std::nullopt;
  }
}

bool IsHistoryKey(int keyCode, int shift) {
  // Generic, since the two chord arrays differ in length and so in type.
  const auto pressed = [keyCode, shift](const auto& chords) {
    for (const KeyChord& chord : chords) {
      if (chord.keyCode == keyCode && chord.shift == shift) return true;
    }
    return false;
  };
  return pressed(kUndoKeys) || pressed(kRedoKeys);
}

}  // namespace tablaris
