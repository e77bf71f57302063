#pragma once

namespace tablaris {

// The click that gives a cell the focus keeps its whole text selected, where a toolkit's own
// press and release would place the caret; a drag with the button down selects as usual, and
// so does every later click. A face tells it the cell's events, each after the toolkit's own
// handling, and selects the whole text where it answers true.
class CellClick {
 public:
  void FocusIn(bool byMouse) { keepSelection_ = byMouse; }
  void FocusOut() { keepSelection_ = false; }
  bool Pressed(bool hasFocus) const { return keepSelection_ && hasFocus; }
  // distance: how far the pointer is from where it was pressed, in the face's units, against
  // the toolkit's start of a drag.
  void Moved(bool buttonDown, int distance, int dragDistance);
  bool Released(bool hasFocus);

 private:
  bool keepSelection_ = false;
};

}  // namespace tablaris
