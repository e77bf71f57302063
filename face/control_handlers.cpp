/*
 * Turns clicks and scroll moves into ordered calls on the face. The click handlers move the focus
 * to txtFocus before they open anything. ScrollBarMoved stores the new first column or row before
 * it calls Redraw.
 */
#include "face/control_handlers.h"

#include <cstdint>

#include "engine/commands/common_steps.h"

namespace tablaris {

void MenuButtonClicked(Face& face, MenuButton button, bool buttonHasFocus, const MenuPopUp& popUp) {
  if (!buttonHasFocus) return;
  face.FocusTxtFocus();
  if (button == MenuButton::kHelp) face.ProcessPendingEvents();
  popUp(button);
  if (button == MenuButton::kHelp) face.FocusTxtFocus();
}

void AboutClicked(Face& face) {
  face.FocusTxtFocus();
  face.ProcessPendingEvents();
  face.ShowAboutBox();
  face.FocusTxtFocus();
}

bool ScrollBarMoved(EngineContext& context, ScrollBar bar, int value, bool thumbDragged) {
  if (context.control.blnScrollen != kTrue) return false;
  // A reference, so the assignment below changes the tableau itself and not a copy.
  std::int16_t& first =
      bar == ScrollBar::kHorizontal ? context.tableau.intEersteKolom : context.tableau.intEersteRij;
  first = static_cast<std::int16_t>(value);
  Redraw(context);
  if (thumbDragged) context.face.ProcessPendingEvents();
  return true;
}

}  // namespace tablaris
