#pragma once

#include <cstdint>
#include <string>

#include "engine/commands/engine_context.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The three arrays of cells of the grid.
enum class CellArray {
  kRijF,     // txtRij_F: the F row, 5 visible cells
  kTableau,  // txtTableau: the coefficients, 7 rows of 5
  kRL,       // txtRL: the right-hand sides, 7 visible cells
};

// "txtRij_F", "txtTableau" or "txtRL".
const char* CellArrayName(CellArray array);

// A visible cell: its array and its index there, counted from 1.
struct CellRef {
  CellArray array = CellArray::kRijF;
  int index = 0;
};

// The model element a visible cell shows at the window position.
TABLARIS_EXPORT ModelCell ModelCellOf(const Tableau& tableau, CellRef cell);

// The text the model holds for the cell's element; "" outside the tableau.
TABLARIS_EXPORT std::string StoredText(const Tableau& tableau, CellRef cell);

// Esc pressed in a cell leaves this mark in intLaatsteToets.
constexpr std::int16_t kEscapeKey = 27;

enum class EntryOutcome {
  kUnchanged,  // the typed text is the stored one: nothing to do
  kRestored,   // Esc: the cell must show the stored text again
  kStored,     // text and value written into both copies
  kRefused,    // empty or no value: the model is untouched
};

// Validates the text typed into a cell and stores it, as typed, with its value in the current
// and the initial copy. Consumes the Esc mark when it finds a changed text.
EntryOutcome ValidateCellEntry(Tableau& tableau, CellRef cell, const std::string& typed,
                               std::int16_t& intLaatsteToets);
// The same as the learner's step: a stored entry is recorded in the context's history.
EntryOutcome ValidateCellEntry(EngineContext& context, CellRef cell, const std::string& typed,
                               std::int16_t& intLaatsteToets);

}  // namespace tablaris
