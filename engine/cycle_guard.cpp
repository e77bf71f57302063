#include "engine/cycle_guard.h"

#include <algorithm>

namespace tablaris {

CycleGuard::CycleGuard(const Tableau& tableau) {
  seen_.insert(BasisKey(tableau));
}

bool CycleGuard::Record(const Tableau& tableau) {
  if (++steps_ > kMaxSteps) return false;
  std::vector<int> key = BasisKey(tableau);
  if (seen_.insert(key).second) return true;
  if (rule_ == PivotRule::kBland) return false;
  rule_ = PivotRule::kBland;
  seen_.clear();
  seen_.insert(std::move(key));
  return true;
}

std::vector<int> CycleGuard::BasisKey(const Tableau& tableau) {
  std::vector<int> key(tableau.intBasis.begin() + 1,
                       tableau.intBasis.begin() + 1 + tableau.UsedRows());
  std::sort(key.begin(), key.end());
  return key;
}

}  // namespace tablaris
