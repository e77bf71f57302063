#pragma once

#include <cstdint>

#include "graph/plot/plot_marker.h"

namespace tablaris {

// The drag handle across the top of the graph frame, in twips.
constexpr int kHandleHeight = 195;

// The grab offsets of the last press on the handle or the cross, in the pressed object's
// units; lngGrijpY holds kNoGrab when that press allows no drag.
constexpr std::int32_t kNoGrab = 500;
struct Grab {
  std::int32_t lngGrijpX = 0;
  std::int32_t lngGrijpY = 0;

  // A press of the left button strictly inside the band 0 < y < height of the pressed object
  // starts a drag; any other press ends every drag.
  void Press(bool leftButton, double x, double y, double height);
  // Whether a move of the pressed object, that high, drags it.
  bool Drags(double height) const { return 0 < lngGrijpY && lngGrijpY < height; }
};

// The graph frame's top left corner in the control, in twips.
struct FramePlace {
  int left = 0;
  int top = 0;
};

// The frame moved by the pointer at (x, y) of the handle, in twips: it stays inside a control
// of that width, and can go down until only its handle shows.
FramePlace DraggedFrame(FramePlace frame, const Grab& grab, double x, double y, int controlWidth);

// The cross moved by the pointer at (x, y) of the cross, in plot units: its centre stays on the
// plot square.
CrossPlace DraggedCross(CrossPlace cross, const Grab& grab, double x, double y);

}  // namespace tablaris
