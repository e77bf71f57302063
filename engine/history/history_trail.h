#pragma once

#include <functional>
#include <vector>

#include "engine/history/history.h"
#include "engine/history/trail.h"
#include "engine/method/pivot.h"
#include "engine/model/tableau.h"

namespace tablaris {

// The tableaux an Optimise step went through, from the model before it and the pivots it swept
// at: the canonical form first when that changed a value, then the tableau each sweep left.
using OptimiseReplay =
    std::function<Trail(const Tableau& before, const std::vector<Pivot>& pivots)>;

// The learner's worked solution so far, as the handout writes it: from the last step that set a
// problem up (a new problem, an opened file, Reset), or from the first step kept, to the model
// as it is now. Every sweep is a tableau of its own, Optimise's given one by one by replay; a
// run of steps that swept nothing (cell entries, the switches) is one tableau, the last of the
// run.
Trail TrailOf(const History& history, const Tableau& now, const OptimiseReplay& replay);

}  // namespace tablaris
