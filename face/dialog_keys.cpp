/*
 * Maps a dialog's keys and focus moves to answers for its window. The functions keep no state, so
 * the caller passes in which buttons and count boxes exist and where the focus is.
 */
#include "face/dialog_keys.h"

namespace tablaris {

DialogPress PressOf(DialogKey key, bool aButtonHasFocus, bool hasCancel) {
  switch (key) {
    case DialogKey::kEscape:
      // Without a cancel button Escape gives the same answer as OK.
      return hasCancel ? DialogPress::kCancel : DialogPress::kOk;
    case DialogKey::kEnter:
      return aButtonHasFocus ? DialogPress::kFocusedButton : DialogPress::kOk;
    default:
      return DialogPress::kNone;
  }
}

CountPress CountPressOf(DialogKey key, bool withModifier) {
  if (withModifier) return CountPress::kNone;
  switch (key) {
    case DialogKey::kUp:
      return CountPress::kUpperArrow;
    case DialogKey::kDown:
      return CountPress::kLowerArrow;
    default:
      return CountPress::kNone;
  }
}

bool KeepsFocus(bool isCountBox, FocusWay way) {
  return isCountBox && way != FocusWay::kOther;
}

std::vector<TabStop> TabOrderOf(bool hasCancel, int countBoxes) {
  // With a cancel button and two count boxes the order is OK, Annuleren, box 0, box 1, txtFocus.
  std::vector<TabStop> order{{TabStopKind::kOk}};
  if (hasCancel) order.push_back({TabStopKind::kAnnuleren});
  for (int count = 0; count < countBoxes; ++count)
    order.push_back({TabStopKind::kCountBox, count});
  order.push_back({TabStopKind::kTxtFocus});
  return order;
}

}  // namespace tablaris
