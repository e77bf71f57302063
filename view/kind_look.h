#pragma once

#include <string>

#include "engine/model/tableau.h"
#include "view/colour.h"

namespace tablaris {

// How the face shows a variable of each kind: its colour and the tooltips of its header, of
// its coefficient cells and of its F-row cell. A decision column has no colour of its own: its
// headers are grid grey and its cells take the colour of their row.
struct ColumnLook {
  Colour colour;
  const char* headerTooltip;  // column header and basis label
  const char* cellTooltip;    // coefficient cells
  const char* fRowTooltip;    // F-row cell
};

const ColumnLook& LookOf(ColumnKind kind);

// The colour and tooltip of the decision-variable cells of a row: the tint of its constraint
// kind.
struct RowLook {
  Colour colour;
  const char* tooltip;
};

const RowLook& LookOf(RowKind kind);

// The variable's name: its letter and the number with a blank before it ("x  3", "s  1").
std::string VariableName(ColumnClass variable);

// Grey of the grid's labels, and of the headers of decision columns.
inline constexpr Colour kGridGrey{224, 224, 224};
inline constexpr Colour kPivotRed{255, 0, 0};
inline constexpr char kPivotTooltip[] = " Pivotelement ";
inline constexpr char kFrlTooltip[] = " Waarde van de doelfunctie F ";
// The F column's header and the F row's basis label.
inline constexpr char kObjectiveTooltip[] = " Doelfunctie die geoptimaliseerd moet worden ";

}  // namespace tablaris
