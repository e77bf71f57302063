#include "view/grid_picture.h"

#include <algorithm>
#include <utility>

#include "numbers/general_number_text.h"
#include "view/kind_look.h"

namespace tablaris {

namespace {

LabelPicture Label(std::string caption, Colour background, std::string tooltip = {}) {
  return {true, std::move(caption), background, std::move(tooltip)};
}

// The window over the tableau, with the bars that move it. Only a tableau wider than the grid
// scrolls, and only then a taller one scrolls down too; the position is kept inside the
// tableau, so no array is ever read beyond it.
void PlaceWindow(const Tableau& t, int firstColumn, int firstRow, GridPicture& p) {
  const int n = t.UsedColumns();
  const int m = t.UsedRows();
  GridWindow& w = p.window;
  w = {1, std::min(n, kVisibleColumns), 1, std::min(m, kVisibleRows)};
  p.hScrollVisible = n > kVisibleColumns;
  p.vScrollVisible = n > kVisibleColumns && m > kVisibleRows;
  if (!p.hScrollVisible) return;
  w.firstColumn = std::clamp(firstColumn, 1, n - kVisibleColumns + 1);
  w.lastColumn = w.firstColumn + kVisibleColumns - 1;
  if (!p.vScrollVisible) return;
  w.firstRow = std::clamp(firstRow, 1, m - kVisibleRows + 1);
  w.lastRow = w.firstRow + kVisibleRows - 1;
}

// The basis label of row r names its basic variable in the look of its kind. A basis column
// outside the tableau (a file can hold one) leaves the label, and the colour of the row's
// right-hand side, as they were.
void PictureRow(const Tableau& t, Bool16 blnInvullen, int r, int i, GridPicture& p) {
  p.lblRij[i] = Label(BlankedNumber(r) + "  ", kGridGrey);
  p.lblRij_F[i] = Label(kFColumnOfRow, kGridGrey);
  LabelPicture& basis = p.lblBasis[i];
  basis.visible = true;
  CellPicture& rl = p.txtRL[i];
  const ColumnClass variable = t.ClassifyColumn(t.intBasis[r]);
  if (variable.kind != ColumnKind::kNone) {
    const ColumnLook& look = LookOf(variable.kind);
    basis = Label(VariableName(variable), look.colour, look.headerTooltip);
    rl.background = look.colour;
  }
  rl.visible = true;
  rl.text = t.strRL[r];
  rl.locked = blnInvullen != kTrue;
  // The tooltip of a right-hand side is its full value, which the mouse move writes.
}

// A decision column's cells take the colour of their row's constraint kind; the cells of the
// other kinds that of their column. Only decision cells open in fill-in mode.
CellPicture Coefficient(const Tableau& t, bool open, int r, int c) {
  CellPicture cell{true, t.strTableau[r][c], {}, {}, true};
  const ColumnKind kind = t.ClassifyColumn(c).kind;
  if (kind == ColumnKind::kDecision) {
    const RowLook& look = LookOf(t.ClassifyRow(r));
    cell.background = look.colour;
    cell.tooltip = look.tooltip;
    cell.locked = !open;
  } else {
    const ColumnLook& look = LookOf(kind);
    cell.background = look.colour;
    cell.tooltip = look.cellTooltip;
  }
  return cell;
}

void PictureColumn(const Tableau& t, bool open, int c, int j, GridPicture& p) {
  const ColumnClass column = t.ClassifyColumn(c);
  const ColumnLook& look = LookOf(column.kind);
  const bool decision = column.kind == ColumnKind::kDecision;
  const Colour headerColour = decision ? kGridGrey : look.colour;
  p.lblKolom[j] = Label(VariableName(column), headerColour, look.headerTooltip);
  p.lblKLM[j] = Label(BlankedNumber(c), headerColour);
  p.txtRij_F[j] = {true, t.strRij_F[c], look.colour, look.fRowTooltip, !(decision && open)};
  const GridWindow& w = p.window;
  for (int r = w.firstRow; r <= w.lastRow; ++r) {
    p.txtTableau[CoefficientIndex(r - w.firstRow + 1, j)] = Coefficient(t, open, r, c);
  }
}

void MarkPivot(const Tableau& t, GridPicture& p) {
  const GridWindow& w = p.window;
  const int r = t.intPivotRij;
  const int c = t.intPivotKolom;
  if (!w.Holds(r, c)) return;
  p.pivotCell = CellShowing(w, r, c)->index;
  CellPicture& cell = p.txtTableau[p.pivotCell];
  cell.background = kPivotRed;
  cell.tooltip = kPivotTooltip;
}

}  // namespace

GridPicture PictureGrid(const Tableau& t, Bool16 blnInvullen, int firstColumn, int firstRow) {
  GridPicture p;
  p.lblNRTableau = Label(WholeNumberText(t.intTableauNr) + kCounterSuffix, kCounterBackground);
  p.lblFRL = Label(t.strFRL, kObjectiveCyan, kFrlTooltip);
  PlaceWindow(t, firstColumn, firstRow, p);
  const GridWindow& w = p.window;
  for (int r = w.firstRow; r <= w.lastRow; ++r) {
    PictureRow(t, blnInvullen, r, r - w.firstRow + 1, p);
  }
  const bool open = blnInvullen == kTrue;
  for (int c = w.firstColumn; c <= w.lastColumn; ++c) {
    PictureColumn(t, open, c, c - w.firstColumn + 1, p);
  }
  MarkPivot(t, p);
  return p;
}

std::optional<std::string> TooltipOnMouseMove(const Tableau& t, CellRef cell, bool locked) {
  if (cell.array != CellArray::kRL) return std::nullopt;
  const ModelCell element = ModelCellOf(t, cell);
  if (!locked || !element.inside) return std::string();
  return GeneralNumberText(t.dblRL[element.row]);
}

}  // namespace tablaris
