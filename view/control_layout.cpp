/*
 * Holds the menu buttons' design and pop-up places in tables indexed by MenuButton's value, so
 * both must follow that enum's order, and picks the header's colour.
 */
#include "view/control_layout.h"

namespace tablaris {

namespace {

constexpr int kMenuButtonTop = 45;
constexpr int kMenuButtonWidth = 1095;
constexpr int kMenuButtonHeight = 255;
constexpr int kPopUpTop = 285;
constexpr int kPopUpRightOfButton = 60;

constexpr TwipsBox MenuButtonBox(int left) {
  return {left, kMenuButtonTop, kMenuButtonWidth, kMenuButtonHeight};
}

// Left to right, in the order of MenuButton.
constexpr MenuButtonDesign kButtons[] = {{"cmd_Bestand", "&Bestand", MenuButtonBox(45)},
                                         {"cmd_Bewerken", "Be&werken", MenuButtonBox(1140)},
                                         {"cmd_Opties", "&Opties", MenuButtonBox(2235)},
                                         {"cmd_Help", "&Help", MenuButtonBox(3330)}};
// The first two equal the Alt key's places, 45 + 60 = 105 and 1140 + 60 = 1200; the last two stand
// further right, 2530 against 2235 + 60 = 2295, so they can't be derived from the boxes.
constexpr int kPopUpLeftOnClick[] = {105, 1200, 2530, 3645};

}  // namespace

std::optional<Colour> HeaderColour(Bool16 blnActief) {
  if (blnActief == kTrue) return kHeaderActive;
  if (blnActief == kFalse) return kHeaderInactive;
  return std::nullopt;
}

// There is no range check: the button's value must index an entry of kButtons.
const MenuButtonDesign& DesignOf(MenuButton button) {
  return kButtons[static_cast<int>(button)];
}

TwipsPosition PopUpOnClick(MenuButton button) {
  return {kPopUpLeftOnClick[static_cast<int>(button)], kPopUpTop};
}

TwipsPosition PopUpOnAltKey(MenuButton button) {
  return {DesignOf(button).box.left + kPopUpRightOfButton, kPopUpTop};
}

}  // namespace tablaris
