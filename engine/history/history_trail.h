#pragma once

#include "engine/history/history.h"
#include "engine/history/trail.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The learner's worked solution so far, as the handout writes it: from the last step that set a
// problem up (a new problem, an opened file, Reset), or from the first step kept, to the model
// as it is now. Every sweep is a tableau of its own, Optimise's replayed one by one; a run of
// steps that swept nothing (cell entries, the switches) is one tableau, the last of the run.
TABLARIS_EXPORT Trail TrailOf(const History& history, const Tableau& now);

}  // namespace tablaris
