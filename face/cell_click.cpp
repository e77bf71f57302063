/*
 * A drag of at least dragDistance, or the release itself, clears the flag, so later clicks answer
 * false.
 */
#include "face/cell_click.h"

namespace tablaris {

void CellClick::Moved(bool buttonDown, int distance, int dragDistance) {
  if (buttonDown && distance >= dragDistance) keepSelection_ = false;
}

bool CellClick::Released(bool hasFocus) {
  const bool select = Pressed(hasFocus);
  keepSelection_ = false;
  return select;
}

}  // namespace tablaris
