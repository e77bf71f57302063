#include "engine/method/pivot_choice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tablaris {
namespace {

constexpr int kNone = 0;
// A right-hand side this close to zero counts as zero in the ratio test, so rounding noise
// of a degenerate row (-4e-16) does not keep it from leaving.
constexpr double kZeroRightHandSide = 1e-9;
// Ratios this close (relative to their size) are tied under Bland's rule.
constexpr double kRatioTieTolerance = 1e-12;

int EnteringColumn(const Tableau& t, PivotRule rule) {
  double best = kEnteringThreshold;
  int k = kNone;
  for (int j = 1; j <= t.UsedColumns(); ++j) {
    if (t.dblRij_F[j] < best) {
      if (rule == PivotRule::kBland) return j;
      k = j;
      best = t.dblRij_F[j];
    }
  }
  return k;
}

bool RatiosTied(double a, double b) {
  return std::fabs(a - b) <= kRatioTieTolerance * std::max(1.0, std::fabs(b));
}

// The row with the smallest ratio RL / entry >= 0 among the rows with a positive entry in
// column k: lowest row on ties, or under Bland's rule the lowest basic column.
int LeavingRow(const Tableau& t, int k, PivotRule rule) {
  int r = kNone;
  double low = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= t.UsedRows(); ++i) {
    const double entry = t.dblTableau[i][k];
    double rl = t.dblRL[i];
    if (!(entry > kCoefficientThreshold) || !(rl >= -kZeroRightHandSide)) continue;
    if (rl < 0) rl = 0;
    const double q = rl / entry;
    if (!std::isfinite(q)) continue;
    const bool better = r == kNone || q < low;
    if (rule == PivotRule::kBland && r != kNone && RatiosTied(q, low)) {
      if (t.intBasis[i] < t.intBasis[r]) r = i;
      continue;
    }
    if (better) {
      r = i;
      low = q;
    }
  }
  return r;
}

bool HoldsNonFinite(const Tableau& t) {
  if (!std::isfinite(t.dblFRL)) return true;
  for (int j = 1; j <= t.UsedColumns(); ++j) {
    if (!std::isfinite(t.dblRij_F[j])) return true;
  }
  for (int i = 1; i <= t.UsedRows(); ++i) {
    if (!std::isfinite(t.dblRL[i])) return true;
  }
  return false;
}

bool ArtificialStillBasic(const Tableau& t) {
  for (int i = 1; i <= t.UsedRows(); ++i) {
    const bool artificial = IsArtificial(t.ClassifyColumn(t.intBasis[i]).kind);
    if (artificial && t.dblRL[i] > kFeasibilityTolerance) return true;
  }
  return false;
}

}  // namespace

Pivot ChoosePivot(const Tableau& t, PivotRule rule) {
  const int k = HoldsNonFinite(t) ? kNone : EnteringColumn(t, rule);
  const int r = k == kNone ? kNone : LeavingRow(t, k, rule);
  return r == kNone ? Pivot{} : Pivot{r, k};
}

std::int16_t VerdictWithoutPivot(const Tableau& t) {
  if (HoldsNonFinite(t) || ArtificialStillBasic(t)) return kMeldingModelfout;
  if (EnteringColumn(t, PivotRule::kDantzig) != kNone) return kMeldingModelfout;
  return kMeldingOptimaal;
}

}  // namespace tablaris
