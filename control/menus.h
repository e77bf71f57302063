#pragma once

#include <QString>
#include <array>
#include <iterator>
#include <vector>

#include "engine/commands/face.h"
#include "numbers/exported.h"
#include "view/header_strip.h"

class QAction;
class QMenu;

namespace tablaris {

class Varoctrl;

// The four pop-up menus of the header's buttons, made from the menu design (face/menu_design.h).
// They are never shown as a bar; every item is an action named as its menu control, so that
// tests and scripts find it by name, bound to its handler where it is made, and showing the
// control's menu state (engine/model/menu_state.h), which it never keeps itself.
class TABLARIS_EXPORT ControlMenus {
 public:
  explicit ControlMenus(Varoctrl& control);
  ~ControlMenus();
  ControlMenus(const ControlMenus&) = delete;
  ControlMenus& operator=(const ControlMenus&) = delete;

  QMenu& Menu(MenuButton button) const { return *menus_[static_cast<std::size_t>(button)]; }
  // The item of that name, or nullptr.
  QAction* Item(const QString& name) const;
  QAction& Item(MenuItem item) const;
  // Every item that runs a command, submenus and separators left out.
  const std::vector<QAction*>& Commands() const { return commands_; }

 private:
  std::array<QMenu*, std::size(kMenuButtons)> menus_{};
  std::vector<QAction*> commands_;
};

}  // namespace tablaris
