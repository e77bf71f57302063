/*
 * Stores each visited basis as a sorted key in a sorted list, so a binary search finds repeats.
 */
#include "engine/cycle_guard.h"

#include <algorithm>

namespace tablaris {
namespace {

constexpr std::size_t kTypicalRun = 64;

}  // namespace

CycleGuard::CycleGuard(const Tableau& tableau) {
  seen_.reserve(kTypicalRun);
  Insert(KeyOf(tableau));
}

bool CycleGuard::Record(const Tableau& tableau) {
  // Call 5001 is the first refused by the limit.
  if (++steps_ > kMaxSteps) return false;
  const BasisKey key = KeyOf(tableau);
  if (Insert(key)) return true;
  if (rule_ == PivotRule::kBland) return false;
  rule_ = PivotRule::kBland;
  // Bases seen under the old rule may recur under Bland's without a cycle, so only the current one
  // is kept.
  seen_.clear();
  Insert(key);
  return true;
}

bool CycleGuard::Insert(const BasisKey& key) {
  const auto place = std::lower_bound(seen_.begin(), seen_.end(), key);
  if (place != seen_.end() && *place == key) return false;
  seen_.insert(place, key);
  return true;
}

CycleGuard::BasisKey CycleGuard::KeyOf(const Tableau& tableau) {
  BasisKey key{};
  const int rows = tableau.UsedRows();
  std::copy(tableau.intBasis.begin() + 1, tableau.intBasis.begin() + 1 + rows, key.begin());
  // Row order is dropped: bases 3, 1 and 1, 3 match.
  std::sort(key.begin(), key.begin() + rows);
  return key;
}

}  // namespace tablaris
