#include "engine/method/sweep.h"

#include <cmath>
#include <cstdint>

namespace tablaris {
namespace {

void RebuildColumns(Bool16 mode, ColumnValues& values, ColumnTexts& texts, int columns) {
  if (mode == kFalse) {
    texts.DeferDecimals(values, columns);
    return;
  }
  for (int j = 1; j <= columns; ++j)
    RebuildFractionText(mode, values[j], texts[j]);
}

// values[j] = next(values[j], j) over the columns, texts rebuilt. In decimal mode each value
// goes to the texts' pending block as it is computed, so the row is gone over once.
template <typename Next>
void ComputeColumns(Bool16 mode, ColumnValues& values, ColumnTexts& texts, int columns, Next next) {
  double* v = values.data();
  if (mode == kFalse) {
    texts.DeferComputedDecimals(columns, [&](double* shown) {
      for (int j = 1; j <= columns; ++j)
        shown[j] = v[j] = next(v[j], j);
    });
    return;
  }
  for (int j = 1; j <= columns; ++j)
    v[j] = next(v[j], j);
  RebuildColumns(mode, values, texts, columns);
}

// row(i) += f * row(r) over the columns and the right-hand side, texts rebuilt.
void AddMultipleOfRow(Tableau& t, int i, int r, double f) {
  const double* from = t.dblTableau[r].data();
  ComputeColumns(t.blnBreuken, t.dblTableau[i], t.strTableau[i], t.UsedColumns(),
                 [f, from](double x, int j) { return x + f * from[j]; });
  t.dblRL[i] += f * t.dblRL[r];
  RebuildText(t.blnBreuken, t.dblRL[i], t.strRL[i]);
}

// Forgets the kept scan of every column in which row has a non-zero entry, or of every column:
// adding a multiple of a zero, or dividing a zero, leaves an entry's kind as it was.
void ForgetScansTouching(RebuiltTexts& rebuilt, const double* row, bool every) {
  RebuiltTexts::Columns touched = 0;
  for (RebuiltTexts::Columns kept = rebuilt.ScannedColumns(); kept != 0; kept &= kept - 1) {
    const int j = __builtin_ctz(kept);
    if (every || row[j] != 0) touched |= RebuiltTexts::Columns{1} << j;
  }
  rebuilt.ForgetScans(touched);
}

RebuiltTexts::ColumnScan ScanColumn(const Tableau& t, int k) {
  using Rows = RebuiltTexts::Rows;
  RebuiltTexts::ColumnScan scan;
  for (int i = 1; i <= t.UsedRows(); ++i) {
    const double v = t.dblTableau[i][k];
    // After a sweep a basis column is mostly exact zeros, and a basis row holds exactly 1 in
    // its column, and x / 1 is x.
    if (v == 0 || !IsNonZero(v)) continue;
    const Rows bit = Rows{1} << i;
    scan.nonZero |= bit;
    if (v != 1) scan.notOne |= bit;
  }
  return scan;
}

}  // namespace

void NormalizeRows(Tableau& t, int k, RebuiltTexts& rebuilt) {
  const int columns = t.UsedColumns();
  const int rows = t.UsedRows();
  const Bool16 mode = t.blnBreuken;
  using Rows = RebuiltTexts::Rows;
  // First the rows with anything to do, from column k alone: most have nothing.
  Rows divided = 0;
  Rows rowTexts = 0;
  const bool inside = t.HasColumn(k);
  RebuiltTexts::ColumnScan scan;
  if (inside) {
    const RebuiltTexts::ColumnScan* kept = rebuilt.Scan(k);
    scan = kept ? *kept : ScanColumn(t, k);
    divided = scan.notOne;
    rowTexts = scan.nonZero & ~rebuilt.RowsDone();
  }
  // A finite x / x is exactly 1, so a column divided by finite entries only is known again.
  bool known = inside;
  const Rows usedRows = (Rows{2} << rows) - 2;
  const Rows rightHandSides = divided | (usedRows & ~rebuilt.RightHandSidesDone());
  rowTexts |= divided;
  for (Rows pending = rowTexts | rightHandSides; pending != 0; pending &= pending - 1) {
    const int i = __builtin_ctz(pending);
    const Rows bit = Rows{1} << i;
    if (divided & bit) {
      const double v = t.dblTableau[i][k];
      double* row = t.dblTableau[i].data();
      ForgetScansTouching(rebuilt, row, false);
      known = known && std::isfinite(v);
      ComputeColumns(mode, t.dblTableau[i], t.strTableau[i], columns,
                     [v](double x, int) { return x / v; });
      t.dblRL[i] /= v;
      rebuilt.SetRow(i);
    } else if (rowTexts & bit) {
      RebuildColumns(mode, t.dblTableau[i], t.strTableau[i], columns);
      rebuilt.SetRow(i);
    }
    if (rightHandSides & bit) {
      RebuildText(mode, t.dblRL[i], t.strRL[i]);
      rebuilt.SetRightHandSide(i);
    }
  }
  if (known) rebuilt.KeepScan(k, {scan.nonZero, 0});
  if (!rebuilt.FRow()) {
    RebuildColumns(mode, t.dblRij_F, t.strRij_F, columns);
    rebuilt.SetFRow();
  }
}

bool SweepValues(Tableau& t, int r, int k, RebuiltTexts& rebuilt) {
  // A basis of 0 (a row without a basic variable) or beyond the columns is no pivot either.
  if (!t.HasRow(r) || !t.HasColumn(k) || !IsNonZero(t.dblTableau[r][k])) return false;
  const double p = t.dblTableau[r][k];
  const double fRow = -t.dblRij_F[k] / p;
  const int columns = t.UsedColumns();
  const int rows = t.UsedRows();
  const Bool16 mode = t.blnBreuken;
  const double* pivotRow = t.dblTableau[r].data();
  ComputeColumns(mode, t.dblRij_F, t.strRij_F, columns,
                 [fRow, pivotRow](double x, int j) { return x + fRow * pivotRow[j]; });
  rebuilt.SetFRow();
  t.dblFRL += fRow * t.dblRL[r];
  RebuildText(mode, t.dblFRL, t.strFRL);

  bool added = false;
  bool finite = true;  // an infinite multiple of a zero is not zero
  for (int i = 1; i <= rows; ++i) {
    if (i == r) continue;
    const double f = -t.dblTableau[i][k] / p;
    if (!IsNonZero(f)) continue;
    AddMultipleOfRow(t, i, r, f);
    rebuilt.SetRow(i);
    rebuilt.SetRightHandSide(i);
    added = true;
    finite = finite && std::isfinite(f);
  }
  if (added) ForgetScansTouching(rebuilt, pivotRow, !finite);
  t.intBasis[r] = static_cast<std::int16_t>(k);
  return true;
}

}  // namespace tablaris
