#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/model/tableau.h"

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
  // The basic columns in ascending order, unused places 0.
  using BasisKey = std::array<std::int16_t, kMaxRows>;
  // A basis of distinct columns from 0 to 63, the usual one, as the set of its columns: it
  // equals another such basis exactly when their sorted columns are equal, and never equals a
  // basis that is not of that kind.
  using BasisSet = std::uint64_t;
  static BasisKey KeyOf(const Tableau& tableau);
  // Whether the basis is of that kind, its columns then added to set.
  static bool SetOf(const Tableau& tableau, BasisSet& set);
  // Records the basis; false when it was seen before.
  bool Insert(const Tableau& tableau);
  template <typename Key>
  static bool Insert(std::vector<Key>& seen, const Key& key);

  PivotRule rule_ = PivotRule::kDantzig;
  // Sorted, so a look-up is a binary search; room for a run of typical length of the usual
  // bases is made at once, so a sweep allocates nothing.
  std::vector<BasisSet> seenSets_;
  std::vector<BasisKey> seenKeys_;
  int steps_ = 0;
};

}  // namespace tablaris
