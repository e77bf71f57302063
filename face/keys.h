#pragma once

#include <optional>

#include "engine/commands/cell_entry.h"

namespace tablaris {

// The keys and shift states the control's handlers know, as virtual key codes; each face maps
// its own keys to these. Letters and digits keep their codes; Esc is kEscapeKey, the code the
// cell entry keeps as the mark of an edit being left; every other key is kUnhandledKey, which
// no handler acts on.
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kUnhandledKey = 255;
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;

// The four menu buttons of the header strip, left to right.
enum class MenuButton { kBestand, kBewerken, kOpties, kHelp };
inline constexpr MenuButton kMenuButtons[] = {MenuButton::kBestand, MenuButton::kBewerken,
                                              MenuButton::kOpties, MenuButton::kHelp};

// Alt+B, Alt+W, Alt+O and Alt+H open the menus of the header's buttons.
std::optional<MenuButton> AltMenuKey(int keyCode, int shift);

// A key with its shift state exactly.
struct KeyChord {
  int keyCode;
  int shift;
};

// The keys of undoing and redoing the learner's steps: Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z. The
// first of each is the one a face names.
inline constexpr KeyChord kUndoKeys[] = {{'Z', kCtrlBit}};
inline constexpr KeyChord kRedoKeys[] = {{'Y', kCtrlBit}, {'Z', kCtrlBit | kShiftBit}};
bool IsHistoryKey(int keyCode, int shift);

}  // namespace tablaris
