/*
 * Links a cell on screen to its element in the tableau and decides what happens to text typed
 * there. ModelCellOf converts the scrolled position to a row and column, which both StoredText and
 * ValidateCellEntry check before touching the tableau.
 */
#include "engine/cell_entry.h"

#include "engine/common_steps.h"
#include "numbers/expression_evaluator.h"

namespace tablaris {

namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

const char* CellArrayName(CellArray array) {
  switch (array) {
    case CellArray::kRijF:
      return "txtRij_F";
    case CellArray::kTableau:
      return "txtTableau";
    case CellArray::kRL:
      return "txtRL";
  }
  return "";
}

ModelCell ModelCellOf(const Tableau& t, CellRef cell) {
  // Cell indexes start at 1; an index of 0 gives k = -1 and is reported as outside.
  const int k = cell.index - 1;
  ModelCell m;
  switch (cell.array) {
    case CellArray::kRijF:
      m.column = t.intEersteKolom + k;
      break;
    case CellArray::kTableau:
      // Cells are numbered row by row: index kVisibleColumns + 1 is the first cell of the second
      // visible row.
      m.row = t.intEersteRij + k / kVisibleColumns;
      m.column = t.intEersteKolom + k % kVisibleColumns;
      break;
    case CellArray::kRL:
      m.row = t.intEersteRij + k;
      break;
  }
  const bool rowInside = cell.array == CellArray::kRijF || (m.row >= 1 && m.row <= t.UsedRows());
  const bool columnInside =
      cell.array == CellArray::kRL || (m.column >= 1 && m.column <= t.UsedColumns());
  m.inside = k >= 0 && rowInside && columnInside;
  return m;
}

std::string StoredText(const Tableau& tableau, CellRef cell) {
  const ModelCell m = ModelCellOf(tableau, cell);
  if (!m.inside) return {};
  if (m.row == 0) return tableau.strRij_F[m.column];
  if (m.column == 0) return tableau.strRL[m.row];
  return tableau.strTableau[m.row][m.column];
}

EntryOutcome ValidateCellEntry(Tableau& tableau, CellRef cell, const std::string& typed,
                               std::int16_t& intLaatsteToets) {
  const ModelCell m = ModelCellOf(tableau, cell);
  if (!m.inside) return EntryOutcome::kUnchanged;
  CellElement element = ElementAt(tableau, m.row, m.column);
  if (typed == element.text.str()) return EntryOutcome::kUnchanged;
  if (intLaatsteToets == kEscapeKey) {
    // Clearing the key makes Escape count once, so the next changed entry is evaluated again.
    intLaatsteToets = 0;
    return EntryOutcome::kRestored;
  }
  double value = 0;
  // Nothing has been written yet, so a refused entry leaves the element as it was.
  if (IsBlank(typed) || !EvaluateText(typed, value)) return EntryOutcome::kRefused;
  element.text = typed;
  element.value = value;
  // The begin pair takes the same text and value, keeping it in step with the typed entry.
  element.beginText = typed;
  element.beginValue = value;
  return EntryOutcome::kStored;
}

}  // namespace tablaris
