#pragma once

#include <ostream>

#include "view/colour.h"

namespace tablaris {

// How a failing check shows a face colour.
inline void PrintTo(const Colour& colour, std::ostream* out) {
  if (colour.IsWindowBackground()) {
    *out << "window background";
    return;
  }
  *out << "RGB(" << int{colour.Red()} << "," << int{colour.Green()} << "," << int{colour.Blue()}
       << ")";
}

}  // namespace tablaris
