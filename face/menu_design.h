#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/commands/engine_context.h"
#include "engine/model/menu_state.h"

namespace tablaris {

enum class MenuEntry { kCommand, kCheckable, kSeparator, kSubmenu, kEndSubmenu };

// The handlers a face has of its own, beside the engine's commands.
enum class FaceHandler {
  kNone,
  kGrafiek,  // mnu_Grafiek_Click: shows or hides the graph
  kAbout,    // mnu_About_Click: the About window
};

// What an item runs: an engine command, or a handler of the face's own.
struct MenuHandler {
  constexpr MenuHandler() = default;
  constexpr MenuHandler(void (*command)(EngineContext&)) : engine(command) {}  // NOLINT
  constexpr MenuHandler(FaceHandler handler) : face(handler) {}                // NOLINT
  void (*engine)(EngineContext&) = nullptr;
  FaceHandler face = FaceHandler::kNone;
};

// One element of a menu, named as its menu control. A submenu's items follow it up to its
// kEndSubmenu. An item whose marks the menu state holds names them in state.
struct MenuItemDesign {
  MenuEntry entry;
  const char* name;
  const char* caption;
  MenuHandler handler = {};
  std::optional<MenuItem> state = {};
};

// One of the four pop-up menus. They are never shown as a bar, only popped up.
struct MenuDesign {
  const char* name;
  const char* caption;
  std::vector<MenuItemDesign> items;
};

// The four menus in the order of the header's buttons: "&Bestand", "Be&werken", "&Opties",
// "&Help".
const std::vector<MenuDesign>& ControlMenuDesign();

// The element of that name in any menu, or nullptr.
const MenuItemDesign* FindMenuItem(const std::string& name);
// The element whose marks are that state's.
const MenuItemDesign& MenuItemOf(MenuItem item);

// The letter after the "&" of a caption, the key that runs it within its open menu; none: 0.
// "&&" is an ampersand, not a mnemonic. No item has a shortcut key.
char Mnemonic(const std::string& caption);

// What a face shows on an item: the menu state's marks, or enabled and unchecked for an item
// the state does not hold.
struct MenuItemShown {
  bool checked = false;
  bool enabled = true;
  bool operator==(const MenuItemShown& o) const {
    return checked == o.checked && enabled == o.enabled;
  }
  bool operator!=(const MenuItemShown& o) const { return !(*this == o); }
};
MenuItemShown ShownOf(const EngineContext& context, const MenuItemDesign& item);

}  // namespace tablaris
