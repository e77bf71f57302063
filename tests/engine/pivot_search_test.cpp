/*
 * Tests the choice of a pivot element and the step that brings the F row into canonical form. A
 * fixture's tableau is filled through Load or SetUpProblem, the engine runs on the fixture's
 * context, and the checks read the tableau, the ordered calls recorded by the fixture's face, or
 * both. Tableau indices count from 1; 0 means no pivot or no basic variable. In the recorded calls
 * RefreshTableau and Pivotelement give the column before the row.
 */
#include "engine/commands/pivot_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/problems.h"

namespace tablaris {
namespace {

// A tableau of <= rows given by its values: rows of (entries..., RL), the F row without its
// objective value, and the basis. The counts make the columns fit: decisions, then slacks.
struct Values {
  std::vector<double> fRow;
  std::vector<std::vector<double>> rows;
  std::vector<int> basis;
};

// The counts come first because InitTableau lays out the tableau from them; the numbers come after
// it so that they replace its values. A failed ASSERT returns from Load alone, not from the
// calling test.
void Load(EngineFixture& f, const Values& v) {
  Tableau& t = f.tableau;
  const int rows = static_cast<int>(v.rows.size());
  const int columns = static_cast<int>(v.fRow.size());
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(rows);
  t.NrBeslisVar = static_cast<std::int16_t>(columns - rows);
  t.RecomputeDerivedCounts();
  InitTableau(t);
  for (int j = 1; j <= columns; ++j)
    t.dblRij_F[j] = v.fRow[j - 1];
  for (int i = 1; i <= rows; ++i) {
    ASSERT_EQ(v.rows[i - 1].size(), static_cast<std::size_t>(columns + 1)) << "row " << i;
    for (int j = 1; j <= columns; ++j)
      t.dblTableau[i][j] = v.rows[i - 1][j - 1];
    t.dblRL[i] = v.rows[i - 1][columns];
    t.intBasis[i] = static_cast<std::int16_t>(v.basis[i - 1]);
  }
}

struct PivotCase {
  const char* name;
  Values values;
  int row, column;  // 0, 0: none
  // 0 when a pivot is expected; otherwise the message constant that the loop turns into its text.
  std::int16_t verdict;
};

TEST(FindPivotElement, ChoosesEnteringColumnAndLeavingRow) {
  const std::vector<int> b2 = {3, 4};
  // The worked example enters column 1 for its -3, and of the ratios 4/1 and 6/1 the smaller makes
  // row 1 leave. With -5 in column 2 the ratios are 4/1 and 6/3, so row 2 leaves. An RL of -4 over
  // an entry of -2 gives 2, below 6/1, so that case needs the sign of the entry and not just the
  // ratio. The small values fix the tolerances: 1e-9 is no usable pivot, and -1e-11 in the F row
  // counts as zero.
  const PivotCase cases[] = {
      {"worked example", {{-3, -2, 0, 0}, {{1, 1, 1, 0, 4}, {1, 3, 0, 1, 6}}, b2}, 1, 1, 0},
      {"first of equal entries", {{-2, -2, 0, 0}, {{1, 1, 1, 0, 4}, {1, 3, 0, 1, 6}}, b2}, 1, 1, 0},
      {"most negative entry", {{-1, -5, 0, 0}, {{1, 1, 1, 0, 4}, {1, 3, 0, 1, 6}}, b2}, 2, 2, 0},
      {"lowest row of equal ratios",
       {{-1, 0, 0, 0, 0}, {{1, 1, 0, 0, 0, 3}, {1, 0, 1, 0, 0, 5}, {2, 0, 0, 1, 0, 6}}, {2, 3, 4}},
       1,
       1,
       0},
      {"a degenerate row leaves",
       {{-1, 0, 0, 0}, {{1, 1, 0, 0, 0}, {1, 0, 1, 0, 4}}, {2, 3}},
       1,
       1,
       0},
      {"a degenerate row alone leaves",
       {{-1, 0, 0}, {{1, 1, 0, 0}, {0, 0, 1, 5}}, {2, 3}},
       1,
       1,
       0},
      {"a negative entry never leaves",
       {{-1, 0, 0}, {{-2, 1, 0, -4}, {1, 0, 1, 6}}, {2, 3}},
       2,
       1,
       0},
      {"only negative entries: unbounded",
       {{-1, 0, 0}, {{-2, 1, 0, -4}, {-1, 0, 1, 6}}, {2, 3}},
       0,
       0,
       kMeldingModelfout},
      {"entry 1e-9 is skipped",
       {{-1, 0, 0}, {{1e-9, 1, 0, 1}, {0, 0, 1, 1}}, {2, 3}},
       0,
       0,
       kMeldingModelfout},
      {"-1e-11 does not enter",
       {{-1e-11, 0, 0}, {{1, 1, 0, 1}, {1, 0, 1, 1}}, {2, 3}},
       0,
       0,
       kMeldingOptimaal},
      {"a row without a basic variable leaves like any other",
       {{-3, -2, 0, 0}, {{1, 1, 1, 0, 4}, {1, 3, 0, 1, 6}}, {0, 4}},
       1,
       1,
       0},
      {"rounding noise on a zero RL still leaves",
       {{-1, 0, 0}, {{1, 1, 0, -4e-16}, {1, 0, 1, 3}}, {2, 3}},
       1,
       1,
       0},
  };
  for (const PivotCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    Load(f, c.values);
    FindPivotElement(f.context, kTrue, kFalse);
    EXPECT_EQ(f.tableau.intPivotRij, c.row);
    EXPECT_EQ(f.tableau.intPivotKolom, c.column);
    if (c.verdict != 0) {
      EXPECT_EQ(f.face.Messages(), std::vector<std::string>{c.verdict == kMeldingOptimaal
                                                                ? "Optimale oplossing gevonden!"
                                                                : "Modelfout!"});
    } else {
      EXPECT_TRUE(f.face.Messages().empty());
      EXPECT_EQ(f.face.calls.back(), "RefreshTableau 1 1");
    }
  }
}

TEST(FindPivotElement, BlandsRuleTakesTheLowestColumnAndTheLowestBasicVariable) {
  EngineFixture f;
  // Rows 1 and 2 tie at ratio 2; row 2's basic variable (column 3) is lower than row 1's (4).
  Load(
      f,
      {{0, -1, -5, 0, 0}, {{0, 1, 0, 1, 0, 2}, {0, 2, 1, 0, 0, 4}, {1, 0, 0, 0, 0, 1}}, {4, 3, 1}});
  f.tableau.dblTableau[1][3] = 0;
  f.tableau.dblTableau[3][5] = 1;
  // Column 2 has the first negative F entry, -1, though column 3 has -5. The ratios 2/1 and 4/2
  // tie, and basis 3 goes before basis 4, so row 2 leaves and not the lowest row.
  FindPivotElement(f.context, kFalse, kFalse, PivotRule::kBland);
  EXPECT_EQ(f.tableau.intPivotKolom, 2);
  EXPECT_EQ(f.tableau.intPivotRij, 2);
  // The search does not pivot, so the same tableau serves again; now the -5 decides.
  FindPivotElement(f.context, kFalse, kFalse, PivotRule::kDantzig);
  EXPECT_EQ(f.tableau.intPivotKolom, 3);
  EXPECT_TRUE(f.face.calls.empty()) << "no report without blnMelding";
}

TEST(FindPivotElement, AnArtificialVariableLeftPositiveIsNoOptimum) {
  EngineFixture f;
  SetUpProblem(f, MakeProblem(2, 1, 1, 0, " -1, -1", " 1, 1", " 1, 1", "", " 2, 5"));
  Tableau& t = f.tableau;
  // The Big-M optimum of x1 + x2 <= 2, x1 + x2 >= 5: x1 = 2 with q1 = 3 still basic.
  t.intBasis[1] = 1;
  // Row 2 is the >= row 1, 1, 0, -1, 1 with RL 5, minus row 1. Its basis is still column 5, q1,
  // from the setup.
  const double rows[2][6] = {{1, 1, 1, 0, 0, 2}, {0, 0, -1, -1, 1, 3}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 5; ++j)
      t.dblTableau[i][j] = rows[i - 1][j - 1];
    t.dblRL[i] = rows[i - 1][5];
  }
  // With BigM 100 the x1 entry was -1 - 100 = -101; adding 101 times row 1 gives this row. No
  // entry is negative, so the verdict hangs on the basic artificial.
  const double fRow[] = {0, 0, 101, 100, 0};
  for (int j = 1; j <= 5; ++j)
    t.dblRij_F[j] = fRow[j - 1];
  FindPivotElement(f.context, kTrue, kFalse);
  EXPECT_EQ(f.face.Messages(), std::vector<std::string>{"Modelfout!"});
  // An artificial this small counts as zero. Messages pile up on the fixture, hence back() from
  // here on.
  t.dblRL[2] = 1e-9;
  FindPivotElement(f.context, kTrue, kFalse);
  EXPECT_EQ(f.face.Messages().back(), "Optimale oplossing gevonden!");
  t.dblRL[2] = 3;
  t.intBasis[2] = 0;  // no basic variable: none that is artificial
  FindPivotElement(f.context, kTrue, kFalse);
  EXPECT_EQ(f.face.Messages().back(), "Optimale oplossing gevonden!");
}

TEST(FindPivotElement, NonFiniteValuesAreAModelError) {
  EngineFixture f;
  Load(f, {{-1, 0, 0}, {{1, 1, 0, 1}, {1, 0, 1, 1}}, {2, 3}});
  // Column 1 could enter and row 1 offers the ratio 1/1, yet a NaN in the other row is enough to
  // refuse a pivot.
  f.tableau.dblRL[2] = std::numeric_limits<double>::quiet_NaN();
  FindPivotElement(f.context, kTrue, kFalse);
  EXPECT_EQ(f.tableau.intPivotRij, 0);
  EXPECT_EQ(f.face.Messages(), std::vector<std::string>{"Modelfout!"});
}

TEST(FindPivotElement, BringsThePivotIntoViewAndSyncsOnlyTheBarThatMoved) {
  EngineFixture f;
  ProblemTexts p;
  p.beslis = 10;
  p.kleinerGelijk = 10;
  SetUpProblem(f, p);
  Tableau& t = f.tableau;
  t.dblRij_F[8] = -1;
  t.dblTableau[9][8] = 1;
  t.dblRL[9] = 1;
  // The pivot is row 9, column 8. First row 3 makes row 9 the seventh shown, and first column 4
  // makes column 8 the fifth. The bars are synced before the redraw, and the third argument adds
  // the Pivotelement report at the end.
  FindPivotElement(f.context, kTrue, kTrue);
  EXPECT_EQ(t.intEersteRij, 3);
  EXPECT_EQ(t.intEersteKolom, 4);
  EXPECT_EQ(f.face.calls, (std::vector<std::string>{"VScroll 3 gated", "HScroll 4 gated",
                                                    "RefreshTableau 4 3", "Pivotelement 8 9"}));
  EXPECT_EQ(f.control.blnScrollen, kTrue);

  f.face.calls.clear();
  // The pivot column now lies left of the view, so the first column moves back to 8 itself. Row 9
  // is still in view from row 3, so no VScroll follows.
  t.intEersteKolom = 10;
  FindPivotElement(f.context, kTrue, kFalse);
  EXPECT_EQ(t.intEersteKolom, 8);
  EXPECT_EQ(f.face.calls, (std::vector<std::string>{"HScroll 8 gated", "RefreshTableau 8 3"}));
}

TEST(CanonicalizeBasis, MovesTheBigMTermsIntoTheFRow) {
  EngineFixture f;
  // " 1/2" has the value 1: the leading number of the text.
  SetUpProblem(f, MakeProblem(2, 1, 1, 0, " -3, -2", " 1, 1", " 2, 1/2", "", " 4, 3"));
  CanonicalizeBasis(f.context);
  const Tableau& t = f.tableau;
  // The basic q1 has 100 in the F row, so 100 times row 2 (2, 1, 0, -1, 1 with RL 3) is
  // subtracted. Column 4 becomes 0 + 100, the objective value 0 - 300, and q1's own entry 0, as a
  // basic column needs.
  EXPECT_EQ(t.dblRij_F[1], -3 - 100 * 2);
  EXPECT_EQ(t.dblRij_F[2], -2 - 100 * 1);
  EXPECT_EQ(t.dblRij_F[3], 0);
  EXPECT_EQ(t.dblRij_F[4], 100);
  EXPECT_EQ(t.dblRij_F[5], 0);
  EXPECT_EQ(t.dblFRL, -300);
  EXPECT_EQ(t.strFRL, "-300");
  EXPECT_EQ(t.intTableauNr, 1);
  EXPECT_EQ(f.control.blnInvullen, kFalse);
  const std::vector<std::string> tail(f.face.calls.end() - 4, f.face.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"RefreshTableau 1 1", "HScroll 1 gated",
                                            "VScroll 1 gated", "FocusTxtFocus"}));
}

TEST(CanonicalizeBasis, LeavesACanonicalTableauAlone) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  const Tableau before = f.tableau;
  CanonicalizeBasis(f.context);
  for (int j = 1; j <= 4; ++j)
    EXPECT_EQ(f.tableau.dblRij_F[j], before.dblRij_F[j]);
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(f.tableau.dblTableau[i][j], before.dblTableau[i][j]);
  }
  // The setup stored this text as " -3", with a leading blank.
  EXPECT_EQ(f.tableau.strRij_F[1], "-3") << "the texts are rebuilt";
}

// A row whose basis is 0 has no basic variable; a basis beyond the columns is one a file or a
// script left. Neither row is swept, and the cells outside the tableau are never read.
TEST(CanonicalizeBasis, SweepsNoRowWhoseBasisIsOutsideTheTableau) {
  // The worked example has four columns, so 5 is the first value past them; 32767 is the largest
  // an int16_t holds.
  for (int basis : {0, 5, 25, -5, 32767}) {
    SCOPED_TRACE(basis);
    EngineFixture f;
    SetUpProblem(f, WorkedExample());
    Tableau& t = f.tableau;
    FillOutsideTheTableau(t, 2);
    t.intBasis[1] = static_cast<std::int16_t>(basis);
    // Taken after the filling and the changed basis, so a difference can come from
    // CanonicalizeBasis alone. Row 2 keeps basis 4, whose F entry is already 0.
    const Tableau before = t;
    CanonicalizeBasis(f.context);
    EXPECT_EQ(FRow(t), FRow(before));
    EXPECT_EQ(Row(t, 1), Row(before, 1));
    EXPECT_EQ(Row(t, 2), Row(before, 2));
    EXPECT_EQ(t.intBasis, before.intBasis);
  }
}

TEST(PivotCommands, ReportWithoutApplying) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  mnu_Pivot_element_Click(f.context);
  EXPECT_EQ(f.tableau.intPivotRij, 1);
  EXPECT_EQ(f.tableau.intPivotKolom, 1);
  // A pivot carried out on row 1, column 1 would have turned this -3 into 0.
  EXPECT_EQ(f.tableau.dblRij_F[1], -3);
  const std::vector<std::string> tail(f.face.calls.end() - 3, f.face.calls.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"RefreshTableau 1 1", "Pivotelement 1 1", "FocusTxtFocus"}));

  f.face.calls.clear();
  mnu_Basisoplossing_Click(f.context);
  // The first two calls are the same two that end the CanonicalizeBasis list above; the report of
  // the basic solution comes after them.
  const std::vector<std::string> end(f.face.calls.end() - 4, f.face.calls.end());
  EXPECT_EQ(end, (std::vector<std::string>{"VScroll 1 gated", "FocusTxtFocus", "BasisOplossing",
                                           "FocusTxtFocus"}));
  EXPECT_EQ(f.tableau.intTableauNr, 1);
}

}  // namespace
}  // namespace tablaris
