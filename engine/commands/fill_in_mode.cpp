/*
 * Keeps the fill-in state in step in its three places: blnInvullen and the check marks of two menu
 * items that are each other's opposite. The learner's clicks go through SwitchFillIn and are
 * recorded for undo; EnterFillInMode and LeaveFillInMode set the same state without recording a
 * step of their own, and also enable or disable both items.
 */
#include "engine/commands/fill_in_mode.h"

#include "engine/commands/common_steps.h"
#include "engine/commands/menu_marks.h"
#include "engine/commands/undo_steps.h"
#include "engine/history/step_texts.h"

namespace tablaris {
namespace {

void SetFillIn(EngineContext& context, bool on) {
  SetMenuChecked(context, MenuItem::kInvullen, on);
  SetMenuChecked(context, MenuItem::kInvullenAfsluiten, !on);
  context.control.blnInvullen = on ? kTrue : kFalse;
  Redraw(context);
}

void SetFillInItemsEnabled(EngineContext& context, bool enabled) {
  SetMenuEnabled(context, MenuItem::kInvullen, enabled);
  SetMenuEnabled(context, MenuItem::kInvullenAfsluiten, enabled);
}

// The learner's switch, a step of its own.
void SwitchFillIn(EngineContext& context, bool on) {
  StepRecorder step(context);
  SetFillIn(context, on);
  step.Commit(StepKind::kFillIn, FillInStepText(on));
}

}  // namespace

void mnu_Tableau_Invullen_Click(EngineContext& context) {
  SwitchFillIn(context, !IsMenuChecked(context, MenuItem::kInvullen));
}

void mnu_Tableau_Invullen_Afsluiten_Click(EngineContext& context) {
  // This mark is the opposite of the mode, so it already equals the wanted new state: checked
  // means fill-in is off, and passing true turns it on.
  SwitchFillIn(context, IsMenuChecked(context, MenuItem::kInvullenAfsluiten));
}

void EnterFillInMode(EngineContext& context) {
  SetMenuChecked(context, MenuItem::kInvullen, false);
  SetFillIn(context, true);
  SetFillInItemsEnabled(context, true);
}

void LeaveFillInMode(EngineContext& context) {
  SetMenuChecked(context, MenuItem::kInvullen, true);
  SetFillIn(context, false);
  SetFillInItemsEnabled(context, false);
}

}  // namespace tablaris
