/*
 * Switches the fill-in mode, keeping two opposite menu marks, the control's flag and the drawing
 * in step. Both click handlers toggle from the mark they find; entering and leaving preset that
 * mark so that the toggle ends in a known state, then enable or disable both items.
 */
#include "engine/fill_in_mode.h"

#include "engine/common_steps.h"

namespace tablaris {
namespace {

void SetFillIn(EngineContext& context, bool on) {
  context.face.SetMenuChecked(MenuItem::kInvullen, on);
  context.face.SetMenuChecked(MenuItem::kInvullenAfsluiten, !on);
  context.control.blnInvullen = on ? kTrue : kFalse;
  Redraw(context);
}

void SetFillInItemsEnabled(EngineContext& context, bool enabled) {
  context.face.SetMenuEnabled(MenuItem::kInvullen, enabled);
  context.face.SetMenuEnabled(MenuItem::kInvullenAfsluiten, enabled);
}

}  // namespace

void mnu_Tableau_Invullen_Click(EngineContext& context) {
  SetFillIn(context, !context.face.IsMenuChecked(MenuItem::kInvullen));
}

void mnu_Tableau_Invullen_Afsluiten_Click(EngineContext& context) {
  // This mark is the inverse of the mode: set means off, so the click turns it on.
  SetFillIn(context, context.face.IsMenuChecked(MenuItem::kInvullenAfsluiten));
}

void EnterFillInMode(EngineContext& context) {
  context.face.SetMenuChecked(MenuItem::kInvullen, false);
  mnu_Tableau_Invullen_Click(context);
  SetFillInItemsEnabled(context, true);
}

void LeaveFillInMode(EngineContext& context) {
  context.face.SetMenuChecked(MenuItem::kInvullen, true);
  mnu_Tableau_Invullen_Click(context);
  SetFillInItemsEnabled(context, false);
}

}  // namespace tablaris
