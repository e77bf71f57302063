#pragma once

#include <vector>

namespace tablaris {

// The keys a modal window answers itself; each face maps its own key codes to these.
enum class DialogKey { kEnter, kEscape, kUp, kDown, kOther };

// What a key pressed in a window whose focus rests in txtFocus presses, as a click would, so
// that each button's own handler decides what the window writes: Enter the button that has the
// focus, else OK; Escape Annuleren, or OK where there is none. kNone: the key is not the
// window's own.
enum class DialogPress { kNone, kFocusedButton, kOk, kCancel };
DialogPress PressOf(DialogKey key, bool aButtonHasFocus, bool hasCancel);

// What a key pressed in a count's value box does to its spin: Up is the upper arrow, which
// counts up, Down the lower. Keys held with a modifier (the keypad's aside) are not the
// box's.
enum class CountPress { kNone, kUpperArrow, kLowerArrow };
CountPress CountPressOf(DialogKey key, bool withModifier);

// How the keyboard focus comes to a control of such a window.
enum class FocusWay { kTab, kBacktab, kOther };
// Whether the control keeps the focus: only a count's value box reached by Tab or Backtab;
// everything else, a click on a spin or a value box included, passes it on to txtFocus.
bool KeepsFocus(bool isCountBox, FocusWay way);

// The stops of Tab in a window with counts, in order: OK, Annuleren where there is one, the
// counts' value boxes in reading order (count: 0 for the first), then txtFocus.
enum class TabStopKind { kOk, kAnnuleren, kCountBox, kTxtFocus };
struct TabStop {
  TabStopKind kind;
  int count = 0;
  bool operator==(const TabStop& o) const { return kind == o.kind && count == o.count; }
};
std::vector<TabStop> TabOrderOf(bool hasCancel, int countBoxes);

}  // namespace tablaris
