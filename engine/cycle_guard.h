#pragma once

#include <set>
#include <vector>

#include "engine/tableau.h"

namespace tablaris {

enum class PivotRule {
  kDantzig,  // most negative F-row entry, smallest ratio, lowest row on ties
  kBland,    // lowest entering column, ties broken by the lowest basic column
};

// Makes a run of sweeps end on every input: once a basis repeats (cycling on a degenerate
// problem) the remaining steps choose by Bland's rule. A basis that repeats under Bland's
// rule too (only rounding can do that), or a run beyond the step limit, ends the run.
class CycleGuard {
 public:
  static constexpr int kMaxSteps = 5000;

  explicit CycleGuard(const Tableau& tableau);

  PivotRule Rule() const { return rule_; }

  // After a sweep: false when the run must stop without an answer.
  bool Record(const Tableau& tableau);

 private:
  static std::vector<int> BasisKey(const Tableau& tableau);

  PivotRule rule_ = PivotRule::kDantzig;
  std::set<std::vector<int>> seen_;
  int steps_ = 0;
};

}  // namespace tablaris
