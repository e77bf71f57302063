/*
 * Spots a repeated basis by keeping the ones seen in sorted vectors: as a 64-bit set when SetOf
 * can build one, else as a sorted array of columns. The constructor records the starting basis, so
 * a return to it counts as a repeat.
 */
#include "engine/method/cycle_guard.h"

#include <algorithm>

namespace tablaris {
namespace {

constexpr std::size_t kTypicalRun = 64;

}  // namespace

CycleGuard::CycleGuard(const Tableau& tableau) {
  seenSets_.reserve(kTypicalRun);
  Insert(tableau);
}

bool CycleGuard::Record(const Tableau& tableau) {
  // The count runs on across the change of rule: call 5000 may still pass, call 5001 ends the run.
  if (++steps_ > kMaxSteps) return false;
  if (Insert(tableau)) return true;
  if (rule_ == PivotRule::kBland) return false;
  rule_ = PivotRule::kBland;
  // Bland's rule may pass through bases met before the change, so only the current one is kept.
  seenSets_.clear();
  seenKeys_.clear();
  Insert(tableau);
  return true;
}

bool CycleGuard::Insert(const Tableau& tableau) {
  BasisSet set = 0;
  if (SetOf(tableau, set)) return Insert(seenSets_, set);
  return Insert(seenKeys_, KeyOf(tableau));
}

template <typename Key>
bool CycleGuard::Insert(std::vector<Key>& seen, const Key& key) {
  const auto place = std::lower_bound(seen.begin(), seen.end(), key);
  if (place != seen.end() && *place == key) return false;
  seen.insert(place, key);
  return true;
}

bool CycleGuard::SetOf(const Tableau& tableau, BasisSet& set) {
  constexpr int kSetColumns = 64;
  const int rows = tableau.UsedRows();
  for (int i = 1; i <= rows; ++i) {
    const int column = tableau.intBasis[i];
    if (column < 0 || column >= kSetColumns) return false;
    // Row order drops out: columns 4, 1, 3 and 1, 3, 4 both give 2 + 8 + 16 = 26.
    const BasisSet bit = BasisSet{1} << column;
    if (set & bit) return false;
    set |= bit;
  }
  return true;
}

CycleGuard::BasisKey CycleGuard::KeyOf(const Tableau& tableau) {
  BasisKey key{};
  const int rows = tableau.UsedRows();
  std::copy(tableau.intBasis.begin() + 1, tableau.intBasis.begin() + 1 + rows, key.begin());
  std::sort(key.begin(), key.begin() + rows);
  return key;
}

}  // namespace tablaris
