/*
 * Carries out a simplex pivot on the current copy of the tableau. SweepColumn clears the pivot
 * column from the F row and the other constraint rows, then calls NormalizeColumn for each row's
 * basic column to bring its entry to 1. Values are computed first and each text is rebuilt from
 * its value. Both entry points return at once unless blnUitvoeren is kTrue.
 */
#include "engine/row_operations.h"

#include <cmath>

#include "engine/common_steps.h"
#include "engine/fill_in_mode.h"

namespace tablaris {
namespace {

bool IsNonZero(double v) {
  return std::fabs(v) > kNonZeroTolerance;
}

// The position is 0..bounds; a choice beyond them reads as "none", like position 0.
bool InBounds(int row, int column) {
  return row >= 0 && row <= kMaxRows && column >= 0 && column <= kMaxColumns;
}

// row(i) += f * row(r) over the columns and the right-hand side, texts rebuilt.
void AddMultipleOfRow(Tableau& t, int i, int r, double f) {
  const int columns = t.UsedColumns();
  const Bool16 mode = t.blnBreuken;
  for (int j = 1; j <= columns; ++j) {
    t.dblTableau[i][j] += f * t.dblTableau[r][j];
    RebuildText(mode, t.dblTableau[i][j], t.strTableau[i][j]);
  }
  t.dblRL[i] += f * t.dblRL[r];
  RebuildText(mode, t.dblRL[i], t.strRL[i]);
}

void SweepValues(Tableau& t, int r, int k) {
  const double p = t.dblTableau[r][k];
  // Taken before the loop, which changes dblRij_F[k] itself. With an F row entry of -3 and pivot 2
  // the factor is 1.5, and -3 + 1.5 * 2 = 0.
  const double fRow = -t.dblRij_F[k] / p;
  const int columns = t.UsedColumns();
  const int rows = t.UsedRows();
  const Bool16 mode = t.blnBreuken;
  for (int j = 1; j <= columns; ++j) {
    t.dblRij_F[j] += fRow * t.dblTableau[r][j];
    RebuildText(mode, t.dblRij_F[j], t.strRij_F[j]);
  }
  t.dblFRL += fRow * t.dblRL[r];
  RebuildText(mode, t.dblFRL, t.strFRL);

  for (int i = 1; i <= rows; ++i) {
    // For the pivot row f would be -1 and wipe it out; it keeps its scale until NormalizeColumn
    // divides it.
    if (i == r) continue;
    const double f = -t.dblTableau[i][k] / p;
    if (IsNonZero(f)) AddMultipleOfRow(t, i, r, f);
  }
  t.intBasis[r] = static_cast<std::int16_t>(k);
}

}  // namespace

void NormalizeColumn(EngineContext& context) {
  Tableau& t = context.tableau;
  if (t.blnUitvoeren != kTrue) return;
  const int k = t.intNormeerKolom;
  const int columns = t.UsedColumns();
  const int rows = t.UsedRows();
  const Bool16 mode = t.blnBreuken;
  for (int i = 1; i <= rows; ++i) {
    // A copy, because the loop overwrites column k: with k = 1, row 2 4 and right-hand side 8
    // become 1 2 and 4.
    const double v = InBounds(i, k) ? t.dblTableau[i][k] : 0;
    if (IsNonZero(v)) {
      // After a sweep most basis rows hold exactly 1 in their column, and x / 1 is x.
      const bool unit = v == 1;
      for (int j = 1; j <= columns; ++j) {
        if (!unit) t.dblTableau[i][j] /= v;
        RebuildText(mode, t.dblTableau[i][j], t.strTableau[i][j]);
      }
      if (!unit) t.dblRL[i] /= v;
    }
    RebuildText(mode, t.dblRL[i], t.strRL[i]);
  }
  for (int j = 1; j <= columns; ++j)
    RebuildText(mode, t.dblRij_F[j], t.strRij_F[j]);
  Redraw(context);
  LeaveFillInMode(context);
}

void SweepColumn(EngineContext& context, Bool16 blnVernieuwen) {
  Tableau& t = context.tableau;
  if (t.blnUitvoeren != kTrue) return;
  const int r = t.intPivotRij;
  const int k = t.intPivotKolom;
  if (InBounds(r, k) && IsNonZero(t.dblTableau[r][k])) {
    SweepValues(t, r, k);
    // intBasis[r] already names column k, so this pass also divides the pivot row by the pivot.
    for (int i = 1; i <= t.UsedRows(); ++i) {
      t.intNormeerKolom = t.intBasis[i];
      NormalizeColumn(context);
    }
  }
  t.intPivotRij = 0;
  ++t.intTableauNr;
  t.intPivotKolom = 0;
  if (blnVernieuwen != kFalse) Redraw(context);
  LeaveFillInMode(context);
  // Cleared last, since NormalizeColumn above does nothing without it.
  t.blnUitvoeren = kFalse;
}

}  // namespace tablaris
