#pragma once

#include <string>

#include "engine/commands/cell_entry.h"
#include "engine/commands/engine_context.h"
#include "face/keys.h"

namespace tablaris {

// The focus moves a move through the cells asks of the face.
class CellFocus {
 public:
  virtual ~CellFocus() = default;
  // The lost-focus handling of the cell; false when its entry was refused (the refusal mark
  // is then cleared).
  virtual bool ValidateLeaving(CellRef cell) = 0;
  // Focus to txtFocus first, then to the cell, so the cell left runs its lost-focus handling.
  virtual void GoTo(CellRef cell) = 0;
  // Focus straight to the cell.
  virtual void FocusCell(CellRef cell) = 0;
};

// Moves the focus through the cells that matter for entering a problem, in reading order,
// scrolling the window where the focus would leave it. Sets intKeyCode to 0 for every key it
// handles; Ctrl+Left and Ctrl+Right become Shift+Tab and Tab.
void NavigateCells(EngineContext& context, CellFocus& focus, const std::string& strNaam,
                   int intIndex, int& intKeyCode, int& intShift);

}  // namespace tablaris
