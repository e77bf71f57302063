#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/model/tableau.h"
#include "numbers/bool16.h"

namespace tablaris {

// An entry counts as non-zero when its magnitude is strictly greater than this.
constexpr double kNonZeroTolerance = 1e-9;
inline bool IsNonZero(double v) {
  return std::fabs(v) > kNonZeroTolerance;
}

// The texts that a series of sweeps has rebuilt from the values they still hold. In decimal
// mode a text depends on its value alone, so rebuilding such a text again changes nothing and
// is left out. A fraction-mode rebuild moves the value to its fraction's, and doing it again can
// move it once more, so in fraction mode every rebuild is done. A series holds only while
// nothing but the sweeps can change a cell: no events processed, no focus moved.
class RebuiltTexts {
 public:
  using Rows = std::uint32_t;  // bit i for row i
  static_assert(kMaxRows < 32, "a row is a bit of Rows");

  explicit RebuiltTexts(Bool16 mode) : decimal_(mode == kFalse) {}

  Rows RowsDone() const { return decimal_ ? row_ : 0; }
  Rows RightHandSidesDone() const { return decimal_ ? rightHandSide_ : 0; }
  bool FRow() const { return decimal_ && fRow_; }

  void SetRow(int i) { row_ |= Rows{1} << i; }
  void SetRightHandSide(int i) { rightHandSide_ |= Rows{1} << i; }
  void SetFRow() { fRow_ = true; }

  // What a normalisation's scan of a column found: the rows with a non-zero entry there, and
  // those among them whose entry is not exactly 1. A series keeps it, in decimal mode only
  // (a fraction-mode rebuild moves values), until a step could change an entry's kind: the
  // sweeps mostly leave the basis columns alone, and scanning them again is most of a
  // normalisation.
  struct ColumnScan {
    Rows nonZero = 0;
    Rows notOne = 0;
  };
  using Columns = std::uint32_t;  // bit j for column j
  static_assert(kMaxColumns < 32, "a column is a bit of Columns");

  const ColumnScan* Scan(int k) const {
    return (scanned_ >> k) & 1 ? &scans_[static_cast<std::size_t>(k)] : nullptr;
  }
  void KeepScan(int k, ColumnScan scan) {
    if (!decimal_) return;
    scans_[static_cast<std::size_t>(k)] = scan;
    scanned_ |= Columns{1} << k;
  }
  Columns ScannedColumns() const { return scanned_; }
  void ForgetScans(Columns columns) { scanned_ &= ~columns; }

 private:
  bool decimal_;
  Rows row_ = 0;
  Rows rightHandSide_ = 0;
  bool fRow_ = false;
  Columns scanned_ = 0;
  std::array<ColumnScan, kMaxColumns + 1> scans_;
};

// Clears column k from the F row and every other row with pivot row r, rebuilding the texts
// it changed, and makes k basic in row r; the pivot row itself stays as it was. False, and
// nothing done, when the pivot is zero or outside the tableau.
bool SweepValues(Tableau& t, int r, int k, RebuiltTexts& rebuilt);

// NormalizeValues where a series may have left something to do.
void NormalizeRows(Tableau& t, int k, RebuiltTexts& rebuilt);

// Divides every row with a non-zero entry in column k by that entry and rebuilds the texts
// of those rows, every right-hand side and the F row, leaving out what rebuilt holds already.
// A column outside the tableau divides no row. Inline: within a series most calls end at once.
inline void NormalizeValues(Tableau& t, int k, RebuiltTexts& rebuilt) {
  using Rows = RebuiltTexts::Rows;
  // Within a series mostly a column kept as it was, with no row to divide and every text it
  // could need rebuilt already.
  if (t.HasColumn(k)) {
    const RebuiltTexts::ColumnScan* kept = rebuilt.Scan(k);
    const Rows usedRows = (Rows{2} << t.UsedRows()) - 2;
    if (kept && kept->notOne == 0 && !(kept->nonZero & ~rebuilt.RowsDone()) &&
        !(usedRows & ~rebuilt.RightHandSidesDone()) && rebuilt.FRow()) {
      return;
    }
  }
  NormalizeRows(t, k, rebuilt);
}

}  // namespace tablaris
