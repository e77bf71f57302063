/*
 * Checks the row arithmetic behind a simplex step and the cell texts that go with it: sweeping a
 * pivot column, normalising a column, sweeping the basis columns in a series, and rebuilding or
 * copying a CellText. The commands take their pivot, column and go-ahead from fields of the shared
 * tableau, which the Sweep and Normalize helpers fill in before each call. SetUpProblem builds the
 * problem and empties the face's record, so recorded calls belong to the command under test. The
 * tests then compare values, texts, basis and calls, mostly against the small problem of
 * WorkedExample.
 */
#include "engine/commands/row_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/engine/problems.h"
#include "tests/engine/redraw_keeper.h"

namespace tablaris {
namespace {

// Pivot and go-ahead are set for every call because a sweep resets all three when it ends; a
// second bare SweepColumn would do nothing.
void Sweep(EngineFixture& f, int row, int column, Bool16 redraw = kTrue) {
  f.tableau.intPivotRij = static_cast<std::int16_t>(row);
  f.tableau.intPivotKolom = static_cast<std::int16_t>(column);
  f.tableau.blnUitvoeren = kTrue;
  SweepColumn(f.context, redraw);
}

void Normalize(EngineFixture& f, int column) {
  f.tableau.intNormeerKolom = static_cast<std::int16_t>(column);
  f.tableau.blnUitvoeren = kTrue;
  NormalizeColumn(f.context);
}

// The record of leaving fill-in mode: "&Invullen" checked, its click handler, both disabled.
const std::vector<std::string> kLeaveFillIn = {
    "Check Invullen on",  "Check Invullen off",  "Check InvullenAfsluiten on",
    "RefreshTableau 1 1", "Enable Invullen off", "Enable InvullenAfsluiten off",
};

// The size test comes first, or the start of the comparison would lie before the beginning of
// calls. Only the tail is compared, as the redraws ahead of it vary.
bool EndsWith(const std::vector<std::string>& calls, const std::vector<std::string>& tail) {
  return calls.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), calls.end() - static_cast<long>(tail.size()));
}

TEST(SweepColumn, WorkedExample) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  Sweep(f, 1, 1);
  const Tableau& t = f.tableau;
  // The pivot is 1, so F gains 3 times row 1: (-3, -2, 0, 0 | 0) + 3 * (1, 1, 1, 0 | 4). Row 2
  // loses row 1 once: (1, 3, 0, 1 | 6) - (1, 1, 1, 0 | 4).
  EXPECT_EQ(FRow(t), (std::vector<double>{0, 1, 3, 0, 12}));
  EXPECT_EQ(Row(t, 1), (std::vector<double>{1, 1, 1, 0, 4}));
  EXPECT_EQ(Row(t, 2), (std::vector<double>{0, 2, -1, 1, 2}));
  // Column 1 takes the place of slack column 3 in row 1; row 2 keeps its own slack.
  EXPECT_EQ(t.intBasis[1], 1);
  EXPECT_EQ(t.intBasis[2], 4);
  EXPECT_EQ(t.intTableauNr, 2);
  // A rebuilt text has a blank where a negative number has its minus sign, hence " 3" here and
  // "-1" below.
  EXPECT_EQ(t.strRij_F[3], " 3");
  EXPECT_EQ(t.strFRL, " 12");
  EXPECT_EQ(t.strTableau[2][3], "-1");
  EXPECT_EQ(t.strBeginRij_F[1], " -3") << "the initial copy stays";
  EXPECT_EQ(t.intPivotRij, 0);
  EXPECT_EQ(t.intPivotKolom, 0);
  EXPECT_EQ(t.blnUitvoeren, kFalse);
  EXPECT_EQ(f.control.blnInvullen, kFalse);
  EXPECT_TRUE(EndsWith(f.face.calls, kLeaveFillIn));
}

TEST(SweepColumn, ThePivotRowIsDividedOnlyByTheNormalisationAtTheEnd) {
  EngineFixture f;
  ProblemTexts p = WorkedExample();
  p.kleinerGelijkBlock = " 2, 2, 1, 3";
  p.rl = " 8, 6";
  SetUpProblem(f, p);
  f.tableau.dblTableau[1][3] = 1;
  Sweep(f, 1, 1);
  const Tableau& t = f.tableau;
  EXPECT_EQ(Row(t, 1), (std::vector<double>{1, 1, 0.5, 0, 4}));
  // Both use the pivot row as it stood: F gets -(-3)/2 times (2, 2, 1, 0 | 8).
  EXPECT_EQ(FRow(t), (std::vector<double>{0, 1, 1.5, 0, 12}));
  // Row 2 loses half the undivided pivot row: (1, 3, 0, 1 | 6) - 0.5 * (2, 2, 1, 0 | 8).
  EXPECT_EQ(Row(t, 2), (std::vector<double>{0, 2, -0.5, 1, 2}));
  EXPECT_EQ(t.strTableau[1][3], " 0.5");
}

TEST(SweepColumn, RowsWithANegligibleFactorAreLeftAsTheyWere) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  Tableau& t = f.tableau;
  // An entry this small counts as zero twice: row 2 is not swept, and the normalisation of column
  // 1 that follows does not divide by it. The entry itself is not cleared either, and the
  // right-hand side stays 6.
  t.dblTableau[2][1] = 1e-10;
  Sweep(f, 1, 1);
  EXPECT_EQ(Row(t, 2), (std::vector<double>{1e-10, 3, 0, 1, 6}));
  EXPECT_EQ(t.strTableau[2][2], " 3");
}

TEST(SweepColumn, AZeroPivotStillCountsANewTableau) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  const Tableau before = f.tableau;
  Sweep(f, 1, 4);  // row 1 has 0 in the slack column of row 2
  const Tableau& t = f.tableau;
  EXPECT_EQ(FRow(t), FRow(before));
  EXPECT_EQ(Row(t, 2), Row(before, 2));
  EXPECT_EQ(t.strRij_F[1], " -3") << "no text is rebuilt";
  EXPECT_EQ(t.intTableauNr, 2);
  EXPECT_EQ(t.blnUitvoeren, kFalse);
  EXPECT_EQ(f.control.blnInvullen, kFalse);
  EXPECT_EQ(f.face.Count("RefreshTableau 1 1"), 2) << "the end redraw and the fill-in switch";

  // Zero, negative and too large positions must be turned away as well. t refers to the live
  // tableau, so each round compares the newest state with the copy taken at the start.
  for (const auto& position : {std::pair{0, 0}, std::pair{11, 1}, std::pair{1, -3}}) {
    Sweep(f, position.first, position.second);
    EXPECT_EQ(FRow(t), FRow(before));
  }
}

TEST(SweepColumn, WithoutTheGoAheadNothingHappens) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  // The pivot itself is valid, so the missing go-ahead is the only thing that can hold the sweep
  // back.
  f.tableau.intPivotRij = 1;
  f.tableau.intPivotKolom = 1;
  SweepColumn(f.context, kTrue);
  f.tableau.blnUitvoeren = 1;  // not True: only -1 is
  SweepColumn(f.context, kTrue);
  EXPECT_EQ(f.tableau.intTableauNr, 1);
  EXPECT_EQ(f.tableau.dblRij_F[1], -3);
  EXPECT_TRUE(f.face.calls.empty());
}

TEST(SweepColumn, WithoutRedrawOnlyTheNormalisationsAndTheSwitchRedraw) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  Sweep(f, 1, 1, kFalse);
  // Two basis columns normalised (each redraws and leaves fill-in mode), then the switch.
  EXPECT_EQ(f.face.Count("RefreshTableau 1 1"), 2 * 2 + 1);
}

TEST(NormalizeColumn, DividesRowsWithANonZeroEntry) {
  EngineFixture f;
  ProblemTexts p;
  p.kleinerGelijkBlock = " 1, 2, 0, 0";
  // Typed with a decimal on purpose, so that a rebuilt " 5" can be told from the text as it was
  // entered.
  p.rl = " 4, 5.0";
  SetUpProblem(f, p);
  Normalize(f, 2);
  const Tableau& t = f.tableau;
  // Row 1 was (1, 2, 1, 0 | 4) and is divided by its 2. Row 2 has 0 in column 2, so it is not
  // divided.
  EXPECT_EQ(Row(t, 1), (std::vector<double>{0.5, 1, 0.5, 0, 2}));
  EXPECT_EQ(Row(t, 2), (std::vector<double>{0, 0, 0, 1, 5}));
  EXPECT_EQ(t.strTableau[1][1], " 0.5");
  EXPECT_EQ(t.strTableau[2][1], " 0") << "row 2 keeps its texts";
  EXPECT_EQ(t.strRL[2], " 5") << "but its right-hand side text is rebuilt";
  EXPECT_EQ(t.blnUitvoeren, kTrue) << "a normalisation keeps the go-ahead";
  EXPECT_EQ(t.intTableauNr, 1);
  EXPECT_TRUE(EndsWith(f.face.calls, kLeaveFillIn));
}

TEST(NormalizeColumn, FractionModeComputesOnWithTheFractionShown) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  Tableau& t = f.tableau;
  t.blnBreuken = kTrue;
  // In binary this sum is 0.30000000000000004, not 0.3; its fraction is 3/10, and the value of
  // that fraction is written back into the cell.
  t.dblRL[2] = 0.1 + 0.2;
  t.dblTableau[1][1] = 3;
  // A zero here keeps row 2 from being divided, so the change in its right-hand side comes from
  // the rebuild alone. Row 1 becomes (3, 1, 1, 0 | 4) / 3.
  t.dblTableau[2][1] = 0;
  Normalize(f, 1);
  EXPECT_EQ(t.strTableau[1][2], " 1/3");
  EXPECT_EQ(t.dblTableau[1][2], 1.0 / 3);
  EXPECT_EQ(t.strRL[1], " 1+1/3");
  EXPECT_EQ(t.strRL[2], " 3/10");
  EXPECT_EQ(t.dblRL[2], 0.3) << "the value of the fraction replaces 0.30000000000000004";
  // The typed text was " -3"; the lost blank shows that the F row's texts are rebuilt too,
  // although no F value is divided.
  EXPECT_EQ(t.strRij_F[1], "-3");
}

// A pivot or a column outside the tableau is no pivot, like a zero one: the cells there hold
// whatever an earlier problem left.
TEST(SweepColumn, APivotOutsideTheTableauSweepsNothing) {
  const struct {
    const char* name;
    int row, column;
  } cases[] = {
      {"column 0", 1, 0},
      {"the column after the last", 1, 5},
      {"a column of a larger problem", 2, 25},
      {"the row after the last", 3, 1},
      {"row 0", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    SetUpProblem(f, WorkedExample());
    Tableau& t = f.tableau;
    // The cells outside hold 2, which would serve as a pivot if it were read. With two rows and
    // four columns in use, row 3 and column 5 are the nearest ones outside.
    FillOutsideTheTableau(t, 2);
    const Tableau before = t;
    Sweep(f, c.row, c.column);
    EXPECT_EQ(FRow(t), FRow(before));
    EXPECT_EQ(Row(t, 1), Row(before, 1));
    EXPECT_EQ(Row(t, 2), Row(before, 2));
    EXPECT_EQ(t.intBasis, before.intBasis);
    EXPECT_EQ(t.intTableauNr, 2) << "a sweep that did nothing still counts";
  }
}

TEST(NormalizeColumn, AColumnOutsideTheTableauDividesNoRow) {
  for (int column : {0, 5, 25, -1}) {
    SCOPED_TRACE(column);
    EngineFixture f;
    SetUpProblem(f, WorkedExample());
    Tableau& t = f.tableau;
    // Dividing by a 2 from one of these columns would halve the rows, so unchanged rows show that
    // the column number was checked first.
    FillOutsideTheTableau(t, 2);
    Normalize(f, column);
    EXPECT_EQ(Row(t, 1), (std::vector<double>{1, 1, 1, 0, 4}));
    EXPECT_EQ(Row(t, 2), (std::vector<double>{1, 3, 0, 1, 6}));
  }
}

TEST(SweepColumn, OverflowingValuesNeitherCrashNorHang) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  Tableau& t = f.tableau;
  // F's factor becomes 1e305 / 1e-5 = 1e310, beyond the largest double of about 1.8e308, so the
  // objective value turns infinite.
  t.dblTableau[1][1] = 1e-5;
  t.dblRij_F[1] = -1e305;
  Sweep(f, 1, 1);
  EXPECT_FALSE(std::isfinite(t.dblFRL));
  EXPECT_EQ(t.strFRL, " INF");
  EXPECT_EQ(t.intTableauNr, 2);
}

// A series of sweeps keeps what a normalisation's scan found in a column while no step can have
// changed it; at every redraw the series must show what the same sweeps show one at a time.
TEST(SweepBasisColumns, ShowsWhatTheSameSweepsShowOneAtATime) {
  const struct {
    const char* name;
    ProblemTexts problem;
    // Alters the tableau after set-up; lambdas without captures convert to this plain function
    // pointer.
    void (*change)(Tableau&);
  } cases[] = {
      {"the worked example", WorkedExample(), [](Tableau&) {}},
      {"a Big-M start", BigMExample(), [](Tableau&) {}},
      // Row 1 leaves row 2 alone (its factor is negligible), so column 1's normalisation divides
      // row 2 by 1e-7 and finds 1 there, and column 2's divides it by 2; the sweep of row 2
      // leaves row 1 alone, and column 1 must be scanned anew to find 0.5.
      {"a row divided after a scan of another column", WorkedExample(),
       [](Tableau& t) {
         // Index 0 is the unused column, so these lists give columns 1 to 4. Row 2 goes from
         // (1e-7, 2e-7 | 1e-7) to (1, 2 | 1) and then to (0.5, 1 | 0.5).
         t.dblTableau[1] = {0, 1000, 0, 1, 0};
         t.dblTableau[2] = {0, 1e-7, 2e-7, 0, 0};
         t.dblRL[1] = 1000;
         t.dblRL[2] = 1e-7;
         t.intBasis[1] = 1;
         t.intBasis[2] = 2;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown[2];
    // 0 runs the series in one call, 1 the separate sweeps; each starts from its own freshly built
    // tableau.
    for (int oneAtATime : {0, 1}) {
      EngineFixture f;
      SetUpProblem(f, c.problem);
      c.change(f.tableau);
      Tableau& t = f.tableau;
      // The face must watch the very tableau the context works on, since it writes down the
      // contents at the moment of each redraw.
      RedrawKeeper face(t);
      EngineContext context{t, f.control, face};
      if (oneAtATime == 0) {
        SweepBasisColumns(context);
      } else {
        for (int r = 1; r <= t.UsedRows(); ++r) {
          // Every sweep ends by taking the go-ahead away, so it is given again for each row.
          t.blnUitvoeren = kTrue;
          t.intPivotRij = static_cast<std::int16_t>(r);
          t.intPivotKolom = t.intBasis[r];
          SweepColumn(context, kFalse);
        }
      }
      shown[oneAtATime] = face.shown;
    }
    // An assertion rather than an expectation, because the loop below indexes both lists by the
    // length of the first.
    ASSERT_EQ(shown[0].size(), shown[1].size());
    for (std::size_t k = 0; k < shown[0].size(); ++k)
      EXPECT_EQ(shown[0][k], shown[1][k]) << "redraw " << k;
  }
}

TEST(CellText, ADeferredDecimalTextIsTheTextOfItsValueAtTheRebuild) {
  // The last product overflows to minus infinity, so the text of a non-finite value is covered as
  // well.
  const double values[] = {0, -0.0, 0.5, -1.0 / 3, 123456.789, 1e-7, 2e20, -1e300 * 1e300};
  for (double v : values) {
    CellText cell = "typed 2/2";
    double value = v;
    RebuildText(kFalse, value, cell);
    value = 42;  // later writes of the value alone do not change the text
    std::string eager = "x";
    double copy = v;
    // strSoortGetal makes the text at once and so serves as the yardstick for the deferred one. It
    // gets its own copy of v, as value is 42 by now.
    strSoortGetal(kFalse, copy, eager);
    EXPECT_EQ(cell, eager);
    cell = "typed";
    EXPECT_EQ(cell, "typed") << "a text written over a pending one stays";
  }
}

// A copy, and a cell assigned from one, shows the text however the original held it: short or
// longer than fits in place, deferred, read, or rebuilt in fraction mode.
TEST(CellText, ACopyShowsTheTextOfItsOriginal) {
  struct Case {
    const char* name;
    void (*make)(CellText&);
    const char* text;
  };
  const Case cases[] = {
      {"typed short", [](CellText& c) { c = "3/4"; }, "3/4"},
      {"typed long", [](CellText& c) { c = "12345678901234567890+1/3"; },
       "12345678901234567890+1/3"},
      {"deferred",
       [](CellText& c) {
         // v is gone when the lambda returns, so a text still pending has to rest on a value the
         // cell keeps itself.
         double v = 0.25;
         RebuildText(kFalse, v, c);
       },
       " 0.25"},
      {"deferred and read",
       [](CellText& c) {
         // Reading the cell before it is copied turns the pending text into a finished one, a
         // different starting state from the case above.
         double v = -2.5;
         RebuildText(kFalse, v, c);
         (void)c.str();
       },
       "-2.5"},
      {"fraction rebuild",
       [](CellText& c) {
         double v = 0.75;
         RebuildText(kTrue, v, c);
       },
       " 3/4"},
      {"long over short",
       [](CellText& c) {
         // A cell that changes between a short and a long text must show the last one written,
         // whichever way the change goes.
         c = "1";
         c = std::string(30, '7');
       },
       "777777777777777777777777777777"},
      {"short over long",
       [](CellText& c) {
         c = std::string(30, '7');
         c = "2";
       },
       "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CellText original;
    c.make(original);
    // The copy is taken before anything here reads the original, so in the deferred case the text
    // is still pending when it is copied.
    const CellText copy = original;
    CellText assigned = "old text";
    (void)assigned.str();
    // The target has already been read, so the assignment must replace a finished text and not
    // just a pending one.
    assigned = original;
    EXPECT_EQ(copy, c.text);
    EXPECT_EQ(assigned, c.text);
    // Checked last: neither copying nor reading the copies may disturb the original.
    EXPECT_EQ(original, c.text);
  }
}

}  // namespace
}  // namespace tablaris
