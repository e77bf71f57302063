/*
 * Searches for a pivot and shows the outcome. The pivot command first makes the basis canonical,
 * then FindPivotElement stores the chosen pivot in the tableau and ShowPivotFound reads it back
 * from there, so a row of 0 is what marks that there is none. A caller that wants no messages
 * leaves out the second half and looks at the tableau itself.
 */
#include "engine/commands/pivot_search.h"

#include "engine/commands/common_steps.h"
#include "engine/commands/row_operations.h"

namespace tablaris {
namespace {

void Report(EngineContext& context, std::int16_t melding) {
  context.tableau.intMeldingNr = melding;
  context.face.ShowfrmMelding();
}

// Moves the window so the pivot is visible, syncing only the bar whose position changed.
void BringIntoView(EngineContext& context, int r, int k) {
  Tableau& t = context.tableau;
  // Shifts first by the least that shows wanted and returns whether it moved. With 5 visible and
  // first at 1, wanted 7 gives 7 - 4 = 3, so 3 to 7 show; wanted 2 after that gives 2.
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

void CanonicalizeBasis(EngineContext& context) {
  Tableau& t = context.tableau;
  // Each sweep in SweepBasisColumns raises intTableauNr, so 3 used rows would leave it 3 too high;
  // the number is kept here and put back before the redraw.
  const std::int16_t tableauNr = t.intTableauNr;
  SweepBasisColumns(context);
  t.intTableauNr = tableauNr;
  Redraw(context);
  SyncScrollBars(context);
  context.face.FocusTxtFocus();
}

void ShowPivotFound(EngineContext& context, Bool16 blnToonPivot) {
  const Tableau& t = context.tableau;
  if (t.intPivotRij == 0) {
    Report(context, VerdictWithoutPivot(t));
    return;
  }
  BringIntoView(context, t.intPivotRij, t.intPivotKolom);
  Redraw(context);
  if (blnToonPivot != kFalse) context.face.ShowfrmPivotelement();
}

void FindPivotElement(EngineContext& context, Bool16 blnMelding, Bool16 blnToonPivot,
                      PivotRule rule) {
  Tableau& t = context.tableau;
  const Pivot pivot = ChoosePivot(t, rule);
  t.intPivotRij = static_cast<std::int16_t>(pivot.row);
  t.intPivotKolom = static_cast<std::int16_t>(pivot.column);
  if (blnMelding != kFalse) ShowPivotFound(context, blnToonPivot);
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
