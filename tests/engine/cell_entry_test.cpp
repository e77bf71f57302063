// Which model element a visible cell stands for, and what an entry does to it.
#include "engine/commands/cell_entry.h"

#include <gtest/gtest.h>

#include "engine/model/problem_setup.h"

namespace tablaris {
namespace {

// Builds a problem with only <= rows. The derived counts must follow the two set by hand, because
// the number of columns depends on them: 8 decision variables and 10 rows give 18 columns.
Tableau Problem(int beslis, int rows) {
  Tableau t;
  t.NrBeslisVar = static_cast<std::int16_t>(beslis);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(rows);
  t.RecomputeDerivedCounts();
  EXPECT_TRUE(InitTableau(t));
  return t;
}

// The window is five columns wide, and a tableau index counts along its rows from 1. With the
// window at row 4, column 3, index 9 lies (9 - 1) / 5 = 1 row down and 3 columns on: row 5, column
// 6. Index 0 falls just before the window, so it is outside even though the model has that row or
// column.
TEST(ModelCellOf, CountsFromTheWindowAndKnowsTheTableausEdge) {
  Tableau t = Problem(8, 10);  // 18 columns
  t.intEersteKolom = 3;
  t.intEersteRij = 4;
  const struct {
    CellRef cell;
    int row, column;
    bool inside;
  } cases[] = {
      {{CellArray::kRijF, 1}, 0, 3, true},      {{CellArray::kRijF, 5}, 0, 7, true},
      {{CellArray::kTableau, 1}, 4, 3, true},   {{CellArray::kTableau, 9}, 5, 6, true},
      {{CellArray::kTableau, 35}, 10, 7, true}, {{CellArray::kRL, 7}, 10, 0, true},
      {{CellArray::kRL, 0}, 3, 0, false},       {{CellArray::kTableau, 0}, 4, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(CellArrayName(c.cell.array)) + std::to_string(c.cell.index));
    const ModelCell m = ModelCellOf(t, c.cell);
    EXPECT_EQ(m.row, c.row);
    EXPECT_EQ(m.column, c.column);
    EXPECT_EQ(m.inside, c.inside);
  }
  // Cell 7 would be row 5 + 6 = 11 of 10; further down, cell 5 would be column 15 + 4 = 19 of 18.
  t.intEersteRij = 5;  // a window past the last row
  EXPECT_FALSE(ModelCellOf(t, {CellArray::kRL, 7}).inside);
  t.intEersteKolom = 15;
  EXPECT_FALSE(ModelCellOf(t, {CellArray::kRijF, 5}).inside);
}

TEST(ValidateCellEntry, StoresRestoresRefusesAndLeavesOutsideAlone) {
  Tableau t = Problem(2, 2);
  std::int16_t esc = 0;
  const CellRef rl2{CellArray::kRL, 2};
  EXPECT_EQ(ValidateCellEntry(t, rl2, " 0", esc), EntryOutcome::kUnchanged);
  EXPECT_EQ(ValidateCellEntry(t, rl2, "3*2", esc), EntryOutcome::kStored);
  EXPECT_EQ(t.strRL[2], "3*2");
  EXPECT_EQ(t.strBeginRL[2], "3*2");
  EXPECT_DOUBLE_EQ(t.dblRL[2], 6);
  EXPECT_DOUBLE_EQ(t.dblBeginRL[2], 6);

  esc = kEscapeKey;
  EXPECT_EQ(ValidateCellEntry(t, rl2, "3*2", esc), EntryOutcome::kUnchanged);
  EXPECT_EQ(esc, kEscapeKey);  // nothing to undo: the mark stays
  EXPECT_EQ(ValidateCellEntry(t, rl2, "oops", esc), EntryOutcome::kRestored);
  EXPECT_EQ(esc, 0);
  EXPECT_EQ(StoredText(t, rl2), "3*2");

  // The restore above cleared the Escape mark, so the same text is now refused instead of undone.
  EXPECT_EQ(ValidateCellEntry(t, rl2, "oops", esc), EntryOutcome::kRefused);
  EXPECT_EQ(t.strRL[2], "3*2");
  const Tableau before = t;
  // With two rows and four columns, right-hand side 3 and tableau cell 5 have no place in the
  // model.
  EXPECT_EQ(ValidateCellEntry(t, {CellArray::kRL, 3}, "5", esc), EntryOutcome::kUnchanged);
  EXPECT_EQ(ValidateCellEntry(t, {CellArray::kTableau, 5}, "5", esc), EntryOutcome::kUnchanged);
  EXPECT_EQ(t.strBeginTableau, before.strBeginTableau);
  EXPECT_EQ(StoredText(t, {CellArray::kTableau, 5}), "");
}

}  // namespace
}  // namespace tablaris
