// What the grid shows of a model, decided without a widget: kinds and their looks, the
// window, locks, the pivot mark and a basis the tableau does not hold.
#include "view/grid_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/model/problem_setup.h"
#include "tests/support/colour_printer.h"

namespace tablaris {

namespace {

// The expected colours are written out as numbers, so a colour changed in the view fails here. The
// three tints belong to decision cells and follow the kind of the constraint row; the four after
// them follow the kind of the column. kRed marks the pivot.
constexpr Colour kGrey{224, 224, 224};
constexpr Colour kLessEqualTint{242, 243, 255};
constexpr Colour kGreaterEqualTint{233, 251, 230};
constexpr Colour kEqualTint{253, 237, 236};
constexpr Colour kSlackBlue{218, 220, 254};
constexpr Colour kSurplusGreen{192, 255, 192};
constexpr Colour kArtificialGreen{128, 255, 128};
constexpr Colour kArtificialRed{255, 192, 192};
constexpr Colour kRed{255, 0, 0};

// A new problem of these counts, as setup builds it: the slack and artificial columns basic.
Tableau Problem(int decision, int lessEqual, int greaterEqual = 0, int equal = 0) {
  Tableau t;
  t.NrBeslisVar = static_cast<std::int16_t>(decision);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(lessEqual);
  t.NrGroterGelijkVglen = static_cast<std::int16_t>(greaterEqual);
  t.NrGelijkVglen = static_cast<std::int16_t>(equal);
  // The derived counts depend on the four set above, so this comes after them and before
  // InitTableau. A >= row brings two columns, a surplus and an artificial one, so the columns
  // number decision + lessEqual + 2 * greaterEqual + equal.
  t.RecomputeDerivedCounts();
  EXPECT_TRUE(InitTableau(t));
  return t;
}

// x1 x2 | slack x3 | surplus s1 | artificial q1 of the >= row | artificial r1 of the = row;
// rows <=, >=, =.
Tableau EveryKind() {
  return Problem(2, 1, 1, 1);
}

// The window that shows model column c as its last column where the grid is full.
GridPicture PictureWithColumn(const Tableau& t, int c) {
  // For column 6 the window starts at 6 - 5 + 1 = 2 and shows 2 to 6; for column 3 the maximum
  // holds the start at 1.
  return PictureGrid(t, kFalse, std::max(1, c - kVisibleColumns + 1), 1);
}

int VisibleColumn(const GridPicture& p, int c) {
  // Counts from the window the picture settled on, not the one asked for, so the result stays
  // right when PictureGrid moves the window. Column 6 in a window from 2 is visible column 5.
  return c - p.window.firstColumn + 1;
}

// A decision column takes its cell tint from the kind of row, so such columns appear here with
// rows 1, 2 and 3; the other kinds carry one colour through header, cell and F row. Boxes are
// indexed by visible column, the model by its own: for column 6, row 1, box 5 must show
// strTableau[1][6].
TEST(GridPictureKinds, EveryColumnTakesTheLookAndNameOfItsKind) {
  const struct {
    int column;
    const char* name;
    Colour header;
    const char* headerTip;
    int row;  // a row whose coefficient cell shows the kind's cell look
    Colour cell;
    const char* cellTip;
    Colour f;
    const char* fTip;
  } cases[] = {
      {1, "x  1", kGrey, " Beslissingsvariabele ", 1, kLessEqualTint,
       " Beslissingsvariabele bij <= restricties ", kWindowBackground,
       " Beslissingsvariabele bij doelfunctie F"},
      {2, "x  2", kGrey, " Beslissingsvariabele ", 2, kGreaterEqualTint,
       " Beslissingsvariabele bij >= restricties ", kWindowBackground,
       " Beslissingsvariabele bij doelfunctie F"},
      {1, "x  1", kGrey, " Beslissingsvariabele ", 3, kEqualTint,
       " Beslissingsvariabele bij = restricties ", kWindowBackground,
       " Beslissingsvariabele bij doelfunctie F"},
      {3, "x  3", kSlackBlue, " Spelingsvariabele bij <= restricties ", 2, kSlackBlue,
       " Spelingsvariabele bij <= restricties ", kSlackBlue,
       " Spelingsvariabele bij doelfunctie F"},
      {4, "s  1", kSurplusGreen, " Surplusvariabele bij >= restricties ", 1, kSurplusGreen,
       " Surplusvariabele bij >= restricties ", kSurplusGreen,
       " Surplusvariabele bij doelfunctie F"},
      {5, "q  1", kArtificialGreen, " Kunstmatige variabele bij >= restricties ", 3,
       kArtificialGreen, " Kunstmatige variabele bij >= restricties ", kArtificialGreen,
       " Kunstmatige variabele bij doelfunctie F"},
      // The header's tooltip of this kind alone has no trailing blank.
      {6, "r  1", kArtificialRed, " Kunstmatige variabele bij = restricties", 1, kArtificialRed,
       " Kunstmatige variabele bij = restricties ", kArtificialRed,
       " Kunstmatige variabele bij doelfunctie F"},
  };
  const Tableau t = EveryKind();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
    const GridPicture p = PictureWithColumn(t, c.column);
    const int j = VisibleColumn(p, c.column);
    EXPECT_EQ(p.lblKolom[j].caption, c.name);
    EXPECT_EQ(p.lblKolom[j].background, c.header);
    EXPECT_EQ(p.lblKolom[j].tooltip, c.headerTip);
    EXPECT_EQ(p.lblKLM[j].caption, " " + std::to_string(c.column));
    EXPECT_EQ(p.lblKLM[j].background, c.header);
    const CellPicture& cell = p.txtTableau[CoefficientIndex(c.row, j)];
    EXPECT_EQ(cell.background, c.cell);
    EXPECT_EQ(cell.tooltip, c.cellTip);
    EXPECT_EQ(cell.text, t.strTableau[c.row][c.column].str());
    EXPECT_EQ(p.txtRij_F[j].background, c.f);
    EXPECT_EQ(p.txtRij_F[j].tooltip, c.fTip);
    EXPECT_EQ(p.txtRij_F[j].text, t.strRij_F[c.column].str());
  }
}

// The first three cases are the basis that setup gives; the last two put a decision and a surplus
// column there. Only intBasis changes, without a pivot, as the look follows the kind of the column
// it names. A decision variable has the window background here, though its column header is grey.
TEST(GridPictureKinds, BasisLabelAndRightHandSideTakeTheLookOfTheBasicVariable) {
  const struct {
    int row;
    int basis;
    const char* name;
    Colour colour;
    const char* tip;
  } cases[] = {
      {1, 3, "x  3", kSlackBlue, " Spelingsvariabele bij <= restricties "},
      {2, 5, "q  1", kArtificialGreen, " Kunstmatige variabele bij >= restricties "},
      {3, 6, "r  1", kArtificialRed, " Kunstmatige variabele bij = restricties"},
      {1, 2, "x  2", kWindowBackground, " Beslissingsvariabele "},
      {2, 4, "s  1", kSurplusGreen, " Surplusvariabele bij >= restricties "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = EveryKind();
    t.intBasis[c.row] = static_cast<std::int16_t>(c.basis);
    const GridPicture p = PictureGrid(t, kFalse, 1, 1);
    EXPECT_EQ(p.lblBasis[c.row].caption, c.name);
    EXPECT_EQ(p.lblBasis[c.row].background, c.colour);
    EXPECT_EQ(p.lblBasis[c.row].tooltip, c.tip);
    EXPECT_EQ(p.txtRL[c.row].background, c.colour);
  }
}

// A file can name a basis column the tableau does not have: the label and the colour of the
// right-hand side stay as the widgets had them, the rest of the row is drawn.
TEST(GridPictureKinds, BasisOutsideTheTableauLeavesTheLabelAsItWas) {
  // With 4 columns, 5 is the first number past the end, while 0 and -3 lie before the first
  // column.
  for (int basis : {0, 5, -3, 31}) {
    SCOPED_TRACE(basis);
    Tableau t = Problem(2, 2);
    t.intBasis[2] = static_cast<std::int16_t>(basis);
    t.strRL[2] = " 8";
    const GridPicture p = PictureGrid(t, kFalse, 1, 1);
    const LabelPicture& label = p.lblBasis[2];
    EXPECT_TRUE(label.visible);
    // These three are optional: empty means that the widget keeps what it has, while visibility is
    // still given.
    EXPECT_FALSE(label.caption || label.background || label.tooltip);
    EXPECT_TRUE(p.txtRL[2].visible);
    EXPECT_EQ(p.txtRL[2].text, " 8");
    EXPECT_FALSE(p.txtRL[2].background);
    EXPECT_EQ(p.lblRij[2].caption, " 2  ");
    EXPECT_EQ(p.lblBasis[1].caption, "x  3");
  }
}

// The lock follows the model column, not the place on the screen: slack column 5 is locked both as
// visible column 5 of the first window and as visible column 2 of the window from 4. Right-hand
// sides open with fill-in mode alone.
TEST(GridPictureLocks, FillInModeOpensOnlyDecisionCellsAndRightHandSides) {
  // 8 columns, 4 rows; at window column 4 the first visible column is decision column 4 and
  // the others are slack columns.
  const Tableau t = Problem(4, 4);
  const struct {
    int firstColumn;
    int j;
    bool decision;
  } cases[] = {{1, 1, true}, {1, 4, true}, {1, 5, false}, {4, 1, true}, {4, 2, false}};
  for (const Bool16 fillIn : {kTrue, kFalse}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "fill-in " << fillIn << " window column " << c.firstColumn
                                      << " visible column " << c.j);
      const GridPicture p = PictureGrid(t, fillIn, c.firstColumn, 1);
      const bool open = fillIn == kTrue && c.decision;
      EXPECT_EQ(p.txtRij_F[c.j].locked, !open);
      for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(p.txtTableau[CoefficientIndex(i, c.j)].locked, !open) << "row " << i;
    }
    const GridPicture p = PictureGrid(t, fillIn, 1, 1);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(p.txtRL[i].locked, fillIn != kTrue) << "right-hand side " << i;
  }
}

TEST(GridPictureLocks, OnlyTrueOpensFillInMode) {
  // A 16-bit flag counts as set only when it is -1.
  const GridPicture p = PictureGrid(Problem(2, 2), Bool16{1}, 1, 1);
  // These are three boxes that kTrue would open, so a mere non-zero test of the flag would fail
  // here.
  EXPECT_TRUE(p.txtRij_F[1].locked);
  EXPECT_TRUE(p.txtTableau[1].locked);
  EXPECT_TRUE(p.txtRL[1].locked);
}

// The marked cell is (row - 1) * 5 + visible column: row 2, column 3 gives 5 + 3 = 8, and row 4,
// column 8 in the window from 4 gives 15 + 5 = 20. The column has to be checked against the window
// as well: column 3 in the window from 4 would be visible column 0, and the sum 5 would mark the
// last cell of row 1.
TEST(GridPicturePivot, MarkedRedOnlyInsideTheWindow) {
  const struct {
    const char* name;
    int firstColumn;
    int row, column;
    int cell;  // 0: none marked
  } cases[] = {
      {"inside at the window's start", 1, 2, 3, 8},
      {"scrolled out of the window", 4, 2, 3, 0},
      {"inside a scrolled window", 4, 2, 4, 6},
      {"last cell of the window", 4, 4, 8, 20},
      {"no pivot row", 1, 0, 3, 0},
      {"no pivot column", 1, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = Problem(4, 4);  // 8 columns, 4 rows
    t.intPivotRij = static_cast<std::int16_t>(c.row);
    t.intPivotKolom = static_cast<std::int16_t>(c.column);
    const GridPicture p = PictureGrid(t, kFalse, c.firstColumn, 1);
    EXPECT_EQ(p.pivotCell, c.cell);
    // Going through all cells makes a second red cell fail too, as well as a pivot tooltip on a
    // cell that is not the pivot.
    for (int k = 1; k <= kVisibleRows * kVisibleColumns; ++k) {
      const CellPicture& cell = p.txtTableau[k];
      const bool marked = k == c.cell;
      EXPECT_EQ(cell.background == kRed, marked) << "cell " << k;
      EXPECT_EQ(cell.tooltip == " Pivotelement ", marked) << "cell " << k;
    }
  }
}

// The start is held between 1 and count - size + 1, for columns and rows separately. With 8
// columns the last start is 8 - 5 + 1 = 4, so 9 becomes 4 and 0 becomes 1; with 10 rows it is 10 -
// 7 + 1 = 4. Where everything fits, the start is 1 whatever was asked, and that scroll bar stays
// hidden. A window lists its first and last column, then its first and last row.
TEST(GridPictureWindow, KeptInsideTheTableauWithTheBarsItNeeds) {
  const struct {
    const char* name;
    int decision, lessEqual;
    int firstColumn, firstRow;
    GridWindow window;
    bool hScroll, vScroll;
  } cases[] = {
      {"fits: the position is ignored", 2, 2, 3, 5, {1, 4, 1, 2}, false, false},
      {"wide: at its column", 4, 4, 4, 3, {4, 8, 1, 4}, true, false},
      {"wide: beyond the last window", 4, 4, 9, 1, {4, 8, 1, 4}, true, false},
      {"wide: before the first column", 4, 4, 0, 1, {1, 5, 1, 4}, true, false},
      {"wide and tall: at its row", 3, 10, 2, 4, {2, 6, 4, 10}, true, true},
      {"wide and tall: beyond the last row", 3, 10, 1, 9, {1, 5, 4, 10}, true, true},
      {"wide and tall: before the first row", 3, 10, 1, -2, {1, 5, 1, 7}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridPicture p =
        PictureGrid(Problem(c.decision, c.lessEqual), kFalse, c.firstColumn, c.firstRow);
    EXPECT_EQ(p.window.firstColumn, c.window.firstColumn);
    EXPECT_EQ(p.window.lastColumn, c.window.lastColumn);
    EXPECT_EQ(p.window.firstRow, c.window.firstRow);
    EXPECT_EQ(p.window.lastRow, c.window.lastRow);
    EXPECT_EQ(p.hScrollVisible, c.hScroll);
    EXPECT_EQ(p.vScrollVisible, c.vScroll);
    // The first labels carry model numbers, so they tell whether the contents moved along with the
    // window.
    EXPECT_EQ(p.lblKLM[1].caption, " " + std::to_string(c.window.firstColumn));
    EXPECT_EQ(p.lblRij[1].caption, " " + std::to_string(c.window.firstRow) + "  ");
  }
}

// A coefficient box needs both its row and its column: box 5 is in row 1 but would be column 5 of
// 4, and from box 11 on there is no row.
TEST(GridPictureWindow, ColumnsAndRowsBeyondASmallTableauAreHidden) {
  const GridPicture p = PictureGrid(Problem(2, 2), kFalse, 1, 1);  // 4 columns, 2 rows
  for (int j = 1; j <= kVisibleColumns; ++j) {
    SCOPED_TRACE(testing::Message() << "column " << j);
    const bool shown = j <= 4;
    EXPECT_EQ(p.lblKolom[j].visible, shown);
    EXPECT_EQ(p.lblKLM[j].visible, shown);
    EXPECT_EQ(p.txtRij_F[j].visible, shown);
  }
  for (int i = 1; i <= kVisibleRows; ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    const bool shown = i <= 2;
    EXPECT_EQ(p.lblRij[i].visible, shown);
    EXPECT_EQ(p.lblBasis[i].visible, shown);
    EXPECT_EQ(p.lblRij_F[i].visible, shown);
    EXPECT_EQ(p.txtRL[i].visible, shown);
    for (int j = 1; j <= kVisibleColumns; ++j)
      EXPECT_EQ(p.txtTableau[CoefficientIndex(i, j)].visible, shown && j <= 4) << "column " << j;
  }
}

// Counts a script can set give a tableau of an F row only: its columns are still drawn.
TEST(GridPictureWindow, AnFRowWithoutConstraintRowsIsStillShown) {
  // InitTableau is not called, so the F text is put in by hand. With three columns F-row box 4 is
  // hidden; box 2 is open because fill-in mode is on and its column is a decision column.
  Tableau t;
  t.NrBeslisVar = 3;
  t.NrKleinerGelijkVglen = 0;
  t.RecomputeDerivedCounts();
  t.strRij_F[2] = "-4";
  const GridPicture p = PictureGrid(t, kTrue, 1, 1);
  EXPECT_TRUE(p.txtRij_F[2].visible);
  EXPECT_EQ(p.txtRij_F[2].text, "-4");
  EXPECT_FALSE(p.txtRij_F[2].locked);
  EXPECT_EQ(p.lblKLM[3].caption, " 3");
  EXPECT_FALSE(p.txtRij_F[4].visible);
  for (int k = 1; k <= kVisibleRows * kVisibleColumns; ++k)
    EXPECT_FALSE(p.txtTableau[k].visible) << k;
}

// The objective value is passed on as text, with its leading blank, and the counter takes the same
// suffix after 1 and 12.
TEST(GridPictureCaptions, CounterAndObjectiveFollowTheModel) {
  const struct {
    int tableauNr;
    const char* frl;
    const char* counter;
  } cases[] = {{1, " 0", "1-e Simplex-tableau"}, {12, " 7.5", "12-e Simplex-tableau"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    Tableau t = Problem(2, 2);
    t.intTableauNr = static_cast<std::int16_t>(c.tableauNr);
    t.strFRL = c.frl;
    const GridPicture p = PictureGrid(t, kFalse, 1, 1);
    EXPECT_EQ(p.lblNRTableau.caption, c.counter);
    EXPECT_EQ(p.lblFRL.caption, c.frl);
    EXPECT_EQ(p.lblFRL.tooltip, " Waarde van de doelfunctie F ");
  }
}

// Where the window shows each model element: the text box whose model cell reads it back, the
// boxes the picture shows and no other, for counts at their bounds and windows scrolled.
bool Shown(const GridPicture& p, CellRef cell) {
  // kTableau leaves the switch and is answered by the last line, so each of the three arrays has
  // its return. The index is used unchecked and must lie within its array.
  switch (cell.array) {
    case CellArray::kRijF:
      return p.txtRij_F[cell.index].visible;
    case CellArray::kRL:
      return p.txtRL[cell.index].visible;
    case CellArray::kTableau:
      break;
  }
  return p.txtTableau[cell.index].visible;
}

// Without constraint rows, as a script can set the counts: the F row alone.
Tableau ProblemOrFRow(int decision, int lessEqual, int greaterEqual) {
  if (lessEqual + greaterEqual > 0) return Problem(decision, lessEqual, greaterEqual);
  Tableau t;
  t.NrBeslisVar = static_cast<std::int16_t>(decision);
  t.NrKleinerGelijkVglen = 0;
  t.RecomputeDerivedCounts();
  return t;
}

// Goes from model element to box and back: CellShowing names the box, and ModelCellOf must return
// the same row and column. Row 0 is the F row and column 0 the right-hand side; where they meet
// there is no text box. The largest case has 10 + 2 * 10 = 30 columns, so its last window starts
// at 30 - 5 + 1 = 26.
TEST(GridLayoutWindow, EveryElementOfTheWindowHasTheBoxThatReadsItBack) {
  const struct {
    const char* name;
    int decision, lessEqual, greaterEqual;
    int firstColumn, firstRow;
  } cases[] = {
      {"an F row only", 3, 0, 0, 1, 1},
      {"fits", 2, 2, 0, 1, 1},
      {"wide, scrolled", 4, 4, 0, 4, 1},
      {"wide and tall, scrolled down", 3, 10, 0, 2, 4},
      {"the largest, at its last window", 10, 0, 10, 26, 4},
      {"the largest, at its first window", 10, 0, 10, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = ProblemOrFRow(c.decision, c.lessEqual, c.greaterEqual);
    const GridPicture p = PictureGrid(t, kFalse, c.firstColumn, c.firstRow);
    // ModelCellOf is given no window, only the tableau, so the start the picture settled on is
    // stored there first. With another start the boxes would read back other elements.
    t.intEersteKolom = static_cast<std::int16_t>(p.window.firstColumn);
    t.intEersteRij = static_cast<std::int16_t>(p.window.firstRow);
    int reached = 0;
    // Runs one past the used rows and columns, so that elements beyond the tableau are asked for
    // too and must get no box.
    for (int r = 0; r <= t.UsedRows() + 1; ++r) {
      for (int col = 0; col <= t.UsedColumns() + 1; ++col) {
        SCOPED_TRACE(testing::Message() << "row " << r << ", column " << col);
        const bool rowShown = r == 0 || (r >= p.window.firstRow && r <= p.window.lastRow);
        const bool columnShown =
            col == 0 || (col >= p.window.firstColumn && col <= p.window.lastColumn);
        const std::optional<CellRef> cell = CellShowing(p.window, r, col);
        ASSERT_EQ(cell.has_value(), rowShown && columnShown && (r != 0 || col != 0));
        if (!cell) continue;
        ++reached;
        const ModelCell back = ModelCellOf(t, *cell);
        EXPECT_TRUE(back.inside);
        EXPECT_EQ(back.row, r);
        EXPECT_EQ(back.column, col);
        EXPECT_TRUE(Shown(p, *cell));
        EXPECT_TRUE(CellPlace(*cell).has_value());
      }
    }
    // Each box reads back one element, so two elements cannot share a box, and equal counts mean
    // that no box is shown without an element. In the case that fits, 4 F-row cells, 2 right-hand
    // sides and 2 * 4 coefficients make 14.
    int shown = 0;
    for (int j = 1; j <= kVisibleColumns; ++j)
      shown += p.txtRij_F[j].visible;
    for (int i = 1; i <= kVisibleRows; ++i)
      shown += p.txtRL[i].visible;
    for (int k = 1; k <= kVisibleRows * kVisibleColumns; ++k)
      shown += p.txtTableau[k].visible;
    EXPECT_EQ(reached, shown);
  }
}

// The tooltip is made from the number in dblRL: 0.5 becomes " .5", with a leading blank and no
// zero before the point. Being locked is not enough, since box 3 lies below a tableau of 2 rows.
// For the other arrays the answer is nullopt, which leaves their tooltips alone.
TEST(GridPictureTooltips, ARightHandSideShowsItsFullValueOnlyWhenLockedInsideTheTableau) {
  Tableau t = Problem(2, 2);  // 4 columns, 2 rows
  t.dblRL[2] = 0.5;
  t.intEersteRij = 1;
  const struct {
    const char* name;
    CellRef cell;
    bool locked;
    std::optional<std::string> tooltip;
  } cases[] = {
      {"locked, inside", {CellArray::kRL, 2}, true, " .5"},
      {"open for filling in", {CellArray::kRL, 2}, false, ""},
      {"below the tableau", {CellArray::kRL, 3}, true, ""},
      {"a coefficient keeps its own", {CellArray::kTableau, 1}, true, std::nullopt},
      {"an F-row cell keeps its own", {CellArray::kRijF, 1}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TooltipOnMouseMove(t, c.cell, c.locked), c.tooltip);
  }
}

}  // namespace
}  // namespace tablaris
