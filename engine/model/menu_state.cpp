#include "engine/model/menu_state.h"

#include "engine/commands/engine_context.h"

namespace tablaris {
bool IsMenuChecked(const Tableau& tableau, const MenuState& menus, MenuItem item) {
  return item == MenuItem::kBreuken ? tableau.blnBreuken == kTrue : menus.Checked(item);
}

bool IsMenuChecked(const EngineContext& context, MenuItem item) {
  return IsMenuChecked(context.tableau, context.control.menus, item);
}

bool IsMenuEnabled(const EngineContext& context, MenuItem item) {
  return context.control.menus.Enabled(item);
}

void SetMenuChecked(EngineContext& context, MenuItem item, bool checked) {
  if (item == MenuItem::kBreuken) {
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
