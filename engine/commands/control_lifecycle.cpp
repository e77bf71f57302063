/*
 * Takes a control through its start, show and end. Initialising resets the flags and the view and
 * builds the starting tableau, while showing resets the view again and brings the screen in line.
 * The history is optional and is touched only at start and end.
 */
#include "engine/commands/control_lifecycle.h"

#include "engine/commands/common_steps.h"
#include "engine/commands/menu_marks.h"
#include "engine/history/history.h"
#include "engine/model/problem_setup.h"

namespace tablaris {
namespace {

void ResetView(EngineContext& context) {
  Tableau& t = context.tableau;
  t.intEersteKolom = 1;
  t.intEersteRij = 1;
  SetMenuChecked(context, MenuItem::kBreuken, false);
  t.RecomputeDerivedCounts();
}

}  // namespace

bool InitialiseControl(EngineContext& context) {
  ControlState& control = context.control;
  control.blnInvullen = kTrue;
  control.blnScrollen = kTrue;
  control.blnEersteKeer = kTrue;
  ResetView(context);
  // On false the flags and the view have already been reset, but the menu marks below are left as
  // they were.
  if (!InitTableau(context.tableau)) return false;
  SetMenuChecked(context, MenuItem::kInvullen, true);
  SetMenuChecked(context, MenuItem::kInvullenAfsluiten, false);
  SetMenuChecked(context, MenuItem::kGrafiek, false);
  return true;
}

bool StartControl(EngineContext& context) {
  const bool initialised = InitialiseControl(context);
  // The history restarts even when the initialisation failed.
  if (context.history) context.history->Restart();
  return initialised;
}

void EndControl(EngineContext& context) {
  if (context.history) context.history->Forget(context);
}

void ShowControl(EngineContext& context) {
  if (context.control.blnEersteKeer == kTrue) {
    context.face.ActivateOnFirstShow();
    context.face.FocusTxtFocus();
    context.control.blnEersteKeer = kFalse;
  }
  // The reset comes first because the redraw and the scroll bars read the window position.
  ResetView(context);
  Redraw(context);
  SetScrollRanges(context);
  ResetGraphItem(context);
}

}  // namespace tablaris
