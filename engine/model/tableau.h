#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/cell_text.h"
#include "numbers/bool16.h"
#include "numbers/exported.h"

namespace tablaris {

// Array bounds of the model. Index 0 is never used, so a tableau has at most 10 constraint
// rows and 30 variable columns.
constexpr int kMaxRows = 10;
constexpr int kMaxColumns = 30;

using RowTexts = std::array<CellText, kMaxRows + 1>;
using RowValues = std::array<double, kMaxRows + 1>;
using ColumnTexts = CellTextRow<kMaxColumns + 1>;
using ColumnValues = std::array<double, kMaxColumns + 1>;
using MatrixTexts = std::array<ColumnTexts, kMaxRows + 1>;
using MatrixValues = std::array<ColumnValues, kMaxRows + 1>;
using BasisColumns = std::array<std::int16_t, kMaxRows + 1>;

enum class ColumnKind {
  kNone,  // outside 1..NrKolommen
  kDecision,
  kSlack,
  kSurplus,
  kArtificialGreater,  // artificial variable of a >= row
  kArtificialEqual,    // artificial variable of an = row
};

// Whether a variable of this kind is artificial, of a >= or of an = row.
constexpr bool IsArtificial(ColumnKind kind) {
  return kind == ColumnKind::kArtificialGreater || kind == ColumnKind::kArtificialEqual;
}

// The constraint type of a row, by the row order <=, >=, =.
enum class RowKind {
  kNone,  // outside 1..NrVglen
  kLessEqual,
  kGreaterEqual,
  kEqual,
};

// A column's kind and its number in the naming scheme: the column number for decision and
// slack variables ("x 3"), the number within its kind for the others ("s 1", "q 2", "r 1").
struct ColumnClass {
  ColumnKind kind = ColumnKind::kNone;
  int number = 0;
};

// The letter of a variable's name with the blank after it ("x ", "s ", "q ", "r "); "" for
// kNone.
TABLARIS_EXPORT const char* VariableLetter(ColumnKind kind);

// The variables that follow from the constraint counts: a slack variable for each <= row, a
// surplus variable for each >= row and an artificial variable for each >= and each = row.
struct DerivedCounts {
  int slack = 0;
  int surplus = 0;
  int artificial = 0;
};
DerivedCounts DerivedCountsOf(int kleinerGelijk, int groterGelijk, int gelijk);

// The counts that set a problem up, M among them: what a page's parameters and a script's
// count properties give.
struct ProblemCounts {
  std::int16_t NrBeslisVar{};
  std::int16_t NrKleinerGelijkVglen{};
  std::int16_t NrGroterGelijkVglen{};
  std::int16_t NrGelijkVglen{};
  std::int16_t BigM{};
};

inline bool operator==(const ProblemCounts& a, const ProblemCounts& b) {
  return a.NrBeslisVar == b.NrBeslisVar && a.NrKleinerGelijkVglen == b.NrKleinerGelijkVglen &&
         a.NrGroterGelijkVglen == b.NrGroterGelijkVglen && a.NrGelijkVglen == b.NrGelijkVglen &&
         a.BigM == b.BigM;
}

// The one simplex tableau of the thread, with its initial copy and the state that travels
// with it. Every cell has a text (what is shown) and a value (what is computed with); the
// engine reads only the values. Rows and columns count from 1.
struct TABLARIS_EXPORT Tableau {
  // Counts; the start values are those of library start.
  std::int16_t NrBeslisVar = 2;
  std::int16_t NrKleinerGelijkVglen = 2;
  std::int16_t NrGroterGelijkVglen = 0;
  std::int16_t NrGelijkVglen = 0;
  std::int16_t NrSlackVar = 2;
  std::int16_t NrSurplusVar = 0;
  std::int16_t NrKunstmatigeVar = 0;
  std::int16_t BigM = 100;

  // Counts a script has set, held for the set-up that takes them (script_counts.h). The counts
  // above stay those of the tableau below meanwhile, for everything that reads them.
  std::optional<ProblemCounts> scriptCounts;

  // Current copy.
  ColumnTexts strRij_F{};
  ColumnValues dblRij_F{};
  MatrixTexts strTableau{};
  MatrixValues dblTableau{};
  RowTexts strRL{};
  RowValues dblRL{};
  CellText strFRL;
  double dblFRL = 0;
  BasisColumns intBasis{};

  // Initial copy, as set up, typed or read.
  ColumnTexts strBeginRij_F{};
  ColumnValues dblBeginRij_F{};
  MatrixTexts strBeginTableau{};
  MatrixValues dblBeginTableau{};
  RowTexts strBeginRL{};
  RowValues dblBeginRL{};
  CellText strBeginFRL;
  double dblBeginFRL = 0;
  BasisColumns intBeginBasis{};

  // State.
  std::int16_t intTableauNr = 1;
  std::int16_t intPivotKolom = 0;
  std::int16_t intPivotRij = 0;
  std::int16_t intNormeerKolom = 0;
  Bool16 blnUitvoeren = kFalse;
  Bool16 blnBreuken = kFalse;
  std::int16_t intMeldingNr = 0;
  std::string strMelding;
  std::string strFoutmelding;
  std::int16_t intEersteKolom = 1;
  std::int16_t intEersteRij = 1;

  // Constraint rows and variable columns, from the counts.
  int NrVglen() const { return NrKleinerGelijkVglen + NrGroterGelijkVglen + NrGelijkVglen; }
  int NrKolommen() const { return NrBeslisVar + NrSlackVar + NrSurplusVar + NrKunstmatigeVar; }

  ProblemCounts Counts() const;
  void SetCounts(const ProblemCounts& counts);

  // Whether the counts describe a tableau within the array bounds (no negative count).
  bool FitsBounds() const;
  // NrVglen and NrKolommen limited to the bounds: what every loop over the arrays runs to,
  // so counts set from outside can never take it past them.
  int UsedRows() const { return std::clamp(NrVglen(), 0, kMaxRows); }
  int UsedColumns() const { return std::clamp(NrKolommen(), 0, kMaxColumns); }
  // Whether a row or column number names one of the tableau: what a basis, a pivot or a
  // dialog's choice names may lie outside, and the cells there hold what an earlier problem
  // left.
  bool HasRow(int row) const { return row >= 1 && row <= UsedRows(); }
  bool HasColumn(int column) const { return column >= 1 && column <= UsedColumns(); }

  // The column's kind by the blocks that make up NrKolommen, in tableau order: decision,
  // slack, surplus, then the artificial columns, the first NrSurplusVar of them those of the
  // >= rows. Counts set apart from each other (a file, a script) never make two classifiers
  // disagree, since there is only this one. kNone outside the blocks.
  ColumnClass ClassifyColumn(int column) const;
  RowKind ClassifyRow(int row) const;

  // NrSlackVar, NrSurplusVar and NrKunstmatigeVar from the constraint counts, by
  // DerivedCountsOf.
  void RecomputeDerivedCounts();
};

// One cell of the model, its current and its initial copy. Row 0 is the F row and column 0
// the right-hand side, so row 0 with column 0 is the value of the objective function.
struct CellElement {
  CellText& text;
  CellText& beginText;
  double& value;
  double& beginValue;
};

// The caller keeps row and column inside the tableau.
CellElement ElementAt(Tableau& t, int row, int column);

// Where a cell of the model lies: row 0 stands for the F row, column 0 for the right-hand side.
// Whether it lies inside the tableau is told apart.
struct ModelCell {
  int row = 0;
  int column = 0;
  bool inside = false;
};

// Values of intMeldingNr.
constexpr std::int16_t kMeldingTekst = 0;  // strMelding
constexpr std::int16_t kMeldingInvoerfout = 1;
constexpr std::int16_t kMeldingOptimaal = 3;
constexpr std::int16_t kMeldingModelfout = 4;

// The grid's window over the tableau, from intEersteRij and intEersteKolom: 5 variable columns
// and 7 rows. A scroll bar's maximum is the first position of the last full window.
constexpr int kVisibleColumns = 5;
constexpr int kVisibleRows = 7;

// The graph is drawn only for two decision variables.
constexpr int kGraphDecisionVariables = 2;
TABLARIS_EXPORT bool HasGraph(const Tableau& t);

// A basic variable and the text of its value.
struct BasicValue {
  int column = 0;
  std::string value;
};

// Rows 1 to rows of the basic solution as the tableau holds it now, without making it
// canonical first: each row's basic column and the text of its right-hand side.
std::vector<BasicValue> BasicValuesOf(const Tableau& tableau, int rows);

// The model shared by every control on the calling thread.
TABLARIS_EXPORT Tableau& SharedTableau();

}  // namespace tablaris
