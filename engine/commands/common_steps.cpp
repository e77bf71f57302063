/*
 * Keeps the screen in line with the model after a command: the cells, the scroll bars and the
 * graph. The window position in the tableau is the source, and the bars are set from it with
 * blnScrollen lowered. Scroll ranges are kept in the control state, so they can be applied again
 * without being worked out anew.
 */
#include "engine/commands/common_steps.h"
#include "engine/commands/menu_marks.h"

namespace tablaris {
namespace {

// The flag ends at kTrue whatever it was before, so a Gated call inside another would open the
// gate too early.
template <typename SetBars>
void Gated(EngineContext& context, SetBars setBars) {
  context.control.blnScrollen = kFalse;
  setBars();
  context.control.blnScrollen = kTrue;
}

}  // namespace

void Redraw(EngineContext& context) {
  context.face.RefreshTableau(context.tableau.intEersteKolom, context.tableau.intEersteRij);
}

void RefreshGraph(EngineContext& context) {
  if (!IsMenuChecked(context, MenuItem::kGrafiek)) return;
  // The click handler toggles, so with the mark still set it would turn the graph off instead of
  // drawing it again.
  SetMenuChecked(context, MenuItem::kGrafiek, false);
  context.face.mnu_Grafiek_Click();
}

void SyncScrollBars(EngineContext& context) {
  Gated(context, [&] {
    context.face.SetHScrollValue(context.tableau.intEersteKolom);
    context.face.SetVScrollValue(context.tableau.intEersteRij);
  });
}

void SyncHScrollBar(EngineContext& context) {
  Gated(context, [&] { context.face.SetHScrollValue(context.tableau.intEersteKolom); });
}

void SyncVScrollBar(EngineContext& context) {
  Gated(context, [&] { context.face.SetVScrollValue(context.tableau.intEersteRij); });
}

void SetScrollRanges(EngineContext& context) {
  const Tableau& t = context.tableau;
  // The highest position is the one where the last column or row is still in view: with 8 columns
  // and 5 visible it is 8 - 4 = 4, showing columns 4 to 8.
  context.control.scrollRanges = {t.NrKolommen() - (kVisibleColumns - 1),
                                  t.NrVglen() - (kVisibleRows - 1)};
  ApplyScrollRanges(context);
}

void ApplyScrollRanges(EngineContext& context) {
  const Tableau& t = context.tableau;
  const ScrollRanges& ranges = context.control.scrollRanges;
  Gated(context, [&] {
    context.face.SetHScrollRange(1, ranges.horizontal, t.intEersteKolom);
    context.face.SetVScrollRange(1, ranges.vertical, t.intEersteRij);
  });
}

void ResetGraphItem(EngineContext& context) {
  SetMenuEnabled(context, MenuItem::kGrafiek, HasGraph(context.tableau));
  SetMenuChecked(context, MenuItem::kGrafiek, false);
  context.face.HideGraph();
}

}  // namespace tablaris
