#pragma once

#include <string>
#include <vector>

#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The problem of a tableau's initial copy as the learner writes it down, its numbers in the
// tableau's display mode: "max F = 3 x1 + 2 x2", then each constraint row in the row order
// ("x1 + x2 ≤ 4", "x1 + 2 x2 ≥ 6", "x1 - x2 = 1"; the signs in UTF-8), the sign conditions, and M
// when the problem has artificial variables. An objective of negative coefficients only is the
// maximum of minus a sum, and says so: "max F = -2 x1 - 3 x2, dus min -F = 2 x1 + 3 x2".
struct ProblemStatement {
  std::string objective;
  std::vector<std::string> constraints;
  std::string signs;  // "x1, x2 ≥ 0"
  std::string bigM;   // "M = 100", or "" for the standard method
};

TABLARIS_EXPORT ProblemStatement ProblemOf(const Tableau& tableau);

}  // namespace tablaris
