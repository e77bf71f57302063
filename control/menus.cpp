#include "control/menus.h"

#include <QAction>
#include <QMenu>

#include "control/varoctrl.h"
#include "engine/commands/menu_marks.h"
#include "face/menu_design.h"
#include "view/face_style.h"

namespace tablaris {

namespace {

QMenu* NewMenu(QWidget& owner, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromUtf8(caption), &owner);
  menu->setObjectName(name);
  // A pop-up is a window of its own and takes no font from the control.
  menu->setFont(FaceFont());
  return menu;
}

void (Varoctrl::*OwnHandler(FaceHandler handler))() {
  switch (handler) {
    case FaceHandler::kGrafiek:
      return &Varoctrl::mnu_Grafiek_Click;
    case FaceHandler::kAbout:
      return &Varoctrl::mnu_About_Click;
    case FaceHandler::kNone:
      break;
  }
  return nullptr;
}

// The menu state owns the check marks, which the action only shows: Qt's own toggle on
// triggering is undone first.
void Bind(QAction& action, Varoctrl& control, MenuHandler handler) {
  void (Varoctrl::*own)() = OwnHandler(handler.face);
  QObject::connect(&action, &QAction::triggered, &control, [&action, &control, handler, own] {
    if (action.isCheckable()) action.setChecked(!action.isChecked());
    if (handler.engine) handler.engine(control.Context());
    if (own) (control.*own)();
  });
}

// A mark set on the action itself (by accessibility or a test, not by the handlers, which
// undo Qt's toggle) is the menu state's too, so the two never disagree.
void FollowMark(QAction& action, Varoctrl& control, MenuItem item) {
  QObject::connect(&action, &QAction::toggled, &control, [&control, item](bool on) {
    if (IsMenuChecked(control.Context(), item) != on) SetMenuChecked(control.Context(), item, on);
  });
}

}  // namespace

ControlMenus::ControlMenus(Varoctrl& control) {
  QWidget& owner = control;
  // The design's menus come in the order of the buttons.
  std::size_t button = 0;
  for (const MenuDesign& design : ControlMenuDesign()) {
    QMenu* top = NewMenu(owner, design.name, design.caption);
    menus_.at(button++) = top;
    QMenu* current = top;
    for (const MenuItemDesign& item : design.items) {
      switch (item.entry) {
        case MenuEntry::kSubmenu:
          current = NewMenu(owner, item.name, item.caption);
          current->menuAction()->setObjectName(item.name);
          top->addMenu(current);
          break;
        case MenuEntry::kEndSubmenu:
          current = top;
          break;
        case MenuEntry::kSeparator:
          current->addSeparator()->setObjectName(item.name);
          break;
        case MenuEntry::kCommand:
        case MenuEntry::kCheckable: {
          QAction* action = current->addAction(QString::fromUtf8(item.caption));
          action->setObjectName(item.name);
          action->setCheckable(item.entry == MenuEntry::kCheckable);
          const MenuItemShown shown = ShownOf(control.Context(), item);
          action->setChecked(shown.checked);
          action->setEnabled(shown.enabled);
          Bind(*action, control, item.handler);
          if (item.state) FollowMark(*action, control, *item.state);
          commands_.push_back(action);
          break;
        }
      }
    }
  }
}

ControlMenus::~ControlMenus() = default;

QAction* ControlMenus::Item(const QString& name) const {
  for (QAction* action : commands_) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

QAction& ControlMenus::Item(MenuItem item) const {
  return *Item(QString::fromUtf8(MenuItemOf(item).name));
}

}  // namespace tablaris
