/*
 * Works out from the stored counts what each row and column of the tableau is, and hands out its
 * cells. The counts cut rows and columns into consecutive blocks, which the classifiers walk to
 * place a position. The slack, surplus and artificial counts are stored as well, so a change of
 * the constraint counts reaches the columns only through RecomputeDerivedCounts.
 */
#include "engine/model/tableau.h"

#include <algorithm>

namespace tablaris {

ProblemCounts Tableau::Counts() const {
  // The order follows the fields of ProblemCounts; all are 16-bit, so two swapped here would still
  // compile.
  return {NrBeslisVar, NrKleinerGelijkVglen, NrGroterGelijkVglen, NrGelijkVglen, BigM};
}

void Tableau::SetCounts(const ProblemCounts& counts) {
  NrBeslisVar = counts.NrBeslisVar;
  NrKleinerGelijkVglen = counts.NrKleinerGelijkVglen;
  NrGroterGelijkVglen = counts.NrGroterGelijkVglen;
  NrGelijkVglen = counts.NrGelijkVglen;
  BigM = counts.BigM;
}

bool Tableau::FitsBounds() const {
  const std::int16_t counts[] = {NrBeslisVar,     NrKleinerGelijkVglen, NrGroterGelijkVglen,
                                 NrGelijkVglen,   NrSlackVar,           NrSurplusVar,
                                 NrKunstmatigeVar};
  for (std::int16_t count : counts) {
    // Each count is tested by itself because a sum can hide a negative one: -1 and 3 add up to 2.
    if (count < 0) return false;
  }
  return NrVglen() <= kMaxRows && NrKolommen() <= kMaxColumns;
}

ColumnClass Tableau::ClassifyColumn(int column) const {
  int first = 1;
  const struct {
    ColumnKind kind;
    int count;
  } blocks[] = {
      {ColumnKind::kDecision, NrBeslisVar},
      {ColumnKind::kSlack, NrSlackVar},
      {ColumnKind::kSurplus, NrSurplusVar},
      {ColumnKind::kArtificialGreater, std::min(NrSurplusVar, NrKunstmatigeVar)},
      {ColumnKind::kArtificialEqual, std::max(NrKunstmatigeVar - NrSurplusVar, 0)},
  };
  // first is the column where the block starts. With 2 decision, 1 slack, 1 surplus and 2
  // artificial variables the blocks start at 1, 3, 4, 5 and 6, so column 3 keeps number 3 and
  // column 6 gets 6 - 6 + 1 = 1.
  for (const auto& block : blocks) {
    if (column >= first && column < first + block.count) {
      const bool xNamed = block.kind == ColumnKind::kDecision || block.kind == ColumnKind::kSlack;
      return {block.kind, xNamed ? column : column - first + 1};
    }
    first += block.count;
  }
  return {};
}

const char* VariableLetter(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::kDecision:
    case ColumnKind::kSlack:
      return "x ";
    case ColumnKind::kSurplus:
      return "s ";
    case ColumnKind::kArtificialGreater:
      return "q ";
    case ColumnKind::kArtificialEqual:
      return "r ";
    case ColumnKind::kNone:
      break;
  }
  return "";
}

RowKind Tableau::ClassifyRow(int row) const {
  if (row < 1) return RowKind::kNone;
  if (row <= NrKleinerGelijkVglen) return RowKind::kLessEqual;
  if (row <= NrKleinerGelijkVglen + NrGroterGelijkVglen) return RowKind::kGreaterEqual;
  if (row <= NrVglen()) return RowKind::kEqual;
  return RowKind::kNone;
}

DerivedCounts DerivedCountsOf(int kleinerGelijk, int groterGelijk, int gelijk) {
  return {kleinerGelijk, groterGelijk, groterGelijk + gelijk};
}

void Tableau::RecomputeDerivedCounts() {
  const DerivedCounts derived =
      DerivedCountsOf(NrKleinerGelijkVglen, NrGroterGelijkVglen, NrGelijkVglen);
  NrSlackVar = static_cast<std::int16_t>(derived.slack);
  NrSurplusVar = static_cast<std::int16_t>(derived.surplus);
  NrKunstmatigeVar = static_cast<std::int16_t>(derived.artificial);
}

CellElement ElementAt(Tableau& t, int row, int column) {
  // Tested first, since the row 0 branch below would otherwise return the unused index 0 of the F
  // row.
  if (row == 0 && column == 0) return {t.strFRL, t.strBeginFRL, t.dblFRL, t.dblBeginFRL};
  if (row == 0) {
    return {t.strRij_F[column], t.strBeginRij_F[column], t.dblRij_F[column],
            t.dblBeginRij_F[column]};
  }
  if (column == 0) return {t.strRL[row], t.strBeginRL[row], t.dblRL[row], t.dblBeginRL[row]};
  return {t.strTableau[row][column], t.strBeginTableau[row][column], t.dblTableau[row][column],
          t.dblBeginTableau[row][column]};
}

Tableau& SharedTableau() {
  thread_local Tableau shared;
  return shared;
}

bool HasGraph(const Tableau& t) {
  return t.NrBeslisVar == kGraphDecisionVariables;
}

std::vector<BasicValue> BasicValuesOf(const Tableau& tableau, int rows) {
  std::vector<BasicValue> values;
  // The limit is the array, not the rows in use: rows = 12 gives 10 entries, a negative number
  // none.
  for (int i = 1; i <= std::clamp(rows, 0, kMaxRows); ++i)
    values.push_back({tableau.intBasis[i], tableau.strRL[i]});
  return values;
}

}  // namespace tablaris
