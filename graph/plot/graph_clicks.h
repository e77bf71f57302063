#pragma once

namespace tablaris {

// The graph's own buttons, beside the menu item "&Grafisch" that shows and hides it.
enum class GraphButton { kGrafisch, kReset, kSluiten };

// What the picture gets when the graph is shown.
enum class GraphDrawing {
  kNothing,           // hidden, or a tableau number below 0
  kCoordinateSystem,  // tableau number 0: the plot's system set, nothing drawn
  kProblem,           // the problem drawn over what the picture holds
};

// What a click does, in this order: the picture cleared (white, the level line and the cross
// hidden) while the first tableau is current; the check mark of "&Grafisch" set to shown, the
// frame shown or hidden with it; the drawing; then the marker of the basic solution whenever
// the axes have been drawn once; and the focus back to txtFocus after the graph's own buttons.
// "&Grafisch" and Sluiten toggle the graph; Reset inverts the check mark first, so a shown graph
// is drawn anew.
struct GraphClick {
  bool clearPicture = false;
  bool shown = false;
  GraphDrawing drawing = GraphDrawing::kNothing;
  bool focusTxtFocus = false;
};
GraphClick GraphClickOf(GraphButton button, int intTableauNr, bool checked);

// Whether a move of the pointer may drag the handle or the cross: only the left button held,
// no other with it.
bool DragsWithButtons(bool left, bool others);

}  // namespace tablaris
