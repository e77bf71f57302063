#pragma once

#include <string>
#include <vector>

#include "engine/history/history.h"
#include "engine/history/trail.h"
#include "engine/method/pivot.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The solution the control's own rules find from the model, as Optimise works it: the model
// itself first, then the tableaux of ReplayOptimise at the pivots the pivot hint gives, each
// described as automatic sweeping announces it ("Kolom 1 vegen met rij 2"). The model is left
// as it is. When the model is not in canonical form for its basis, as the first tableau of a
// Big-M problem, the tableau of that form comes second, named for what its sweeps do.
TABLARIS_EXPORT Trail WorkedSolution(const Tableau& model);

// The tableaux Optimise goes through from start when it sweeps at these pivots, in order: the
// canonical form for the starting basis ("M-termen uit de F-rij vegen") when it changes a value,
// as on the first tableau of a Big-M problem, then the tableau that each sweep leaves. The
// starting tableau itself is not among them.
Trail ReplayOptimise(const Tableau& start, const std::vector<Pivot>& pivots);

// The learner's worked solution so far (engine/history/history_trail.h), each Optimise step
// replayed by ReplayOptimise.
TABLARIS_EXPORT Trail TrailOf(const History& history, const Tableau& now);

// What follows the last tableau of a trail, by the pivot hint's rules: the next step, or the
// verdict of a tableau without a pivot.
struct TrailEnding {
  enum class Kind { kNextStep, kOptimal, kModelError };
  Kind kind = Kind::kOptimal;
  std::string text;  // "Kolom 1 vegen met rij 2", "Optimale oplossing gevonden!", "Modelfout!"
  Pivot pivot;       // of the next step; 0 and 0 with a verdict
};
TABLARIS_EXPORT TrailEnding EndingOf(const Tableau& last);

// The basic solution of a tableau as "Basisoplossing opvragen" shows it, from the tableau
// made canonical for its basis: each row's basic variable with its value, the objective
// value, and the value of every decision variable (the zero text where it is not basic).
struct BasicSolution {
  std::vector<BasicValue> basic;
  std::string f;
  std::vector<std::string> decision;  // x1 first
  // The step that makes the tableau canonical first ("M-termen uit de F-rij vegen"), so that the
  // values above belong to the tableau after it; "" when the tableau is canonical already.
  std::string canonicalStep;
};
TABLARIS_EXPORT BasicSolution BasicSolutionShown(const Tableau& tableau);

}  // namespace tablaris
