/*
 * Builds up a script's counts in a copy beside the model, starting from the model's own, until
 * TakeScriptCounts moves that copy into the model and empties it.
 */
#include "engine/model/script_counts.h"

#include "engine/model/count_bounds.h"

namespace tablaris {

ProblemCounts CountsToSetUp(const Tableau& t) {
  return t.scriptCounts ? *t.scriptCounts : t.Counts();
}

std::optional<std::string> SetScriptCount(Tableau& t, std::int16_t ProblemCounts::*count,
                                          std::int16_t value) {
  if (auto problem = SingleCountProblem(value)) return problem;
  ProblemCounts held = CountsToSetUp(t);
  held.*count = value;
  t.scriptCounts = held;
  return std::nullopt;
}

void SetScriptBigM(Tableau& t, std::int16_t value) {
  ProblemCounts held = CountsToSetUp(t);
  held.BigM = value;
  t.scriptCounts = held;
}

std::optional<std::string> TakeScriptCounts(Tableau& t, CountsCheck check) {
  const ProblemCounts shown = t.Counts();
  // check reads the counts from the model itself, so they go in first, and shown puts the old ones
  // back on a refusal.
  t.SetCounts(CountsToSetUp(t));
  if (auto problem = check(t)) {
    t.SetCounts(shown);
    return problem;
  }
  t.scriptCounts.reset();
  return std::nullopt;
}

}  // namespace tablaris
