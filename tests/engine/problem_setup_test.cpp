/*
 * Tests how a tableau gets its shape and its first values. The counts of variables and rows fix
 * the column blocks, InitTableau fills in the slack, surplus and artificial columns with the
 * starting basis, and comma-separated texts supply the coefficients. Cells hold a text and a
 * number side by side, with a second Begin copy, so a change has to keep these in step. After the
 * row counts change, RecomputeDerivedCounts must run before InitTableau. Cells and text fields
 * count from 1.
 */
#include "engine/model/problem_setup.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/engine/problems.h"

namespace tablaris {
namespace {

// Decisions and slacks share the letter x and one running number, so after two decisions the first
// slack is x3; s, q and r each start again at 1.
std::string Name(const ColumnClass& c) {
  switch (c.kind) {
    case ColumnKind::kDecision:
    case ColumnKind::kSlack:
      return "x" + std::to_string(c.number);
    case ColumnKind::kSurplus:
      return "s" + std::to_string(c.number);
    case ColumnKind::kArtificialGreater:
      return "q" + std::to_string(c.number);
    case ColumnKind::kArtificialEqual:
      return "r" + std::to_string(c.number);
    case ColumnKind::kNone:
      break;
  }
  return "-";
}

std::vector<std::string> ColumnNames(const Tableau& t) {
  std::vector<std::string> names;
  // Goes one position past either end, so the expected lists also check that columns 0 and
  // NrKolommen() + 1 have no kind.
  for (int j = 0; j <= t.NrKolommen() + 1; ++j)
    names.push_back(Name(t.ClassifyColumn(j)));
  return names;
}

TEST(TableauModel, ColumnsAreClassifiedInTheirFixedOrder) {
  Tableau start;
  EXPECT_EQ(start.NrVglen(), 2);
  EXPECT_EQ(ColumnNames(start), (std::vector<std::string>{"-", "x1", "x2", "x3", "x4", "-"}));
  EXPECT_EQ(start.ClassifyColumn(3).kind, ColumnKind::kSlack);

  Tableau mixed;
  mixed.NrKleinerGelijkVglen = 1;
  mixed.NrGroterGelijkVglen = 2;
  mixed.NrGelijkVglen = 1;
  mixed.RecomputeDerivedCounts();
  // 2 decisions, 1 slack, 2 surplus and 3 artificials: two q for the >= rows and one r for the =
  // row.
  EXPECT_EQ(mixed.NrKolommen(), 8);
  EXPECT_EQ(mixed.NrVglen(), 4);
  EXPECT_EQ(ColumnNames(mixed),
            (std::vector<std::string>{"-", "x1", "x2", "x3", "s1", "s2", "q1", "q2", "r1", "-"}));
  EXPECT_EQ(mixed.ClassifyColumn(4).kind, ColumnKind::kSurplus);
  EXPECT_EQ(mixed.ClassifyColumn(7).kind, ColumnKind::kArtificialGreater);
  EXPECT_EQ(mixed.ClassifyColumn(8).kind, ColumnKind::kArtificialEqual);

  // A file or a script may leave the surplus count apart from the >= rows: the blocks follow
  // the counts that make up NrKolommen, so every column still has one kind.
  Tableau unmatched = mixed;
  // The q block takes its length from the surplus count, here 1, and the other 2 of the 3
  // artificials become r.
  unmatched.NrSurplusVar = 1;
  EXPECT_EQ(unmatched.NrKolommen(), 7);
  EXPECT_EQ(ColumnNames(unmatched),
            (std::vector<std::string>{"-", "x1", "x2", "x3", "s1", "q1", "r1", "r2", "-"}));
  unmatched.NrSurplusVar = 4;
  // Four surplus columns would want four q, but with 2 artificials the q block ends there and no r
  // is left.
  unmatched.NrKunstmatigeVar = 2;
  EXPECT_EQ(ColumnNames(unmatched), (std::vector<std::string>{"-", "x1", "x2", "x3", "s1", "s2",
                                                              "s3", "s4", "q1", "q2", "-"}));
}

TEST(TableauModel, OneSharedModelPerThread) {
  Tableau& here = SharedTableau();
  EXPECT_EQ(&here, &SharedTableau());
  EXPECT_EQ(here.BigM, 100) << "the start values of library start";
  const Tableau* there = nullptr;
  // The pointer is compared but not read, because the thread it came from has ended by then.
  std::thread([&] { there = &SharedTableau(); }).join();
  EXPECT_NE(there, &here);
}

TEST(InitTableau, WorkedExampleFromParameterTexts) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  const Tableau& t = f.tableau;
  const std::vector<std::string> fRow(t.strRij_F.begin() + 1, t.strRij_F.begin() + 5);
  EXPECT_EQ(fRow, (std::vector<std::string>{" -3", " -2", " 0", " 0"}));
  EXPECT_EQ(t.dblRij_F[1], -3);
  EXPECT_EQ(t.dblRij_F[2], -2);
  const double rows[3][5] = {{}, {1, 1, 1, 0, 4}, {1, 3, 0, 1, 6}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(t.dblTableau[i][j], rows[i][j - 1]) << i << "," << j;
      EXPECT_EQ(t.dblBeginTableau[i][j], rows[i][j - 1]);
    }
    EXPECT_EQ(t.dblRL[i], rows[i][4]);
  }
  EXPECT_EQ(t.strTableau[1][1], " 1");
  EXPECT_EQ(t.strTableau[1][2], " 1");
  EXPECT_EQ(t.strTableau[2][2], " 3");
  EXPECT_EQ(t.strTableau[2][3], " 0");
  EXPECT_EQ(t.strRL[2], " 6");
  EXPECT_EQ(t.strBeginRL[2], " 6");
  // The slack columns 3 and 4 form the starting basis: each has a 1 in its own row and a 0 in the
  // other.
  EXPECT_EQ(t.intBasis[1], 3);
  EXPECT_EQ(t.intBasis[2], 4);
  EXPECT_EQ(t.intBeginBasis[2], 4);
  EXPECT_EQ(t.strFRL, " 0");
  EXPECT_EQ(t.dblFRL, 0);
  EXPECT_EQ(t.intTableauNr, 1);
  EXPECT_EQ(f.control.prmSTR_DLfunctie, " -3, -2");
}

TEST(InitTableau, BigMLayout) {
  Tableau t;
  t.NrKleinerGelijkVglen = 1;
  t.NrGroterGelijkVglen = 1;
  t.RecomputeDerivedCounts();
  ASSERT_TRUE(InitTableau(t));
  ASSERT_EQ(t.NrKolommen(), 5);
  // Without problem texts the decision columns are zero, and the artificial in column 5 carries
  // BigM. A number that is not negative has a blank where the minus sign would stand.
  const std::string fTexts[] = {" 0", " 0", " 0", " 0", " 100"};
  for (int j = 1; j <= 5; ++j)
    EXPECT_EQ(t.strRij_F[j], fTexts[j - 1]) << j;
  EXPECT_EQ(t.dblRij_F[5], 100);
  EXPECT_EQ(t.strTableau[2][4], "-1");
  EXPECT_EQ(t.dblTableau[2][4], -1);
  const double tail[3][3] = {{}, {1, 0, 0}, {0, -1, 1}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 3; j <= 5; ++j)
      EXPECT_EQ(t.dblTableau[i][j], tail[i][j - 3]) << i << "," << j;
  }
  EXPECT_EQ(t.intBasis[1], 3);
  // The >= row starts with its artificial; the surplus in column 4 has -1 there and would start
  // negative for a positive RL.
  EXPECT_EQ(t.intBasis[2], 5);
}

TEST(InitTableau, EqualityRowsOnlyHaveTheirArtificialsRightAfterTheDecisions) {
  Tableau t;
  t.NrKleinerGelijkVglen = 0;
  t.NrGelijkVglen = 2;
  t.BigM = -7;
  t.RecomputeDerivedCounts();
  ASSERT_TRUE(InitTableau(t));
  EXPECT_EQ(t.intBasis[1], 3);
  EXPECT_EQ(t.intBasis[2], 4);
  EXPECT_EQ(t.ClassifyColumn(3).kind, ColumnKind::kArtificialEqual);
  EXPECT_EQ(t.strRij_F[4], "-7");
  EXPECT_EQ(t.dblTableau[2][4], 1);
  EXPECT_EQ(t.dblTableau[2][3], 0);
}

TEST(InitTableau, RefusesCountsBeyondTheBounds) {
  // Eleven rows with 2 decisions make 13 columns, so there the row count is what is refused; 25 +
  // 6 makes 31 columns with just 6 rows.
  const struct {
    const char* name;
    int beslis, le, ge, eq;
  } cases[] = {
      {"11 rows", 2, 11, 0, 0},
      {"31 columns", 25, 6, 0, 0},
      {"negative", 2, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t;
    // A first setup with valid counts, so that the marker text can show that a refusal leaves the
    // old contents alone.
    InitTableau(t);
    t.strRij_F[1] = "kept";
    t.NrBeslisVar = static_cast<std::int16_t>(c.beslis);
    t.NrKleinerGelijkVglen = static_cast<std::int16_t>(c.le);
    t.NrGroterGelijkVglen = static_cast<std::int16_t>(c.ge);
    t.NrGelijkVglen = static_cast<std::int16_t>(c.eq);
    t.RecomputeDerivedCounts();
    EXPECT_FALSE(InitTableau(t));
    EXPECT_EQ(t.strRij_F[1], "kept");
  }
}

struct SplitCase {
  const char* name;
  int count;
  const char* text;
  std::vector<std::string> expected;  // positions 1.., "?" = untouched
};

TEST(SplitParameterText, StoresFieldsExactlyAndLeavesMissingOnesAlone) {
  // An empty field still uses up its position: "1,,3" stores 3 in position 3 and leaves position 2
  // as it was. A single blank is not empty and is stored. An empty text gives " 0" for the first
  // field, and a count of 0 still stores one field.
  const SplitCase cases[] = {
      {"blanks kept", 2, " -3, -2", {" -3", " -2", "?"}},
      {"extra fields dropped", 2, "1,2,3", {"1", "2", "?"}},
      {"trailing comma", 3, " 5,", {" 5", "?", "?"}},
      {"empty text", 2, "", {" 0", "?"}},
      {"empty field", 3, "1,,3", {"1", "?", "3"}},
      {"leading comma", 2, ",2", {"?", "2"}},
      {"fewer fields", 3, "1, 2", {"1", " 2", "?"}},
      {"count 0 stores the first field", 0, "4,5", {"4", "?"}},
      {"blank field", 2, "1, ,3", {"1", " ", "?"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<std::string, 5> target;
    target.fill("?");
    SplitParameterText(c.count, c.text, target);
    for (std::size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(target[k + 1], c.expected[k]);
  }
}

TEST(SplitParameterText, NeverWritesBeyondItsTarget) {
  // Positions 1 and 2 are what fits, so the size of the target ends the storing before the count
  // of 100 does.
  std::array<std::string, 3> target;
  SplitParameterText(100, "1,2,3,4,5,6", target);
  EXPECT_EQ(target[2], "2");
}

TEST(ApplyParameterText, MissingFieldsKeepTheirTextAndBadNumbersTheirLeadingNumber) {
  EngineFixture f;
  ProblemTexts p;
  p.beslis = 3;
  p.objective = " 7, 8, 9";
  SetUpProblem(f, p);
  Tableau& t = f.tableau;

  // The second field is empty and the third is missing, so 8 and 9 stay from the objective text.
  ApplyParameterText(t, f.control, ParameterText::kDLfunctie, " 5,");
  EXPECT_EQ(t.strRij_F[1], " 5");
  EXPECT_EQ(t.strRij_F[2], " 8");
  EXPECT_EQ(t.dblBeginRij_F[3], 9);

  ApplyParameterText(t, f.control, ParameterText::kDLfunctie, "");
  EXPECT_EQ(t.strRij_F[1], " 0");
  EXPECT_EQ(t.strRij_F[2], " 8");

  // A block is one list for its rows, three fields to a row here, so row 2 gets none. Unlike the
  // objective, a block fills missing fields with zeros.
  ApplyParameterText(t, f.control, ParameterText::kKleinerGelijkVglen, " 1/2, abc, 3");
  EXPECT_EQ(t.strTableau[1][1], " 1/2");
  EXPECT_EQ(t.dblTableau[1][1], 1);
  EXPECT_EQ(t.strBeginTableau[1][2], " abc");
  EXPECT_EQ(t.dblTableau[1][2], 0);
  EXPECT_EQ(t.dblTableau[1][3], 3);
  EXPECT_EQ(t.strTableau[2][1], " 0") << "a missing block field becomes \" 0\"";
}

// Without decision variables no text has a field to fill, and the cells of the other
// columns keep their texts, in step with their values.
TEST(ApplyParameterText, WithoutDecisionVariablesNoTextChangesACell) {
  EngineFixture f;
  // The columns are s1, q1 and r1. SplitParameterText stores a first field even for a count of 0,
  // so a plain split of " 2, 3" would change the text of s1.
  SetUpProblem(f, MakeProblem(0, 0, 1, 1, "", "", "", "", ""));
  const Tableau before = f.tableau;
  const struct {
    ParameterText which;
    const char* text;
  } cases[] = {{ParameterText::kDLfunctie, " 2, 3"},
               {ParameterText::kGroterGelijkVglen, " 4"},
               {ParameterText::kGelijkVglen, " 5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ApplyParameterText(f.tableau, f.control, c.which, c.text);
    for (int j = 1; j <= before.NrKolommen(); ++j) {
      SCOPED_TRACE(j);
      EXPECT_EQ(f.tableau.strRij_F[j], before.strRij_F[j].str());
      EXPECT_EQ(f.tableau.strTableau[1][j], before.strTableau[1][j].str());
      EXPECT_EQ(f.tableau.strTableau[2][j], before.strTableau[2][j].str());
    }
  }
}

TEST(ApplyParameterText, BlocksFillTheirOwnRowsOnly) {
  EngineFixture f;
  SetUpProblem(f,
               MakeProblem(2, 2, 1, 1, "", " 1, 2, 3", "4, 5", "6, 7, 99", "10, 20, 30, 40, 50"));
  const Tableau& t = f.tableau;
  // The <= text gives row 1 its 1 and 2 and row 2 its 3, with a zero for the missing fourth field.
  // The 99 has no decision column left in row 4, and the RL of 50 has no fifth row, so both are
  // dropped.
  const double expected[5][3] = {{}, {1, 2}, {3, 0}, {4, 5}, {6, 7}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(t.dblTableau[i][1], expected[i][0]) << i;
    EXPECT_EQ(t.dblTableau[i][2], expected[i][1]) << i;
    EXPECT_EQ(t.dblBeginRL[i], 10.0 * i);
  }
  EXPECT_EQ(t.strTableau[2][2], " 0");
  EXPECT_EQ(t.strRL[4], " 40");
  // After x1 to x4 come s1 in column 5 and q1 in column 6, the basic variable of the >= row.
  EXPECT_EQ(t.dblTableau[3][5], -1) << "the surplus column stays";
  EXPECT_EQ(t.intBasis[3], 6);
}

}  // namespace
}  // namespace tablaris
