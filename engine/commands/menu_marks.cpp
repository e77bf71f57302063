/*
 * Keeps each menu item's mark and enabled flag and passes every change on to the face at once. The
 * mark that IsModelMark picks out lives in the tableau as blnBreuken, so it travels with the model
 * in an undo snapshot.
 */
#include "engine/commands/menu_marks.h"

namespace tablaris {

bool IsMenuChecked(const EngineContext& context, MenuItem item) {
  return IsMenuChecked(context.tableau, context.control.menus, item);
}

bool IsMenuEnabled(const EngineContext& context, MenuItem item) {
  return context.control.menus.Enabled(item);
}

void SetMenuChecked(EngineContext& context, MenuItem item, bool checked) {
  if (IsModelMark(item)) {
    context.tableau.blnBreuken = checked ? kTrue : kFalse;
  } else {
    context.control.menus.checked[MenuState::Index(item)] = checked;
  }
  context.face.ShowMenuChecked(item, checked);
}

void SetMenuEnabled(EngineContext& context, MenuItem item, bool enabled) {
  context.control.menus.enabled[MenuState::Index(item)] = enabled;
  context.face.ShowMenuEnabled(item, enabled);
}

}  // namespace tablaris
