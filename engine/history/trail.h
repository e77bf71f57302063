#pragma once

#include <string>
#include <vector>

#include "engine/model/tableau.h"

namespace tablaris {

// One tableau of a worked solution: the model as a step left it, the step that led to it and
// the pivot that step swept with.
struct TrailTableau {
  std::string step;  // Dutch, as the learner reads it ("Kolom 1 vegen met rij 2"); "" at the start
  int pivotRow = 0;  // 0 and 0 when the step swept nothing (the start, a cell entry, Reset)
  int pivotColumn = 0;
  Tableau model;
};

// The tableaux of a worked solution in order, the starting tableau first. The history of the
// learner's steps and the solver of the handout both give one; the handout writes it.
using Trail = std::vector<TrailTableau>;

}  // namespace tablaris
