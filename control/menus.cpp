#include "control/menus.h"

#include <QAction>
#include <QMenu>

#include "control/varoctrl.h"
#include "engine/commands.h"
#include "engine/fill_in_mode.h"
#include "engine/pivot_search.h"
#include "view/face_style.h"

namespace tablaris {

namespace {

enum class Entry { kCommand, kCheckable, kSeparator, kSubmenu, kEndSubmenu };

// What an item runs: an engine command, or a handler of the control's own.
struct Handler {
  constexpr Handler() = default;
  constexpr Handler(void (*command)(EngineContext&)) : engine(command) {}  // NOLINT
  constexpr Handler(void (Varoctrl::*handler)()) : face(handler) {}        // NOLINT
  void (*engine)(EngineContext&) = nullptr;
  void (Varoctrl::*face)() = nullptr;
};

struct ItemDesign {
  Entry entry;
  const char* name;
  const char* caption;
  Handler handler = {};
};

struct MenuDesign {
  MenuButton button;
  const char* name;
  const char* caption;
  std::vector<ItemDesign> items;
};

const MenuDesign kMenus[] = {
    {MenuButton::kBestand,
     "mnu_Bestand",
     "&Bestand",
     {{Entry::kSubmenu, "mnu_Nieuw", "&Nieuw"},
      {Entry::kCommand, "mnu_Nieuw_Simplex", "De &Standaard Simplex-methode",
       mnu_Nieuw_Simplex_Click},
      {Entry::kCommand, "mnu_Nieuw_Big_M", "De '&Big-M'-methode", mnu_Nieuw_Big_M_Click},
      {Entry::kEndSubmenu, "", ""},
      {Entry::kSeparator, "separator5", "-"},
      {Entry::kCommand, "mnu_Openen", "&Openen", mnu_Openen_Click},
      {Entry::kCommand, "mnu_Tableau_Opslaan_Als", "Opslaan &als ...",
       mnu_Tableau_Opslaan_Als_Click},
      {Entry::kSeparator, "Separator6", "-"},
      {Entry::kCheckable, "mnu_Tableau_Invullen", "&Invullen", mnu_Tableau_Invullen_Click},
      {Entry::kCheckable, "mnu_Tableau_Invullen_Afsluiten", "Invullen a&fsluiten",
       mnu_Tableau_Invullen_Afsluiten_Click}}},
    {MenuButton::kBewerken,
     "mnu_Bewerken",
     "Be&werken",
     {{Entry::kCommand, "mnu_Pivot_element", "&Pivot-element opvragen", mnu_Pivot_element_Click},
      {Entry::kCommand, "mnu_Basisoplossing", "&Basisoplossing opvragen", mnu_Basisoplossing_Click},
      {Entry::kSeparator, "separator4", "-"},
      {Entry::kCommand, "mnu_Kolommen_Normeren", "Kolommen &Normeren", mnu_Kolommen_Normeren_Click},
      {Entry::kCommand, "mnu_Kolommen_vegen", "Kolom &Vegen met een rij", mnu_Kolommen_vegen_Click},
      {Entry::kSeparator, "separator3(2)", "-"},
      {Entry::kCommand, "mnu_Automatisch_vegen", "&Automatisch vegen (stap voor stap)",
       mnu_Automatisch_vegen_Click},
      {Entry::kCommand, "mnu_optimaliseren", "&Optimaliseren", mnu_optimaliseren_Click},
      {Entry::kSeparator, "separator7(2)", "-"},
      {Entry::kCommand, "mnu_Reset", "&Reset", mnu_Reset_Click}}},
    {MenuButton::kOpties,
     "mnu_Opties",
     "&Opties",
     {{Entry::kCheckable, "mnu_Breuken", "&Breuken", mnu_Breuken_Click},
      {Entry::kCheckable, "mnu_Grafiek", "&Grafisch", &Varoctrl::mnu_Grafiek_Click}}},
    {MenuButton::kHelp,
     "mnu_Help",
     "&Help",
     {{Entry::kCommand, "mnu_About", "&Info", &Varoctrl::mnu_About_Click}}},
};

const char* ItemName(MenuItem item) {
  switch (item) {
    case MenuItem::kInvullen:
      return "mnu_Tableau_Invullen";
    case MenuItem::kInvullenAfsluiten:
      return "mnu_Tableau_Invullen_Afsluiten";
    case MenuItem::kBreuken:
      return "mnu_Breuken";
    case MenuItem::kGrafiek:
      break;
  }
  return "mnu_Grafiek";
}

QMenu* NewMenu(QWidget& owner, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromUtf8(caption), &owner);
  menu->setObjectName(name);
  // A pop-up is a window of its own and takes no font from the control.
  menu->setFont(FaceFont());
  return menu;
}

// The handlers own the check marks: Qt's own toggle on triggering is undone first.
void Bind(QAction& action, Varoctrl& control, Handler handler) {
  QObject::connect(&action, &QAction::triggered, &control, [&action, &control, handler] {
    if (action.isCheckable()) action.setChecked(!action.isChecked());
    if (handler.engine) handler.engine(control.Context());
    if (handler.face) (control.*handler.face)();
  });
}

}  // namespace

ControlMenus::ControlMenus(Varoctrl& control) {
  QWidget& owner = control;
  for (const MenuDesign& design : kMenus) {
    QMenu* top = NewMenu(owner, design.name, design.caption);
    menus_[static_cast<std::size_t>(design.button)] = top;
    QMenu* current = top;
    for (const ItemDesign& item : design.items) {
      switch (item.entry) {
        case Entry::kSubmenu:
          current = NewMenu(owner, item.name, item.caption);
          current->menuAction()->setObjectName(item.name);
          top->addMenu(current);
          break;
        case Entry::kEndSubmenu:
          current = top;
          break;
        case Entry::kSeparator:
          current->addSeparator()->setObjectName(item.name);
          break;
        case Entry::kCommand:
        case Entry::kCheckable: {
          QAction* action = current->addAction(QString::fromUtf8(item.caption));
          action->setObjectName(item.name);
          action->setCheckable(item.entry == Entry::kCheckable);
          Bind(*action, control, item.handler);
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
  return *Item(QString::fromUtf8(ItemName(item)));
}

}  // namespace tablaris
