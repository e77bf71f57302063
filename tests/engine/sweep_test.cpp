// The sweep and normalisation arithmetic on the model alone: no context, no face, no history.
#include "engine/method/sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/tableau_differences.h"

namespace tablaris {
namespace {

using Values = std::vector<std::vector<double>>;  // the F row first, each row's RL last

// A tableau of these values and this basis, with the counts that give its size; every text
// reads "?", so a text that an operation rebuilds shows.
Tableau TableauOf(const Values& values, const std::vector<int>& basis, Bool16 mode = kFalse) {
  Tableau t;
  const int rows = static_cast<int>(values.size()) - 1;
  const int columns = static_cast<int>(values[0].size()) - 1;
  t.NrBeslisVar = static_cast<std::int16_t>(columns);
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(rows);
  t.NrSlackVar = 0;
  t.blnBreuken = mode;
  for (int j = 1; j <= columns; ++j) {
    t.dblRij_F[j] = values[0][j - 1];
    t.strRij_F[j] = "?";
  }
  t.dblFRL = values[0][columns];
  t.strFRL = "?";
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      t.dblTableau[i][j] = values[i][j - 1];
      t.strTableau[i][j] = "?";
    }
    t.dblRL[i] = values[i][columns];
    t.strRL[i] = "?";
    t.intBasis[i] = static_cast<std::int16_t>(basis[i - 1]);
  }
  return t;
}

Values ValuesOf(const Tableau& t) {
  Values values(1);
  for (int j = 1; j <= t.NrKolommen(); ++j)
    values[0].push_back(t.dblRij_F[j]);
  values[0].push_back(t.dblFRL);
  for (int i = 1; i <= t.NrVglen(); ++i) {
    values.emplace_back(t.dblTableau[i].begin() + 1, t.dblTableau[i].begin() + 1 + t.NrKolommen());
    values.back().push_back(t.dblRL[i]);
  }
  return values;
}

std::vector<int> BasisOf(const Tableau& t) {
  return std::vector<int>(t.intBasis.begin() + 1, t.intBasis.begin() + 1 + t.NrVglen());
}

// A sweep as the method's step makes it: the sweep, then every basis column normalised in row
// order, one series.
bool SweepAndNormalize(Tableau& t, int r, int k, RebuiltTexts& rebuilt) {
  if (!SweepValues(t, r, k, rebuilt)) return false;
  for (int i = 1; i <= t.UsedRows(); ++i)
    NormalizeValues(t, t.intBasis[i], rebuilt);
  return true;
}

const double kAboveTolerance = std::nextafter(kNonZeroTolerance, 1.0);

// max 3x1 + 2x2 with x1 + x2 <= 4 and x1 + 3x2 <= 6.
const Values kWorkedExample = {{-3, -2, 0, 0, 0}, {1, 1, 1, 0, 4}, {1, 3, 0, 1, 6}};
// max 3x1 + 5x2 with x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18.
const Values kWyndor = {
    {-3, -5, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 4}, {0, 2, 0, 1, 0, 12}, {3, 2, 0, 0, 1, 18}};

struct SweepCase {
  const char* name;
  Values start;
  std::vector<int> basis;
  int row, column;
  Values swept;       // after the sweep alone
  Values normalized;  // after the normalisation of every basis column
  std::vector<int> basisAfter;
};

TEST(SweepValues, ClearsThePivotColumnAndNormalisationDividesThePivotRow) {
  const SweepCase cases[] = {
      {"the worked example",
       kWorkedExample,
       {3, 4},
       1,
       1,
       {{0, 1, 3, 0, 12}, {1, 1, 1, 0, 4}, {0, 2, -1, 1, 2}},
       {{0, 1, 3, 0, 12}, {1, 1, 1, 0, 4}, {0, 2, -1, 1, 2}},
       {1, 4}},
      {"a pivot of 2: the sweep uses the pivot row as it stands",
       {{-3, -2, 0, 0, 0}, {2, 2, 1, 0, 8}, {1, 3, 0, 1, 6}},
       {3, 4},
       1,
       1,
       {{0, 1, 1.5, 0, 12}, {2, 2, 1, 0, 8}, {0, 2, -0.5, 1, 2}},
       {{0, 1, 1.5, 0, 12}, {1, 1, 0.5, 0, 4}, {0, 2, -0.5, 1, 2}},
       {1, 4}},
      {"a row with a negligible factor is left alone",
       {{-3, -2, 0, 0, 0}, {1, 1, 1, 0, 4}, {1e-10, 3, 0, 1, 6}},
       {3, 4},
       1,
       1,
       {{0, 1, 3, 0, 12}, {1, 1, 1, 0, 4}, {1e-10, 3, 0, 1, 6}},
       {{0, 1, 3, 0, 12}, {1, 1, 1, 0, 4}, {1e-10, 3, 0, 1, 6}},
       {1, 4}},
      {"a middle row, a row without the column kept",
       kWyndor,
       {3, 4, 5},
       2,
       2,
       {{-3, 0, 0, 2.5, 0, 30}, {1, 0, 1, 0, 0, 4}, {0, 2, 0, 1, 0, 12}, {3, 0, 0, -1, 1, 6}},
       {{-3, 0, 0, 2.5, 0, 30}, {1, 0, 1, 0, 0, 4}, {0, 1, 0, 0.5, 0, 6}, {3, 0, 0, -1, 1, 6}},
       {3, 2, 5}},
  };
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = TableauOf(c.start, c.basis);
    RebuiltTexts rebuilt(t.blnBreuken);
    ASSERT_TRUE(SweepValues(t, c.row, c.column, rebuilt));
    EXPECT_EQ(ValuesOf(t), c.swept);
    EXPECT_EQ(BasisOf(t), c.basisAfter);
    for (int i = 1; i <= t.UsedRows(); ++i)
      NormalizeValues(t, t.intBasis[i], rebuilt);
    EXPECT_EQ(ValuesOf(t), c.normalized);
  }
}

// Every text the arithmetic changed shows its value, and the rows it left keep theirs; in
// fraction mode they are fractions.
TEST(SweepValues, RebuildsTheTextsOfWhatItChanged) {
  Tableau t = TableauOf(kWyndor, {3, 4, 5});
  RebuiltTexts rebuilt(t.blnBreuken);
  ASSERT_TRUE(SweepValues(t, 2, 2, rebuilt));
  EXPECT_EQ(t.strRij_F[4], " 2.5");
  EXPECT_EQ(t.strFRL, " 30");
  EXPECT_EQ(t.strTableau[3][4], "-1");
  EXPECT_EQ(t.strRL[3], " 6");
  EXPECT_EQ(t.strTableau[1][1], "?") << "row 1 has 0 in the pivot column";
  EXPECT_EQ(t.strTableau[2][2], "?") << "the pivot row waits for its normalisation";

  Tableau one = TableauOf(kWorkedExample, {3, 4});
  RebuiltTexts ones(one.blnBreuken);
  ASSERT_TRUE(SweepAndNormalize(one, 1, 1, ones));
  EXPECT_EQ(one.strTableau[1][2], " 1") << "a pivot row of 1 divides by nothing, yet shows";

  Tableau f = TableauOf({{-3, -2, 0, 0, 0}, {3, 1, 1, 0, 4}, {1, 3, 0, 1, 6}}, {3, 4}, kTrue);
  RebuiltTexts fractions(f.blnBreuken);
  ASSERT_TRUE(SweepAndNormalize(f, 1, 1, fractions));
  EXPECT_EQ(f.strTableau[1][2], " 1/3");
  EXPECT_EQ(f.strRL[1], " 1+1/3");
  EXPECT_EQ(f.strTableau[2][2], " 2+2/3");
  EXPECT_EQ(f.strRL[2], " 4+2/3");
  EXPECT_EQ(f.strRij_F[2], "-1");
}

// A series shares what it rebuilt and scanned; at its end it holds what the same sweeps leave
// one at a time.
TEST(SweepValues, ASeriesLeavesWhatTheSameSweepsLeaveOneAtATime) {
  const struct { int row, column; } pivots[] = {{2, 2}, {3, 1}, {1, 5}};
  for (Bool16 mode : {kFalse, kTrue}) {
    SCOPED_TRACE(mode == kFalse ? "decimals" : "fractions");
    Tableau series = TableauOf(kWyndor, {3, 4, 5}, mode);
    Tableau oneAtATime = series;
    RebuiltTexts shared(mode);
    for (const auto& p : pivots) {
      SweepAndNormalize(series, p.row, p.column, shared);
      RebuiltTexts own(mode);
      SweepAndNormalize(oneAtATime, p.row, p.column, own);
      EXPECT_EQ(Differences(series, oneAtATime), std::vector<std::string>{});
    }
  }
}

struct NormalizeCase {
  const char* name;
  Values start;
  int column;
  Values normalized;
};

TEST(NormalizeValues, DividesEveryRowWithANonZeroEntryByIt) {
  const NormalizeCase cases[] = {
      {"positive and negative entries; a zero row stays",
       {{-3, -2, 0, 0}, {2, 1, 0, 4}, {0, 5, 1, 5}, {-4, 2, 0, 8}},
       1,
       {{-3, -2, 0, 0}, {1, 0.5, 0, 2}, {0, 5, 1, 5}, {1, -0.5, -0, -2}}},
      {"an entry at the tolerance counts as zero",
       {{0, 0, 0}, {kNonZeroTolerance, 3, 6}, {-kNonZeroTolerance, 1, 2}},
       1,
       {{0, 0, 0}, {kNonZeroTolerance, 3, 6}, {-kNonZeroTolerance, 1, 2}}},
      {"an entry just above the tolerance divides",
       {{0, 0, 0}, {kAboveTolerance, 0, 0}, {-kAboveTolerance, 0, kAboveTolerance}},
       1,
       {{0, 0, 0}, {1, 0, 0}, {1, -0, -1}}},
      {"the column after the last divides no row", kWorkedExample, 5, kWorkedExample},
      {"column 0 divides no row", kWorkedExample, 0, kWorkedExample},
      {"a column of a larger problem divides no row", kWorkedExample, 25, kWorkedExample},
  };
  for (const NormalizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = TableauOf(c.start, std::vector<int>(c.start.size() - 1, 1));
    // What an earlier, larger problem left beside the tableau.
    for (int i = 0; i <= kMaxRows; ++i)
      t.dblTableau[i][0] = t.dblTableau[i][25] = t.dblTableau[i][t.NrKolommen() + 1] = 2;
    RebuiltTexts rebuilt(t.blnBreuken);
    NormalizeValues(t, c.column, rebuilt);
    EXPECT_EQ(ValuesOf(t), c.normalized);
  }
}

TEST(NormalizeValues, RebuildsTheDividedRowsEveryRightHandSideAndTheFRow) {
  Tableau t = TableauOf({{-3, -2, 0, 0, 0}, {1, 2, 0, 0, 4}, {0, 0, 0, 1, 5}}, {2, 4});
  RebuiltTexts rebuilt(t.blnBreuken);
  NormalizeValues(t, 2, rebuilt);
  EXPECT_EQ(t.strTableau[1][1], " 0.5");
  EXPECT_EQ(t.strTableau[2][1], "?") << "row 2 has 0 in the column";
  EXPECT_EQ(t.strRL[2], " 5");
  EXPECT_EQ(t.strRij_F[1], "-3");
}

// What is no pivot is refused, and nothing changes: not a value, not a text, not the basis.
TEST(SweepValues, RefusesAZeroPivotAndAPivotOutsideTheTableau) {
  const struct {
    const char* name;
    int row, column;
    double entry;  // written at the pivot when it lies inside the arrays
  } cases[] = {
      {"a zero pivot", 1, 2, 0},
      {"a pivot at the tolerance", 2, 3, kNonZeroTolerance},
      {"a negative pivot at the tolerance", 2, 3, -kNonZeroTolerance},
      {"row 0", 0, 1, 1},
      {"the row after the last", 4, 1, 1},
      {"a row of a larger problem", kMaxRows, 1, 1},
      {"a negative row", -1, 1, 1},
      {"column 0", 1, 0, 1},
      {"the column after the last", 1, 8, 1},
      {"a column of a larger problem", 2, 25, 1},
      {"a column beyond the arrays", 1, kMaxColumns + 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = MarkedTableau();  // 3 rows and 7 columns, every cell around them marked too
    if (c.row >= 0 && c.row <= kMaxRows && c.column >= 0 && c.column <= kMaxColumns)
      t.dblTableau[c.row][c.column] = c.entry;
    const Tableau before = t;
    RebuiltTexts rebuilt(t.blnBreuken);
    EXPECT_FALSE(SweepValues(t, c.row, c.column, rebuilt));
    EXPECT_EQ(Differences(before, t), std::vector<std::string>{});
  }
}

TEST(SweepValues, APivotJustAboveTheToleranceSweeps) {
  for (double pivot : {kAboveTolerance, -kAboveTolerance}) {
    SCOPED_TRACE(pivot);
    Tableau t = TableauOf({{-1, 0, 0}, {pivot, 1, 1}, {1, 0, 1}}, {2, 0});
    RebuiltTexts rebuilt(t.blnBreuken);
    ASSERT_TRUE(SweepValues(t, 1, 1, rebuilt));
    EXPECT_NEAR(t.dblRij_F[1], 0, 1e-12);
    EXPECT_NEAR(t.dblTableau[2][1], 0, 1e-12);
    EXPECT_EQ(t.intBasis[1], 1);
  }
}

// A row is swept only when its factor, minus its entry over the pivot, is above the tolerance.
TEST(SweepValues, ARowWhoseFactorIsAtTheToleranceIsLeftAlone) {
  const struct {
    double entry;
    bool swept;
  } cases[] = {
      {kNonZeroTolerance, false},
      {-kNonZeroTolerance, false},
      {kAboveTolerance, true},
      {-kAboveTolerance, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Tableau t = TableauOf({{0, 0, 0}, {1, 1, 1}, {c.entry, 0, 0}}, {1, 2});
    RebuiltTexts rebuilt(t.blnBreuken);
    ASSERT_TRUE(SweepValues(t, 1, 1, rebuilt));
    EXPECT_EQ(t.dblTableau[2][1] == 0, c.swept);
    EXPECT_EQ(t.strRL[2] == "?", !c.swept);
  }
}

}  // namespace
}  // namespace tablaris
