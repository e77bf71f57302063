/*
 * Turns pointer moves into new places for the graph frame and the cross. Press stores where the
 * object was grabbed; the two move functions add the pointer's distance from that grab to the old
 * place and clamp each axis on its own. Neither of them looks at Grab::Drags itself.
 */
#include "graph/plot/plot_drag.h"

#include <cmath>

namespace tablaris {
namespace {

constexpr int kFrameHighestTop = 10;
constexpr int kFrameLowestTop = 4240;
// How far right of its left edge the frame must still fit in the control.
constexpr int kFrameReach = 5805;

// Halves to even, as the offsets are stored.
std::int32_t RoundedOffset(double offset) {
  return static_cast<std::int32_t>(std::nearbyint(offset));
}

}  // namespace

void Grab::Press(bool leftButton, double x, double y, double height) {
  if (leftButton && 0 < y && y < height) {
    lngGrijpY = RoundedOffset(y);
    lngGrijpX = RoundedOffset(x);
  } else {
    // The 500 lies above kHandleHeight (195) and kCrossSize (225), so Drags is false for objects
    // of those heights. lngGrijpX keeps its old value.
    lngGrijpY = kNoGrab;
  }
}

FramePlace DraggedFrame(FramePlace frame, const Grab& grab, double x, double y, int controlWidth) {
  const double top = frame.top + y - grab.lngGrijpY;
  if (top < kFrameHighestTop) {
    frame.top = kFrameHighestTop;
  } else if (top <= kFrameLowestTop) {
    frame.top = static_cast<int>(std::lround(top));
  } else {
    frame.top = kFrameLowestTop;
  }
  const double left = frame.left + x - grab.lngGrijpX;
  if (left < 0) {
    frame.left = 0;
  } else if (left + kFrameReach <= controlWidth) {
    frame.left = static_cast<int>(std::lround(left));
  } else {
    frame.left = controlWidth - kFrameReach;
  }
  return frame;
}

CrossPlace DraggedCross(CrossPlace cross, const Grab& grab, double x, double y) {
  // Pointer y grows downwards and plot y upwards, hence the reversed difference: grabbed at 100
  // and now at 130, the cross sinks by 30.
  const double centreHeight = (cross.top - kCrossHalf) + (grab.lngGrijpY - y);
  if (centreHeight < 0) {
    cross.top = kCrossHalf;
  } else if (centreHeight > kPlotSide) {
    cross.top = kPlotSide + kCrossHalf;
  } else {
    cross.top += grab.lngGrijpY - y;
  }
  const double centre = (cross.left + kCrossHalf) + (x - grab.lngGrijpX);
  if (centre < 0) {
    cross.left = -kCrossHalf;
  } else if (centre > kPlotSide) {
    cross.left = kPlotSide - kCrossHalf;
  } else {
    cross.left += x - grab.lngGrijpX;
  }
  return cross;
}

}  // namespace tablaris
