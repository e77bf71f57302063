/*
 * Works out what a click does from the button, the tableau number and the check mark, without
 * touching any widget.
 */
#include "graph/plot/graph_clicks.h"

namespace tablaris {

GraphClick GraphClickOf(GraphButton button, int intTableauNr, bool checked) {
  // Reset runs the click with the check mark inverted.
  const bool shownBefore = button == GraphButton::kReset ? !checked : checked;
  GraphClick click;
  click.clearPicture = intTableauNr == 1;
  // For a shown graph, Reset makes shownBefore false and shown true; Sluiten makes them true and
  // false.
  click.shown = !shownBefore;
  if (click.shown) {
    if (intTableauNr > 0) {
      click.drawing = GraphDrawing::kProblem;
    } else if (intTableauNr == 0) {
      click.drawing = GraphDrawing::kCoordinateSystem;
    }
  }
  click.focusTxtFocus = button != GraphButton::kGrafisch;
  return click;
}

bool DragsWithButtons(bool left, bool others) {
  return left && !others;
}

}  // namespace tablaris
