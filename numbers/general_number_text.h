#pragma once

#include <string>

#include "numbers/exported.h"

namespace tablaris {

// The platform's general conversion of a double to text, as written on the number lines of a
// tableau file and in the full-value tooltips: a blank or "-", up to 15 significant digits
// without trailing zeros, no "0" before the point below 1 (" .5"), and the exponent form
// ("1E-05", "1.5E+20") outside 1E-04 .. 1E+15. Zero is " 0".
TABLARIS_EXPORT std::string GeneralNumberText(double x);

// The same without the blank of a non-negative number: "3", "-3", "1E+15".
TABLARIS_EXPORT std::string WholeNumberText(double n);

// An integer as counts, row and column numbers and variable names show it: the sign position
// in front, so a blank unless it is negative (" 7", " 0", "-2").
std::string BlankedNumber(int n);

}  // namespace tablaris
