// What the result windows show, read from the model, and what their OK writes.
#include "face/result_windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tablaris {
namespace {

// Checks what the result windows take from a tableau and what they write back, without opening a
// window. Most tests fill a tableau by hand, build the content with PivotElementOf,
// BasisSolutionModel, MeldingOf or FoutmeldingOf, and compare the texts. Where the column blocks
// matter, WithCounts assigns the four counts and then recomputes the derived ones, which would
// otherwise lag behind the assigned fields. The state that passes both ways is blnUitvoeren:
// building the basis model lowers it and Ok raises it, while PivotElementOf leaves it alone.
Tableau WithCounts(int decision, int le, int ge, int eq) {
  Tableau tableau;
  tableau.NrBeslisVar = static_cast<std::int16_t>(decision);
  tableau.NrKleinerGelijkVglen = static_cast<std::int16_t>(le);
  tableau.NrGroterGelijkVglen = static_cast<std::int16_t>(ge);
  tableau.NrGelijkVglen = static_cast<std::int16_t>(eq);
  tableau.RecomputeDerivedCounts();
  return tableau;
}

// ---- frmPivot_element

TEST(PivotElementOf, ShowsTheRowAndColumnAsTheyStand) {
  const struct {
    std::int16_t row, column;
    const char* shownRow;
    const char* shownColumn;
  } cases[] = {{2, 5, "2", "5"}, {0, 0, "0", "0"}, {-3, 32767, "-3", "32767"}};
  for (const auto& c : cases) {
    Tableau tableau;
    tableau.intPivotRij = c.row;
    tableau.intPivotKolom = c.column;
    // The flag is raised beforehand so that the check after the call can tell a pure read from one
    // that lowers it, as the basis model's constructor does.
    tableau.blnUitvoeren = kTrue;
    const PivotElementContent shown = PivotElementOf(tableau);
    EXPECT_EQ(shown.row, c.shownRow);
    EXPECT_EQ(shown.column, c.shownColumn);
    EXPECT_EQ(tableau.blnUitvoeren, kTrue);
  }
}

// ---- frmBasis_Oplossing

TEST(BasisSolutionModel, ShowsOneRowPerConstraint) {
  // The rows shown are the sum of the three constraint counts, held between 0 and kMaxRows.
  // BeyondTheArrays adds up to 65534, which in 16 bits would wrap to -2 and show no row where ten
  // are expected. Negative adds up to -32773, which would wrap to 32763 and show ten where none
  // is.
  const struct {
    const char* name;
    int decision, le, ge, eq;
    int shown;
  } cases[] = {{"Three", 2, 3, 0, 0, 3},         {"OneOfEachKind", 2, 1, 1, 1, 3},
               {"One", 1, 1, 0, 0, 1},           {"Ten", 2, 4, 3, 3, 10},
               {"None", 2, 0, 0, 0, 0},          {"BeyondTheArrays", 2, 32767, 32767, 0, 10},
               {"Negative", 2, -32768, 0, -5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau tableau = WithCounts(c.decision, c.le, c.ge, c.eq);
    const BasisSolutionModel model(tableau);
    // Rows count from 1, so the loop runs up to and including kMaxRows.
    for (int i = 1; i <= kMaxRows; ++i)
      EXPECT_EQ(model.Rows()[i].shown, i <= c.shown) << "row " << i;
  }
}

// The number counts for a row whose column lies in a block; for kNone it is a filler that the test
// does not compare.
struct RowShown {
  ColumnKind kind;
  int number;
  const char* value;
};

// Every row is read, also those past the constraint rows; a column in no block is kNone, and
// the texts are shown unchanged.
TEST(BasisSolutionModel, ReadsEachRowsVariableAndTextOfItsValue) {
  // The blocks follow each other from column 1. With counts 2, 1, 1, 1 the decision variables take
  // columns 1 and 2, the slack 3, the surplus 4, the artificials 5 and 6, so 0, 7 and -1 fall
  // outside. A slack keeps its column number, while surplus and artificials count from 1 within
  // their own block.
  const struct {
    const char* name;
    Tableau tableau;
    std::vector<std::int16_t> basis;  // rows 1, 2, ...
    std::vector<const char*> values;
    std::vector<RowShown> rows;
  } cases[] = {
      {"StandardBasis3And1",
       WithCounts(2, 2, 0, 0),
       {3, 1},
       {" 12", "-3 1/2"},
       {{ColumnKind::kSlack, 3, " 12"}, {ColumnKind::kDecision, 1, "-3 1/2"}}},
      {"BigMSurplusAndArtificials",
       WithCounts(2, 1, 1, 1),
       {4, 5, 6},
       {"0", "", "7"},
       {{ColumnKind::kSurplus, 1, "0"},
        {ColumnKind::kArtificialGreater, 1, ""},
        {ColumnKind::kArtificialEqual, 1, "7"}}},
      {"SlackContinuesTheXNumbers",
       WithCounts(20, 10, 0, 0),
       {30, 21, 20},
       {"1", "2", "3"},
       {{ColumnKind::kSlack, 30, "1"},
        {ColumnKind::kSlack, 21, "2"},
        {ColumnKind::kDecision, 20, "3"}}},
      {"ColumnsInNoBlock",
       WithCounts(2, 1, 1, 1),
       {0, 7, -1},
       {"a", "b", "c"},
       {{ColumnKind::kNone, 0, "a"}, {ColumnKind::kNone, 0, "b"}, {ColumnKind::kNone, 0, "c"}}},
      {"HiddenRowsToo",
       WithCounts(2, 1, 0, 0),
       {3, 1, 0},
       {"4", "in a hidden row", ""},
       {{ColumnKind::kSlack, 3, "4"},
        {ColumnKind::kDecision, 1, "in a hidden row"},
        {ColumnKind::kNone, 0, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases are const and the model's constructor writes to its tableau, so each case works on
    // a copy.
    Tableau tableau = c.tableau;
    for (std::size_t i = 0; i < c.basis.size(); ++i) {
      // The lists count from 0 and the tableau's rows from 1, hence the shift by one.
      tableau.intBasis[i + 1] = c.basis[i];
      tableau.strRL[i + 1] = c.values[i];
    }
    tableau.strFRL = " 37 1/3";
    const BasisSolutionModel model(tableau);
    EXPECT_EQ(model.F(), " 37 1/3");
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const BasisRowContent& row = model.Rows()[i + 1];
      EXPECT_EQ(row.variable.kind, c.rows[i].kind);
      if (c.rows[i].kind != ColumnKind::kNone) {
        EXPECT_EQ(row.variable.number, c.rows[i].number);
      }
      EXPECT_EQ(row.value, c.rows[i].value);
    }
  }
}

// A row whose basic column lies in no block shows the designed name, not a variable's.
TEST(BasisSolutionModel, ARowInNoBlockKeepsTheDesignedName) {
  Tableau tableau = WithCounts(2, 2, 0, 0);
  tableau.intBasis[1] = 3;
  tableau.intBasis[2] = 0;
  const BasisSolutionModel model(tableau);
  EXPECT_TRUE(model.Rows()[1].Named());
  EXPECT_FALSE(model.Rows()[2].Named());
  EXPECT_STREQ(kBasisVarDesignedName, "basisvar");
}

TEST(BasisSolutionModel, LoadingLowersTheFlagAndOnlyOkRaisesIt) {
  Tableau tableau;
  tableau.blnUitvoeren = kTrue;
  // The copy is taken before a model exists, so the comparisons at the end cover both the loading
  // and the Ok.
  const Tableau before = tableau;
  {
    // This model goes out of scope without Ok, like a window that is closed: the flag it lowered
    // must stay low.
    const BasisSolutionModel closed(tableau);
    EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  }
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  BasisSolutionModel model(tableau);
  model.Ok();
  EXPECT_EQ(tableau.blnUitvoeren, kTrue);
  EXPECT_EQ(tableau.intBasis, before.intBasis);
  EXPECT_EQ(tableau.strFRL, before.strFRL);
}

// ---- frmMelding and frmFoutmelding

TEST(MeldingOf, ShowsTheMessageOfTheNumberWithThePictureForTheErrors) {
  // The tableau's own strMelding is shown for kMeldingTekst alone; the other numbers bring a fixed
  // text, and 2 brings an empty one.
  const struct {
    const char* name;
    std::int16_t number;
    const char* melding;
    const char* shown;
    MessageLook look;
  } cases[] = {
      {"Text", kMeldingTekst, "Kies een pivot", "Kies een pivot", MessageLook::kPlain},
      {"EmptyText", kMeldingTekst, "", "", MessageLook::kPlain},
      {"Invoerfout", kMeldingInvoerfout, "niet getoond", "Invoerfout!", MessageLook::kInvoerfout},
      {"Optimaal", kMeldingOptimaal, "niet getoond", "Optimale oplossing gevonden!",
       MessageLook::kPlain},
      {"Modelfout", kMeldingModelfout, "niet getoond", "Modelfout!", MessageLook::kModelfout},
      {"Unused", 2, "niet getoond", "", MessageLook::kPlain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau tableau;
    tableau.intMeldingNr = c.number;
    tableau.strMelding = c.melding;
    // Filled in every case, so that a message taken from the wrong field would show up in the
    // text.
    tableau.strFoutmelding = "niet getoond";
    const MessageContent message = MeldingOf(tableau);
    EXPECT_EQ(message.text, c.shown);
    EXPECT_EQ(message.look, c.look);
    EXPECT_EQ(message.WithPicture(), c.look != MessageLook::kPlain);
  }
}

TEST(FoutmeldingOf, ShowsTheErrorTextBesideThePicture) {
  Tableau tableau;
  tableau.intMeldingNr = kMeldingOptimaal;  // not what this window shows
  tableau.strMelding = "niet getoond";
  tableau.strFoutmelding = "Het bestand bestaat niet.\nKies een ander.";
  const MessageContent message = FoutmeldingOf(tableau);
  EXPECT_EQ(message.text, "Het bestand bestaat niet.\nKies een ander.");
  EXPECT_TRUE(message.WithPicture());
}

}  // namespace
}  // namespace tablaris
