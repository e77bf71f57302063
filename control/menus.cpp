#include "control/menus.h"

#include <QAction>
#include <QMenu>

#include "view/face_style.h"

namespace tablaris {

namespace {

enum class Entry { kCommand, kCheckable, kSeparator, kSubmenu, kEndSubmenu };

struct ItemDesign {
  Entry entry;
  const char* name;
  const char* caption;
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
      {Entry::kCommand, "mnu_Nieuw_Simplex", "De &Standaard Simplex-methode"},
      {Entry::kCommand, "mnu_Nieuw_Big_M", "De '&Big-M'-methode"},
      {Entry::kEndSubmenu, "", ""},
      {Entry::kSeparator, "separator5", "-"},
      {Entry::kCommand, "mnu_Openen", "&Openen"},
      {Entry::kCommand, "mnu_Tableau_Opslaan_Als", "Opslaan &als ..."},
      {Entry::kSeparator, "Separator6", "-"},
      {Entry::kCheckable, "mnu_Tableau_Invullen", "&Invullen"},
      {Entry::kCheckable, "mnu_Tableau_Invullen_Afsluiten", "Invullen a&fsluiten"}}},
    {MenuButton::kBewerken,
     "mnu_Bewerken",
     "Be&werken",
     {{Entry::kCommand, "mnu_Pivot_element", "&Pivot-element opvragen"},
      {Entry::kCommand, "mnu_Basisoplossing", "&Basisoplossing opvragen"},
      {Entry::kSeparator, "separator4", "-"},
      {Entry::kCommand, "mnu_Kolommen_Normeren", "Kolommen &Normeren"},
      {Entry::kCommand, "mnu_Kolommen_vegen", "Kolom &Vegen met een rij"},
      {Entry::kSeparator, "separator3(2)", "-"},
      {Entry::kCommand, "mnu_Automatisch_vegen", "&Automatisch vegen (stap voor stap)"},
      {Entry::kCommand, "mnu_optimaliseren", "&Optimaliseren"},
      {Entry::kSeparator, "separator7(2)", "-"},
      {Entry::kCommand, "mnu_Reset", "&Reset"}}},
    {MenuButton::kOpties,
     "mnu_Opties",
     "&Opties",
     {{Entry::kCheckable, "mnu_Breuken", "&Breuken"},
      {Entry::kCheckable, "mnu_Grafiek", "&Grafisch"}}},
    {MenuButton::kHelp, "mnu_Help", "&Help", {{Entry::kCommand, "mnu_About", "&Info"}}},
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

}  // namespace

ControlMenus::ControlMenus(QWidget& owner) {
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
