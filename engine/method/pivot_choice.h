#pragma once

#include <cstdint>

#include "engine/method/cycle_guard.h"
#include "engine/method/pivot.h"
#include "engine/model/tableau.h"

namespace tablaris {

// An F-row entry enters only when it is strictly below this.
constexpr double kEnteringThreshold = -1e-10;
// A column entry takes part in the ratio test only when it is strictly above this.
constexpr double kCoefficientThreshold = 1e-8;
// An artificial variable basic at a value above this makes the problem infeasible.
constexpr double kFeasibilityTolerance = 1e-8;

// The entering column by the rule and the row that leaves for it; 0 and 0 at the optimum, when
// no row can leave, or when the F row or a right-hand side is not finite.
Pivot ChoosePivot(const Tableau& tableau, PivotRule rule);

// The "no pivot" verdict of a tableau without one: kMeldingOptimaal or kMeldingModelfout.
std::int16_t VerdictWithoutPivot(const Tableau& tableau);

}  // namespace tablaris
