/*
 * Turns what is typed into a visible cell into a change of the model. The cell's array and index
 * are first mapped through the window position to a model row and column. CheckEntry then decides
 * the outcome without writing to the tableau, and Store writes an accepted entry. The overload
 * that takes a context puts a history step around that write, while the one that takes a tableau
 * only stores.
 */
#include "engine/commands/cell_entry.h"

#include "engine/commands/common_steps.h"
#include "engine/commands/undo_steps.h"
#include "engine/history/step_texts.h"
#include "numbers/expression_evaluator.h"

namespace tablaris {

namespace {

// An empty text counts as blank too, but only spaces are skipped: a tab makes the text not blank.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// The text the model holds for a cell inside the tableau.
const CellText& TextAt(const Tableau& tableau, const ModelCell& m) {
  // Row 0 stands for the F row and column 0 for the right-hand sides. The caller must have checked
  // that the cell is inside, as the indices are used unchecked.
  if (m.row == 0) return tableau.strRij_F[m.column];
  if (m.column == 0) return tableau.strRL[m.row];
  return tableau.strTableau[m.row][m.column];
}

// The outcome of a validation before anything is stored, with the value an entry to store has.
struct CheckedEntry {
  EntryOutcome outcome = EntryOutcome::kUnchanged;
  ModelCell cell;
  double value = 0;
};

CheckedEntry CheckEntry(const Tableau& tableau, CellRef ref, const std::string& typed,
                        std::int16_t& intLaatsteToets) {
  CheckedEntry checked;
  checked.cell = ModelCellOf(tableau, ref);
  // This test comes before the Esc test, so an unchanged text leaves the Esc mark standing. The
  // comparison also writes out a decimal text that was still pending.
  if (!checked.cell.inside || typed == TextAt(tableau, checked.cell)) return checked;
  if (intLaatsteToets == kEscapeKey) {
    intLaatsteToets = 0;
    checked.outcome = EntryOutcome::kRestored;
    return checked;
  }
  // The value counts only when the outcome is kStored.
  const bool valid = !IsBlank(typed) && EvaluateText(typed, checked.value);
  checked.outcome = valid ? EntryOutcome::kStored : EntryOutcome::kRefused;
  return checked;
}

void Store(Tableau& tableau, const CheckedEntry& checked, const std::string& typed) {
  CellElement element = ElementAt(tableau, checked.cell.row, checked.cell.column);
  element.text = typed;
  element.value = checked.value;
  element.beginText = typed;
  element.beginValue = checked.value;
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

// With the window at row 1 and column 1, index 8 of the coefficients gives k = 7, so row 1 + 7 / 5
// = 2 and column 1 + 7 % 5 = 3.
ModelCell ModelCellOf(const Tableau& t, CellRef cell) {
  const int k = cell.index - 1;
  ModelCell m;
  switch (cell.array) {
    case CellArray::kRijF:
      m.column = t.intEersteKolom + k;
      break;
    case CellArray::kTableau:
      m.row = t.intEersteRij + k / kVisibleColumns;
      m.column = t.intEersteKolom + k % kVisibleColumns;
      break;
    case CellArray::kRL:
      m.row = t.intEersteRij + k;
      break;
  }
  const bool rowInside = cell.array == CellArray::kRijF || t.HasRow(m.row);
  const bool columnInside = cell.array == CellArray::kRL || t.HasColumn(m.column);
  // Index 0 gives k = -1, which in a scrolled window could still land on an existing column, so k
  // is tested by itself.
  m.inside = k >= 0 && rowInside && columnInside;
  return m;
}

std::string StoredText(const Tableau& tableau, CellRef cell) {
  const ModelCell m = ModelCellOf(tableau, cell);
  if (!m.inside) return {};
  return TextAt(tableau, m);
}

EntryOutcome ValidateCellEntry(Tableau& tableau, CellRef cell, const std::string& typed,
                               std::int16_t& intLaatsteToets) {
  const CheckedEntry checked = CheckEntry(tableau, cell, typed, intLaatsteToets);
  if (checked.outcome == EntryOutcome::kStored) Store(tableau, checked, typed);
  return checked.outcome;
}

// The snapshot is taken only for an entry that is stored: most validations find nothing to do.
EntryOutcome ValidateCellEntry(EngineContext& context, CellRef cell, const std::string& typed,
                               std::int16_t& intLaatsteToets) {
  const CheckedEntry checked = CheckEntry(context.tableau, cell, typed, intLaatsteToets);
  if (checked.outcome != EntryOutcome::kStored) return checked.outcome;
  // The recorder must exist before Store, so that its snapshot holds the old text and value.
  StepRecorder step(context);
  Store(context.tableau, checked, typed);
  step.Commit(StepKind::kCellEntry, CellEntryStepText(context.tableau, checked.cell, typed));
  return EntryOutcome::kStored;
}

}  // namespace tablaris
