#pragma once

#include <optional>

#include "face/keys.h"
#include "numbers/bool16.h"
#include "view/colour.h"
#include "view/face_font.h"
#include "view/geometry.h"
#include "view/grid_layout.h"

namespace tablaris {

// Where the control's own parts stand, in twips of the control, beside its grid
// (view/grid_layout.h): its size, the header strip with its menu buttons, the hidden focus
// boxes, the footer, and where each menu pops up.

inline constexpr TwipsBox kControlBox{0, 0, 9000, 4440};
inline constexpr NamedBox kFooter{"lblFooter", {30, 4140, 8955, 255}};

// FrameHead, partly above the control's top edge. Its children are designed in the control's
// twips too; a face places them in the strip with Within(kHeaderStrip.box.TopLeft()).
inline constexpr NamedBox kHeaderStrip{"FrameHead", {0, -90, 8985, 435}};
inline constexpr NamedBox kVersionLabel{"lblMatrixID", {6165, 75, 2640, 195}};
inline constexpr TextAlignment kVersionAlignment = TextAlignment::kRight;

// The strip's colour while the control is active, and while it is not.
inline constexpr Colour kHeaderActive{0, 192, 192};
inline constexpr Colour kHeaderInactive{192, 192, 192};
// True: the active colour; False: the inactive one; any other value leaves the colour shown.
std::optional<Colour> HeaderColour(Bool16 blnActief);

struct MenuButtonDesign {
  const char* name;
  const char* caption;  // its mnemonic is the Alt key of face/keys.h
  TwipsBox box;
};
const MenuButtonDesign& DesignOf(MenuButton button);

// Where a button's menu pops up: on a click, and by its Alt key (a little right of the
// button's left edge).
TwipsPosition PopUpOnClick(MenuButton button);
TwipsPosition PopUpOnAltKey(MenuButton button);

// The hidden boxes behind the header strip that hold the focus when no cell has it, and the
// catchers of Tab and Shift+Tab.
inline constexpr NamedBox kTxtFocus{"txtFocus", {2550, 60, 375, 225}};
inline constexpr NamedBox kTxtShiftTab{"txtShiftTab", {5670, 30, 285, 285}};
inline constexpr NamedBox kTxtTab{"txtTab", {6090, 30, 300, 285}};

}  // namespace tablaris
