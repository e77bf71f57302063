/*
 * Sets up a control's flags, view and menu ticks, and on each later show resets the view before
 * redrawing.
 */
#include "engine/control_lifecycle.h"

#include "engine/common_steps.h"
#include "engine/problem_setup.h"

namespace tablaris {
namespace {

void ResetView(EngineContext& context) {
  Tableau& t = context.tableau;
  t.intEersteKolom = 1;
  t.intEersteRij = 1;
  t.blnBreuken = kFalse;
  context.face.SetMenuChecked(MenuItem::kBreuken, false);
  t.RecomputeDerivedCounts();
}

}  // namespace

bool InitialiseControl(EngineContext& context) {
  ControlState& control = context.control;
  control.blnInvullen = kTrue;
  control.blnScrollen = kTrue;
  control.blnEersteKeer = kTrue;
  ResetView(context);
  // On failure the flags and view are already reset, but the three menu ticks below stay as they
  // were.
  if (!InitTableau(context.tableau)) return false;
  context.face.SetMenuChecked(MenuItem::kInvullen, true);
  context.face.SetMenuChecked(MenuItem::kInvullenAfsluiten, false);
  context.face.SetMenuChecked(MenuItem::kGrafiek, false);
  return true;
}

void ShowControl(EngineContext& context) {
  // The flag set at initialisation makes activation and focus happen once; the reset below runs at
  // every show, so scroll position and fraction display are lost.
  if (context.control.blnEersteKeer == kTrue) {
    context.face.ActivateOnFirstShow();
    context.face.FocusTxtFocus();
    context.control.blnEersteKeer = kFalse;
  }
  ResetView(context);
  Redraw(context);
  SetScrollRanges(context);
  ResetGraphItem(context);
}

}  // namespace tablaris
