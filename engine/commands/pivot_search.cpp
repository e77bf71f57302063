#include "engine/commands/pivot_search.h"

#include <cmath>
#include <limits>

#include "engine/commands/common_steps.h"
#include "engine/commands/row_operations.h"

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
    const ColumnKind kind = t.ClassifyColumn(t.intBasis[i]).kind;
    const bool artificial =
        kind == ColumnKind::kArtificialGreater || kind == ColumnKind::kArtificialEqual;
    if (artificial && t.dblRL[i] > kFeasibilityTolerance) return true;
  }
  return false;
}

void Report(EngineContext& context, std::int16_t melding) {
  context.tableau.intMeldingNr = melding;
  context.face.ShowfrmMelding();
}

// Moves the window so the pivot is visible, syncing only the bar whose position changed.
void BringIntoView(EngineContext& context, int r, int k) {
  Tableau& t = context.tableau;
  auto follow = [](std::int16_t& first, int wanted, int visible) {
    const std::int16_t before = first;
    if (wanted < first) {
      first = static_cast<std::int16_t>(wanted);
    } else if (wanted > first + visible - 1) {
      first = static_cast<std::int16_t>(wanted - (visible - 1));
    }
    return first != before;
  };
  if (follow(t.intEersteRij, r, kVisibleRows)) SyncVScrollBar(context);
  if (follow(t.intEersteKolom, k, kVisibleColumns)) SyncHScrollBar(context);
}

}  // namespace

std::int16_t VerdictWithoutPivot(const Tableau& t) {
  if (HoldsNonFinite(t) || ArtificialStillBasic(t)) return kMeldingModelfout;
  if (EnteringColumn(t, PivotRule::kDantzig) != kNone) return kMeldingModelfout;
  return kMeldingOptimaal;
}

void CanonicalizeBasis(EngineContext& context) {
  Tableau& t = context.tableau;
  const std::int16_t tableauNr = t.intTableauNr;
  SweepBasisColumns(context);
  t.intTableauNr = tableauNr;
  Redraw(context);
  SyncScrollBars(context);
  context.face.FocusTxtFocus();
}

void FindPivotElement(EngineContext& context, Bool16 blnMelding, Bool16 blnToonPivot,
                      PivotRule rule) {
  Tableau& t = context.tableau;
  const int k = HoldsNonFinite(t) ? kNone : EnteringColumn(t, rule);
  const int r = k == kNone ? kNone : LeavingRow(t, k, rule);
  t.intPivotRij = static_cast<std::int16_t>(r);
  t.intPivotKolom = static_cast<std::int16_t>(r == kNone ? kNone : k);
  if (blnMelding == kFalse) return;
  if (r == kNone) {
    Report(context, VerdictWithoutPivot(t));
    return;
  }
  BringIntoView(context, r, k);
  Redraw(context);
  if (blnToonPivot != kFalse) context.face.ShowfrmPivotelement();
}

void mnu_Pivot_element_Click(EngineContext& context) {
  CanonicalizeBasis(context);
  FindPivotElement(context, kTrue, kTrue);
  context.face.FocusTxtFocus();
}

void mnu_Basisoplossing_Click(EngineContext& context) {
  CanonicalizeBasis(context);
  context.face.ShowBasisOplossing();
  context.face.FocusTxtFocus();
}

}  // namespace tablaris
