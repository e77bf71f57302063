#pragma once

#include "engine/commands/engine_context.h"
#include "engine/method/sweep.h"
#include "numbers/bool16.h"
#include "numbers/exported.h"

namespace tablaris {

// Divides every row with a non-zero entry in column intNormeerKolom by that entry and
// rebuilds the changed texts (a column outside the tableau divides none); then redraws and
// leaves fill-in mode. Only when blnUitvoeren is True, which it leaves raised.
void NormalizeColumn(EngineContext& context);

// The method's sweep at intPivotRij and intPivotKolom with every basis column normalised after
// it, each normalisation redrawn and leaving fill-in mode (nothing, when the pivot is zero or
// outside the tableau); then the bookkeeping: raises the tableau number even when the pivot is
// zero; redraws at the end when blnVernieuwen is True; leaves fill-in
// mode and lowers blnUitvoeren. Only when blnUitvoeren is True.
TABLARIS_EXPORT void SweepColumn(EngineContext& context, Bool16 blnVernieuwen);
// SweepColumn as one of a series that shares what it rebuilt.
TABLARIS_EXPORT void SweepColumn(EngineContext& context, Bool16 blnVernieuwen,
                                 RebuiltTexts& rebuilt);

// SweepColumn at every row's basis column in row order, each raising blnUitvoeren and choosing
// that pivot first, without redrawing at the end of each.
void SweepBasisColumns(EngineContext& context);

}  // namespace tablaris
