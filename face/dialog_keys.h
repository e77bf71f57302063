#pragma once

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

}  // namespace tablaris
