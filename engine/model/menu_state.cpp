/*
 * Picks where a check mark comes from: the tableau's blnBreuken or the control's own menus.
 */
#include "engine/model/menu_state.h"

#include "engine/model/tableau.h"

namespace tablaris {
bool IsMenuChecked(const Tableau& tableau, const MenuState& menus, MenuItem item) {
  return IsModelMark(item) ? tableau.blnBreuken == kTrue : menus.Checked(item);
}

}  // namespace tablaris
