/*
 * Keeps the header's four menus as one constant table and answers lookups in it by name or by
 * state. Each menu is a flat list, in which a submenu's items stand between a kSubmenu and a
 * kEndSubmenu entry. What changes while the program runs is not in the table: ShownOf asks the
 * context for an item's check mark and whether it is enabled.
 */
#include "face/menu_design.h"

#include "engine/commands/commands.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/menu_marks.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/tableau_file.h"

namespace tablaris {

const std::vector<MenuDesign>& ControlMenuDesign() {
  using E = MenuEntry;
  // Built on the first call and never changed after it, so the pointers and references the finders
  // return stay valid for the rest of the run. An item that can be checked or disabled needs its
  // MenuItem here, since ShownOf looks no further without one.
  static const std::vector<MenuDesign> menus = {
      {"mnu_Bestand",
       "&Bestand",
       {{E::kSubmenu, "mnu_Nieuw", "&Nieuw"},
        {E::kCommand, "mnu_Nieuw_Simplex", "De &Standaard Simplex-methode",
         mnu_Nieuw_Simplex_Click},
        {E::kCommand, "mnu_Nieuw_Big_M", "De '&Big-M'-methode", mnu_Nieuw_Big_M_Click},
        {E::kEndSubmenu, "", ""},
        {E::kSeparator, "separator5", "-"},
        {E::kCommand, "mnu_Openen", "&Openen", mnu_Openen_Click},
        {E::kCommand, "mnu_Tableau_Opslaan_Als", "Opslaan &als ...", mnu_Tableau_Opslaan_Als_Click},
        {E::kSeparator, "Separator6", "-"},
        {E::kCheckable, "mnu_Tableau_Invullen", "&Invullen", mnu_Tableau_Invullen_Click,
         MenuItem::kInvullen},
        {E::kCheckable, "mnu_Tableau_Invullen_Afsluiten", "Invullen a&fsluiten",
         mnu_Tableau_Invullen_Afsluiten_Click, MenuItem::kInvullenAfsluiten}}},
      {"mnu_Bewerken",
       "Be&werken",
       {{E::kCommand, "mnu_Pivot_element", "&Pivot-element opvragen", mnu_Pivot_element_Click},
        {E::kCommand, "mnu_Basisoplossing", "&Basisoplossing opvragen", mnu_Basisoplossing_Click},
        {E::kSeparator, "separator4", "-"},
        {E::kCommand, "mnu_Kolommen_Normeren", "Kolommen &Normeren", mnu_Kolommen_Normeren_Click},
        {E::kCommand, "mnu_Kolommen_vegen", "Kolom &Vegen met een rij", mnu_Kolommen_vegen_Click},
        {E::kSeparator, "separator3(2)", "-"},
        {E::kCommand, "mnu_Automatisch_vegen", "&Automatisch vegen (stap voor stap)",
         mnu_Automatisch_vegen_Click},
        {E::kCommand, "mnu_optimaliseren", "&Optimaliseren", mnu_optimaliseren_Click},
        {E::kSeparator, "separator7(2)", "-"},
        {E::kCommand, "mnu_Reset", "&Reset", mnu_Reset_Click}}},
      {"mnu_Opties",
       "&Opties",
       {{E::kCheckable, "mnu_Breuken", "&Breuken", mnu_Breuken_Click, MenuItem::kBreuken},
        {E::kCheckable, "mnu_Grafiek", "&Grafisch", FaceHandler::kGrafiek, MenuItem::kGrafiek}}},
      {"mnu_Help", "&Help", {{E::kCommand, "mnu_About", "&Info", FaceHandler::kAbout}}},
  };
  return menus;
}

const MenuItemDesign* FindMenuItem(const std::string& name) {
  for (const MenuDesign& menu : ControlMenuDesign()) {
    for (const MenuItemDesign& item : menu.items) {
      // Closing entries have an empty name; without this test a search for an empty name would
      // return one instead of null. Separators can be found by their names, and case counts.
      if (item.entry != MenuEntry::kEndSubmenu && name == item.name) return &item;
    }
  }
  return nullptr;
}

const MenuItemDesign& MenuItemOf(MenuItem state) {
  for (const MenuDesign& menu : ControlMenuDesign()) {
    for (const MenuItemDesign& item : menu.items) {
      // An item without a state equals no MenuItem, so plain commands and separators are passed
      // over.
      if (item.state == state) return item;
    }
  }
  // Every state is an item of the design; the tests hold it to that.
  return ControlMenuDesign().front().items.front();
}

// Gives the character after the first single ampersand, in its own case: "&Bestand" gives B,
// "Be&werken" gives w. A caption without one gives 0.
char Mnemonic(const std::string& caption) {
  // Stopping one short keeps caption[i + 1] in range, and adding to i rather than subtracting from
  // size() keeps an empty caption from wrapping around.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    // Steps over the second ampersand of a pair, which stands for a literal one. Without it "A&&B"
    // would give B instead of 0.
    ++i;
  }
  return 0;
}

MenuItemShown ShownOf(const EngineContext& context, const MenuItemDesign& item) {
  // An item without a state takes the default values of MenuItemShown, whatever the context holds.
  if (!item.state) return {};
  return {IsMenuChecked(context, *item.state), IsMenuEnabled(context, *item.state)};
}

}  // namespace tablaris
