#include "engine/commands/row_operations.h"

#include <cstdint>

#include "engine/commands/common_steps.h"
#include "engine/commands/fill_in_mode.h"

namespace tablaris {
namespace {

// The screen's part of a normalisation: redraw and leave fill-in mode.
void ShowNormalised(EngineContext& context) {
  Redraw(context);
  LeaveFillInMode(context);
}

// The method's sweep with every basis column normalised after it, each normalisation shown;
// leaves out rebuilding the texts rebuilt already by this or an earlier sweep of the series.
bool SweepAndNormalise(EngineContext& context, int r, int k, RebuiltTexts& rebuilt) {
  Tableau& t = context.tableau;
  if (!SweepValues(t, r, k, rebuilt)) return false;
  for (int i = 1; i <= t.UsedRows(); ++i) {
    t.intNormeerKolom = t.intBasis[i];
    NormalizeValues(t, t.intNormeerKolom, rebuilt);
    ShowNormalised(context);
  }
  return true;
}

}  // namespace

void NormalizeColumn(EngineContext& context) {
  Tableau& t = context.tableau;
  if (t.blnUitvoeren != kTrue) return;
  RebuiltTexts rebuilt(t.blnBreuken);
  NormalizeValues(t, t.intNormeerKolom, rebuilt);
  ShowNormalised(context);
}

void SweepColumn(EngineContext& context, Bool16 blnVernieuwen, RebuiltTexts& rebuilt) {
  Tableau& t = context.tableau;
  if (t.blnUitvoeren != kTrue) return;
  SweepAndNormalise(context, t.intPivotRij, t.intPivotKolom, rebuilt);
  t.intPivotRij = 0;
  ++t.intTableauNr;
  t.intPivotKolom = 0;
  if (blnVernieuwen != kFalse) Redraw(context);
  LeaveFillInMode(context);
  t.blnUitvoeren = kFalse;
}

void SweepColumn(EngineContext& context, Bool16 blnVernieuwen) {
  RebuiltTexts rebuilt(context.tableau.blnBreuken);
  SweepColumn(context, blnVernieuwen, rebuilt);
}

void SweepBasisColumns(EngineContext& context) {
  Tableau& t = context.tableau;
  // The screen only redraws between these sweeps, so a text one of them rebuilt still shows
  // its value when the next comes to it.
  RebuiltTexts rebuilt(t.blnBreuken);
  for (int r = 1; r <= t.UsedRows(); ++r) {
    t.blnUitvoeren = kTrue;
    t.intPivotRij = static_cast<std::int16_t>(r);
    t.intPivotKolom = t.intBasis[r];
    SweepColumn(context, kFalse, rebuilt);
  }
}

}  // namespace tablaris
