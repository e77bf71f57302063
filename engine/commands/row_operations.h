#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/commands/engine_context.h"
#include "engine/method/sweep.h"
#include "engine/model/tableau.h"
#include "numbers/bool16.h"
#include "numbers/exported.h"

namespace tablaris {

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

// Divides every row with a non-zero entry in column intNormeerKolom by that entry and
// rebuilds the changed texts (a column outside the tableau divides none); then redraws and
// leaves fill-in mode. Only when blnUitvoeren is True, which it leaves raised.
void NormalizeColumn(EngineContext& context);

// The method's step without the tableau's bookkeeping: clears column k from the F row and every
// other row with pivot row r, makes it basic there and normalises every basis column, each
// normalisation redrawn and leaving fill-in mode. False, and nothing done, when the pivot is
// zero or outside the tableau.
bool SweepAndNormalise(EngineContext& context, int r, int k);

// SweepAndNormalise at intPivotRij and intPivotKolom, then the bookkeeping: raises the tableau
// number even when the pivot is zero; redraws at the end when blnVernieuwen is True; leaves fill-in
// mode and lowers blnUitvoeren. Only when blnUitvoeren is True.
TABLARIS_EXPORT void SweepColumn(EngineContext& context, Bool16 blnVernieuwen);
// SweepColumn as one of a series that shares what it rebuilt.
TABLARIS_EXPORT void SweepColumn(EngineContext& context, Bool16 blnVernieuwen,
                                 RebuiltTexts& rebuilt);

// SweepColumn at every row's basis column in row order, each raising blnUitvoeren and choosing
// that pivot first, without redrawing at the end of each.
void SweepBasisColumns(EngineContext& context);

}  // namespace tablaris
