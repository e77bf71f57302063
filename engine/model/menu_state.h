#pragma once

#include <array>
#include <cstddef>

#include "numbers/exported.h"

namespace tablaris {

struct Tableau;

// Menu items whose check mark or enabled state the engine sets.
enum class MenuItem {
  kInvullen,           // "&Invullen"
  kInvullenAfsluiten,  // "Invullen a&fsluiten"
  kBreuken,            // "&Breuken"
  kGrafiek,            // "&Grafisch"
};

constexpr std::size_t kMenuItems = static_cast<std::size_t>(MenuItem::kGrafiek) + 1;

// The check marks and enabling of one control's menu items, the one state every face shows.
// An item is enabled and unchecked until the engine says otherwise, as a menu item is.
// "&Breuken" keeps no mark here: it shows the model's blnBreuken, which the tableau file
// stores and the history's model copy restores.
struct MenuState {
  bool Checked(MenuItem item) const { return checked[Index(item)]; }
  bool Enabled(MenuItem item) const { return enabled[Index(item)]; }
  static std::size_t Index(MenuItem item) { return static_cast<std::size_t>(item); }

  std::array<bool, kMenuItems> checked{};
  std::array<bool, kMenuItems> enabled{true, true, true, true};
};

// Whether the item's mark is the shared model's ("&Breuken"), so that every control of the
// thread shows it, rather than one control's own.
constexpr bool IsModelMark(MenuItem item) {
  return item == MenuItem::kBreuken;
}

TABLARIS_EXPORT bool IsMenuChecked(const Tableau& tableau, const MenuState& menus, MenuItem item);

}  // namespace tablaris
