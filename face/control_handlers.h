#pragma once

#include <functional>

#include "engine/commands/engine_context.h"
#include "face/keys.h"

namespace tablaris {

// A menu button's click. It takes the focus before its menu opens, so a cell being edited is
// left and validated first; a cell that refused its entry keeps the focus
// (buttonHasFocus false), and the click does nothing more. Otherwise the focus goes to
// txtFocus and the menu pops up (at its button's place, which the layout says); "&Help" lets the
// pending events run first and puts the focus back in txtFocus after its menu.
using MenuPopUp = std::function<void(MenuButton button)>;
void MenuButtonClicked(Face& face, MenuButton button, bool buttonHasFocus, const MenuPopUp& popUp);

// mnu_About_Click: the About window between two moves of the focus to txtFocus, the pending
// events run first.
void AboutClicked(Face& face);

// A move of a scroll bar's thumb. Until the first range setting of the first show
// (blnScrollen) a move is no scroll; afterwards it sets the first column or row shown and
// redraws every control. While the thumb is dragged the pending events run, so the grid
// follows it. False when the move was no scroll.
enum class ScrollBar { kHorizontal, kVertical };
bool ScrollBarMoved(EngineContext& context, ScrollBar bar, int value, bool thumbDragged);

}  // namespace tablaris
