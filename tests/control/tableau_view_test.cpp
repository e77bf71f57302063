// The grid as the learner sees it: captions, colours, tooltips, hidden cells and locks.
#include "tests/control/control_fixture.h"
#include "view/face_style.h"

namespace tablaris {
namespace {

// A label paints its background with the palette's Window role and a line edit with Base, hence
// one overload for each.
QColor Background(const QLabel& label) {
  return label.palette().color(QPalette::Window);
}
QColor Background(const QLineEdit& box) {
  return box.palette().color(QPalette::Base);
}

// One colour per kind of variable, used for its header, its F cell and its basis label alike;
// kGrey is for the headers of decision variables.
const QColor kSlackBlue{218, 220, 254};
const QColor kSurplusGreen{192, 255, 192};
const QColor kArtificialGreen{128, 255, 128};
const QColor kArtificialRed{255, 192, 192};
const QColor kGrey{224, 224, 224};

using TableauViewTest = ControlTest;

TEST_F(TableauViewTest, StartProblemShowsFourColumnsTwoRowsAndNoBars) {
  const struct {
    int j;
    const char* name;
    QColor colour;
    const char* tooltip;
  } headers[] = {
      {1, "x  1", kGrey, " Beslissingsvariabele "},
      {2, "x  2", kGrey, " Beslissingsvariabele "},
      {3, "x  3", kSlackBlue, " Spelingsvariabele bij <= restricties "},
      {4, "x  4", kSlackBlue, " Spelingsvariabele bij <= restricties "},
  };
  for (const auto& h : headers) {
    SCOPED_TRACE(h.j);
    // Widgets are looked up by object name with a one-based index in brackets, here lblKolom(1) to
    // lblKolom(4).
    QLabel& header = label(QStringLiteral("lblKolom(%1)").arg(h.j).toLatin1());
    EXPECT_EQ(header.text(), h.name);
    EXPECT_EQ(Background(header), h.colour);
    EXPECT_EQ(header.toolTip(), h.tooltip);
    EXPECT_FALSE(header.isHidden());
    EXPECT_EQ(label(QStringLiteral("lblKLM(%1)").arg(h.j).toLatin1()).text(),
              QStringLiteral(" %1").arg(h.j));
  }
  // Widgets beyond the four columns still exist but are hidden. isHidden() tells what was set on
  // the widget itself, whether or not its window is on screen.
  EXPECT_TRUE(label("lblKolom(5)").isHidden());
  EXPECT_TRUE(label("lblKLM(5)").isHidden());
  EXPECT_TRUE(rijF(5).isHidden());
  // Cells are numbered row by row, five to a row, so row i and column j is cell (i - 1) * 5 + j.
  // Column 5 is therefore cells 5, 10 and so on up to 35.
  for (int i = 1; i <= 7; ++i)
    EXPECT_TRUE(cell((i - 1) * 5 + 5).isHidden()) << i;

  EXPECT_EQ(label("lblRij(1)").text(), " 1  ");
  EXPECT_EQ(label("lblRij(2)").text(), " 2  ");
  // The slack variables form the starting basis: row 1 has column 3 and row 2 has column 4.
  EXPECT_EQ(label("lblBasis(1)").text(), "x  3");
  EXPECT_EQ(label("lblBasis(2)").text(), "x  4");
  EXPECT_EQ(Background(label("lblBasis(1)")), kSlackBlue);
  for (int i = 3; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(label(QStringLiteral("lblRij(%1)").arg(i).toLatin1()).isHidden());
    EXPECT_TRUE(label(QStringLiteral("lblBasis(%1)").arg(i).toLatin1()).isHidden());
    EXPECT_TRUE(rl(i).isHidden());
    EXPECT_TRUE(cell((i - 1) * 5 + 1).isHidden());
  }
  EXPECT_TRUE(grid().HScroll().isHidden());
  EXPECT_TRUE(grid().VScroll().isHidden());

  EXPECT_EQ(label("lblNRTableau").text(), "1-e Simplex-tableau");
  EXPECT_EQ(label("lblFRL").text(), " 0");
  EXPECT_EQ(label("lblFRL").toolTip(), " Waarde van de doelfunctie F ");
  EXPECT_EQ(label("lblBasis(0)").toolTip(), " Doelfunctie die geoptimaliseerd moet worden ");
  EXPECT_EQ(rijF(1).toolTip(), " Beslissingsvariabele bij doelfunctie F");
  EXPECT_EQ(rijF(3).toolTip(), " Spelingsvariabele bij doelfunctie F");
  EXPECT_EQ(cell(1).toolTip(), " Beslissingsvariabele bij <= restricties ");
  EXPECT_EQ(Background(cell(1)), QColor(242, 243, 255));
  EXPECT_EQ(cell(3).toolTip(), " Spelingsvariabele bij <= restricties ");
  EXPECT_EQ(Background(cell(3)), kSlackBlue);
  EXPECT_EQ(cell(3).text(), " 1");
  // In the F row a decision variable keeps the window's own background, whereas its cells in the
  // rows below are tinted by the kind of row.
  EXPECT_EQ(Background(rijF(1)), WindowBackground());
  EXPECT_EQ(Background(rl(1)), kSlackBlue);
}

TEST_F(TableauViewTest, FillInModeOpensOnlyDecisionCellsAndRightHandSides) {
  auto open = [](const CellBox& box) { return !box.isReadOnly(); };
  // Cells 1 and 7 are decision cells, at row 1, column 1 and row 2, column 2. Cells 3 and 9 below
  // are slack cells, at row 1, column 3 and row 2, column 4, and stay locked even in fill-in mode.
  EXPECT_TRUE(open(rijF(1)) && open(rijF(2)) && open(cell(1)) && open(cell(7)));
  EXPECT_TRUE(open(rl(1)) && open(rl(2)));
  EXPECT_FALSE(open(rijF(3)) || open(rijF(4)) || open(cell(3)) || open(cell(9)));

  model().intPivotRij = 0;
  control().Context().control.blnInvullen = kFalse;
  // The locks are applied by the redraw, so changing the flag has no effect on the boxes until
  // this call.
  Redraw(control().Context());
  for (CellBox* box : {&rijF(1), &rijF(2), &cell(1), &cell(7), &rl(1), &rl(2)}) {
    EXPECT_FALSE(open(*box)) << box->objectName().toStdString();
  }
}

TEST_F(TableauViewTest, BigMColumnsAndRowsTakeTheirKindsLook) {
  // x1 x2 | slack 3 | surplus 4 | artificial q 1 (column 5) | artificial r 1 (column 6)
  NewProblem(2, 1, 1, 1);
  // Holds only the kinds that are visible at the start; the sixth column is checked after
  // scrolling. The tooltips are compared exactly, including their leading and trailing spaces.
  const struct {
    int j;
    const char* name;
    QColor colour;
    const char* header;
    const char* f;
  } columns[] = {
      {3, "x  3", kSlackBlue, " Spelingsvariabele bij <= restricties ",
       " Spelingsvariabele bij doelfunctie F"},
      {4, "s  1", kSurplusGreen, " Surplusvariabele bij >= restricties ",
       " Surplusvariabele bij doelfunctie F"},
      {5, "q  1", kArtificialGreen, " Kunstmatige variabele bij >= restricties ",
       " Kunstmatige variabele bij doelfunctie F"},
  };
  for (const auto& c : columns) {
    SCOPED_TRACE(c.j);
    QLabel& header = label(QStringLiteral("lblKolom(%1)").arg(c.j).toLatin1());
    EXPECT_EQ(header.text(), c.name);
    EXPECT_EQ(Background(header), c.colour);
    EXPECT_EQ(header.toolTip(), c.header);
    EXPECT_EQ(Background(label(QStringLiteral("lblKLM(%1)").arg(c.j).toLatin1())), c.colour);
    EXPECT_EQ(Background(rijF(c.j)), c.colour);
    EXPECT_EQ(rijF(c.j).toolTip(), c.f);
  }
  // Six columns: the sixth, "r  1", is one scroll step away.
  EXPECT_FALSE(grid().HScroll().isHidden());
  // Starting at column 2 puts column 2 + 5 - 1 = 6 into the fifth place, so label 5 and cell 15,
  // in the third row, now belong to "r  1".
  model().intEersteKolom = 2;
  Redraw(control().Context());
  EXPECT_EQ(label("lblKolom(5)").text(), "r  1");
  EXPECT_EQ(Background(label("lblKolom(5)")), kArtificialRed);
  EXPECT_EQ(label("lblKolom(5)").toolTip(), " Kunstmatige variabele bij = restricties");
  EXPECT_EQ(cell(15).toolTip(), " Kunstmatige variabele bij = restricties ");
  model().intEersteKolom = 1;
  Redraw(control().Context());

  // Decision cells by row kind; basis labels of the >= and = rows are artificial.
  EXPECT_EQ(Background(cell(6)), QColor(233, 251, 230));
  EXPECT_EQ(cell(6).toolTip(), " Beslissingsvariabele bij >= restricties ");
  EXPECT_EQ(Background(cell(11)), QColor(253, 237, 236));
  EXPECT_EQ(cell(11).toolTip(), " Beslissingsvariabele bij = restricties ");
  // The >= row has both a surplus and an artificial variable, and it is the artificial one that
  // starts in the basis.
  EXPECT_EQ(label("lblBasis(2)").text(), "q  1");
  EXPECT_EQ(Background(label("lblBasis(2)")), kArtificialGreen);
  EXPECT_EQ(Background(rl(2)), kArtificialGreen);
  EXPECT_EQ(label("lblBasis(3)").text(), "r  1");
  EXPECT_EQ(label("lblBasis(3)").toolTip(), " Kunstmatige variabele bij = restricties");

  // A decision variable in the basis: window background and the decision tooltip.
  model().intBasis[1] = 1;
  Redraw(control().Context());
  EXPECT_EQ(label("lblBasis(1)").text(), "x  1");
  EXPECT_EQ(Background(label("lblBasis(1)")), WindowBackground());
  EXPECT_EQ(label("lblBasis(1)").toolTip(), " Beslissingsvariabele ");
}

TEST_F(TableauViewTest, BasisOutsideTheTableauKeepsTheLabel) {
  // Columns 1 to 4 exist here. The values are zero, the first one past the end, a negative one,
  // and one beyond the 30 columns of the biggest tableau.
  for (int basis : {0, 5, -3, 31}) {
    SCOPED_TRACE(basis);
    // Each round first draws a valid basis, so "x  4" is known to be on the label before the bad
    // value arrives and must survive the second redraw.
    model().intBasis[2] = 4;
    Redraw(control().Context());
    model().intBasis[2] = static_cast<std::int16_t>(basis);
    Redraw(control().Context());
    EXPECT_EQ(label("lblBasis(2)").text(), "x  4");
    EXPECT_EQ(Background(label("lblBasis(2)")), kSlackBlue);
  }
}

TEST_F(TableauViewTest, WindowShowsTheColumnsAndRowsItStartsAt) {
  NewProblem(4, 4);  // 8 columns, 4 rows
  EXPECT_FALSE(grid().HScroll().isHidden());
  EXPECT_TRUE(grid().VScroll().isHidden());
  // With the start at 4, place j shows column j + 3, so the five places run from 4 to 8, the last
  // column.
  model().intEersteKolom = 4;
  Redraw(control().Context());
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(label(QStringLiteral("lblKLM(%1)").arg(j).toLatin1()).text(),
              QStringLiteral(" %1").arg(j + 3));
    EXPECT_EQ(label(QStringLiteral("lblKolom(%1)").arg(j).toLatin1()).text(),
              QStringLiteral("x  %1").arg(j + 3));
  }

  NewProblem(3, 10);  // 13 columns, 10 rows
  EXPECT_FALSE(grid().VScroll().isHidden());
  // Row 4 is the last possible start for 10 rows: the seven places then show rows 4 to 10, so each
  // right-hand side stays visible.
  model().intEersteRij = 4;
  Redraw(control().Context());
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(label(QStringLiteral("lblRij(%1)").arg(i).toLatin1()).text(),
              QStringLiteral(" %1  ").arg(i + 3));
    EXPECT_FALSE(rl(i).isHidden());
  }
  // After three decision variables the slack of row 4 is column 3 + 4 = 7.
  EXPECT_EQ(label("lblBasis(1)").text(), "x  7");
}

TEST_F(TableauViewTest, PivotIsMarkedRedOnlyInsideTheWindow) {
  NewProblem(4, 4);
  // Row 2 and column 3 fall on cell (2 - 1) * 5 + 3 = 8 while the window starts at the first
  // column.
  model().intPivotRij = 2;
  model().intPivotKolom = 3;
  Redraw(control().Context());
  EXPECT_EQ(Background(cell(8)), QColor(255, 0, 0));
  EXPECT_EQ(cell(8).toolTip(), " Pivotelement ");
  // The pivot column 3 now lies left of the window, so no cell may be red; cells 1 to 20 cover the
  // four rows of this problem.
  model().intEersteKolom = 4;
  Redraw(control().Context());
  for (int k = 1; k <= 20; ++k)
    EXPECT_NE(Background(cell(k)), QColor(255, 0, 0)) << k;
  model().intEersteKolom = 1;
  // Row 0 means that there is no pivot. The column is left at 3, so clearing the row alone must
  // bring back the normal colour and tooltip.
  model().intPivotRij = 0;
  Redraw(control().Context());
  EXPECT_EQ(Background(cell(8)), QColor(242, 243, 255));
  EXPECT_EQ(cell(8).toolTip(), " Beslissingsvariabele bij <= restricties ");
}

TEST_F(TableauViewTest, CounterAndObjectiveCaptionsFollowTheModel) {
  model().intTableauNr = 12;
  model().strFRL = " 7.5";
  // Writing to the model changes nothing on screen by itself; the captions are renewed by the
  // redraw.
  Redraw(control().Context());
  EXPECT_EQ(label("lblNRTableau").text(), "12-e Simplex-tableau");
  EXPECT_EQ(label("lblFRL").text(), " 7.5");
}

TEST_F(TableauViewTest, CountsBeyondTheArraysNeverReachOutsideThem) {
  // Counts a script can set before the next show; the redraw stays inside the arrays.
  for (const auto& counts : {std::array<int, 4>{40, 2, 0, 0},
                             {2, 12, 0, 0},
                             {-3, 2, 0, 0},
                             {0, 0, 0, 0},
                             {5, 0, 0, 0}}) {
    Tableau& t = model();
    t.NrBeslisVar = static_cast<std::int16_t>(counts[0]);
    t.NrKleinerGelijkVglen = static_cast<std::int16_t>(counts[1]);
    // The counts are written straight into the fields, so the totals derived from them have to be
    // brought up to date before the redraw uses them.
    t.RecomputeDerivedCounts();
    // The start is also set to the far corner, so the redraw has to pull the window back as well
    // as limit the counts.
    t.intEersteKolom = 30;
    t.intEersteRij = 10;
    Redraw(control().Context());
    int shown = 0;
    for (int k = 1; k <= 35; ++k)
      shown += cell(k).isHidden() ? 0 : 1;
    // The visible cells must still form a full window of at most seven rows by five columns, in
    // spite of the start at column 30 and row 10. Without rows, as in the last case, none is
    // shown.
    EXPECT_EQ(shown, std::min(t.UsedRows(), 7) * std::min(t.UsedColumns(), 5))
        << counts[0] << " " << counts[1];
  }
}

}  // namespace
}  // namespace tablaris
