/*
 * Checks how ReadPropertyBag turns key and value pairs into counts, a built tableau and control
 * texts, for bags that read through and for bags that stop part-way. The tests hand one or more
 * bags to a fresh EngineFixture, then look at the tableau, the control and the recorded face
 * calls. An empty optional means success; otherwise a PropertyError names the key, the value and
 * the reason. Where leftovers matter, a test first writes fields of the tableau or reads an
 * earlier bag, so that a kept value can be told from a newly read one.
 */
#include "engine/commands/property_bag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_face.h"

namespace tablaris {
namespace {

// Row 0 stands for the F row, higher numbers for constraint rows. Columns count from 1, so
// texts[0] is column 1; the right-hand side is not included.
std::vector<std::string> RowTexts(const Tableau& t, int row) {
  std::vector<std::string> texts;
  for (int j = 1; j <= t.NrKolommen(); ++j)
    texts.push_back(row == 0 ? std::string(t.strRij_F[j]) : std::string(t.strTableau[row][j]));
  return texts;
}

// Expected values are written as bare braces in this field order, so reordering the fields would
// silently change what the tests ask for.
struct Counts {
  int beslis, le, ge, eq, bigM;
};

Counts CountsOf(const Tableau& t) {
  return {t.NrBeslisVar, t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen, t.BigM};
}

// EXPECT_EQ needs this, since a plain struct has no equality of its own.
bool operator==(const Counts& a, const Counts& b) {
  return a.beslis == b.beslis && a.le == b.le && a.ge == b.ge && a.eq == b.eq && a.bigM == b.bigM;
}

// gtest finds this by the namespace of its argument, so it stays beside Counts. {3, 1, 0, 2, 9}
// prints as 3/1/0/2 M=9.
void PrintTo(const Counts& c, std::ostream* out) {
  *out << c.beslis << "/" << c.le << "/" << c.ge << "/" << c.eq << " M=" << c.bigM;
}

}  // namespace

// Stands outside the unnamed namespace because gtest looks for PrintTo in the namespace of the
// printed type, and that lookup does not follow into an unnamed one.
void PrintTo(const PropertyError& e, std::ostream* out) {
  *out << e.key << "=" << e.value << ": " << e.description;
}

namespace {

TEST(PropertyBag, AnEmptyBagGivesTheDefaultProblem) {
  EngineFixture f;
  // Values unlike the defaults, so that 2 and 100 below can only come from the reading and not
  // from what was there.
  f.tableau.NrBeslisVar = 5;
  f.tableau.BigM = 7;
  EXPECT_EQ(ReadPropertyBag(f.context, {}), std::nullopt);
  const Tableau& t = f.tableau;
  EXPECT_EQ(CountsOf(t), (Counts{2, 2, 0, 0, 100}));
  EXPECT_EQ(t.NrKolommen(), 4);
  // Columns 1 and 2 are the decision variables, so the slack of row 1 is column 3 and that of row
  // 2 is column 4.
  EXPECT_EQ(t.intBasis[1], 3);
  EXPECT_EQ(t.intBasis[2], 4);
  EXPECT_EQ(RowTexts(t, 0), (std::vector<std::string>{" 0", " 0", " 0", " 0"}));
  EXPECT_EQ(RowTexts(t, 1), (std::vector<std::string>{" 0", " 0", " 1", " 0"}));
  // The text covers the decision columns only: two rows of two make four zeros, without the slack
  // columns.
  EXPECT_EQ(f.control.prmSTR_KleinerGelijkVglen, " 0, 0, 0, 0");
  EXPECT_EQ(f.face.CallsStartingWith("RefreshTableau").size(), 1u);
}

TEST(PropertyBag, ThreeDecisionVariablesFromTheirTexts) {
  EngineFixture f;
  const PropertyBag bag = {{"prmNrBeslisVar", "3"},
                           {"prmNrKleinerGelijkVglen", "2"},
                           {"prmSTR_DLfunctie", " -1, -2, -3"},
                           {"prmSTR_KleinerGelijkVglen", " 1, 2, 3, 4"}};
  EXPECT_EQ(ReadPropertyBag(f.context, bag), std::nullopt);
  const Tableau& t = f.tableau;
  EXPECT_EQ(RowTexts(t, 0), (std::vector<std::string>{" -1", " -2", " -3", " 0", " 0"}));
  EXPECT_EQ(RowTexts(t, 1), (std::vector<std::string>{" 1", " 2", " 3", " 1", " 0"}));
  // The block fills the decision columns row by row, three to a row here, so the fourth number
  // opens row 2. Cells the text does not reach stay at 0, and the slack columns keep their ones.
  EXPECT_EQ(RowTexts(t, 2), (std::vector<std::string>{" 4", " 0", " 0", " 0", " 1"}));
  EXPECT_EQ(t.strRL[1], " 0");
  EXPECT_EQ(t.strRL[2], " 0");
  EXPECT_EQ(f.control.prmSTR_DLfunctie, " -1, -2, -3");
}

TEST(PropertyBag, CountsAreReadAsNumbersRoundedHalfToEven) {
  // A half goes to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4. -0.4 rounds to 0 and
  // is accepted, and &H8 is read as hexadecimal.
  const struct {
    const char* value;
    int count;
  } cases[] = {{" 3 ", 3}, {"+3", 3},  {"3.", 3},  {"1E1", 10}, {"&H8", 8},
               {"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {"-0.4", 0}, {"9.49", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EngineFixture f;
    EXPECT_EQ(ReadPropertyBag(f.context, {{"prmNrBeslisVar", c.value}}), std::nullopt);
    EXPECT_EQ(f.tableau.NrBeslisVar, c.count);
  }
  EngineFixture f;
  EXPECT_EQ(ReadPropertyBag(f.context, {{"prmBigM", "-32768"}}), std::nullopt);
  EXPECT_EQ(f.tableau.BigM, -32768) << "M takes any 16-bit value";
}

// A bad value stops the reading at its key: later keys are not read, the tableau is built
// from the counts read so far, and no text is applied.
TEST(PropertyBag, ABadCountStopsTheReadingAtItsKey) {
  // In after, counts before the bad key come from the bag; the bad one and those behind it keep
  // the preset values. With prmNrGelijkVglen at -1 that is 3, 1, 0 from the bag, then 0 and 9 from
  // the presets.
  const struct {
    const char* key;
    const char* value;
    const char* why;
    Counts after;
  } cases[] = {
      {"prmNrBeslisVar", "drie", "geen getal", {9, 1, 1, 0, 9}},
      {"prmNrBeslisVar", "1,5", "geen getal", {9, 1, 1, 0, 9}},
      {"prmNrBeslisVar", "", "geen getal", {9, 1, 1, 0, 9}},
      {"prmNrKleinerGelijkVglen", "3abc", "geen getal", {3, 1, 1, 0, 9}},
      {"prmNrGroterGelijkVglen", "70000", "16 bits", {3, 1, 1, 0, 9}},
      {"prmNrGelijkVglen", "-1", "tussen 0 en 10", {3, 1, 0, 0, 9}},
      {"prmNrGelijkVglen", "11", "tussen 0 en 10", {3, 1, 0, 0, 9}},
      {"prmBigM", "40000", "16 bits", {3, 1, 0, 2, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    EngineFixture f;
    Tableau& t = f.tableau;
    // The presets differ from the bag except for the <= count, which is 1 in both, so nearly every
    // count shows whether its key was read.
    t.NrBeslisVar = t.BigM = 9;
    t.NrKleinerGelijkVglen = t.NrGroterGelijkVglen = 1;
    t.NrGelijkVglen = 0;
    PropertyBag bag = {{"prmNrBeslisVar", "3"},
                       {"prmNrKleinerGelijkVglen", "1"},
                       {"prmNrGroterGelijkVglen", "0"},
                       {"prmNrGelijkVglen", "2"},
                       {"prmBigM", "50"},
                       {"prmSTR_DLfunctie", " 5"}};
    // Spoils one entry of an otherwise good bag, so the error can only come from that key.
    for (auto& [name, value] : bag) {
      if (name == c.key) value = c.value;
    }
    const auto error = ReadPropertyBag(f.context, bag);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->key, c.key);
    EXPECT_EQ(error->value, c.value);
    EXPECT_NE(error->description.find(c.why), std::string::npos) << error->description;
    EXPECT_NE(error->description.find(c.key), std::string::npos) << error->description;
    EXPECT_EQ(CountsOf(t), c.after);
    // The tableau fits the counts in force, and no text was applied.
    EXPECT_EQ(t.NrKolommen(), t.NrBeslisVar + t.NrSlackVar + t.NrSurplusVar + t.NrKunstmatigeVar);
    // The bag holds " 5" for this cell; the 0 shows that the text was passed over.
    EXPECT_EQ(t.strRij_F[1], " 0");
    EXPECT_EQ(f.control.prmSTR_DLfunctie, "");
    EXPECT_EQ(f.face.CallsStartingWith("RefreshTableau").size(), 1u);
  }
}

// The artificial count follows the >= and = counts in force, though the reading stopped
// before it was set: every row's basis column is a column of the tableau, and every
// artificial column has its row.
TEST(PropertyBag, AReadingStoppedAtTheEqualCountBuildsAWholeTableau) {
  // First case: the default problem has no artificial variable, and one >= row brings 1. Second
  // case: one >= and one = row had 2; the >= row goes, while the = count of 1 stays because its
  // new value is unreadable, which leaves 1.
  const struct {
    const char* name;
    PropertyBag before;
    const char* groterGelijk;
    int kunstmatig;
  } cases[] = {
      {"a >= row added", {}, "1", 1},
      {"the >= row taken away",
       {{"prmNrGroterGelijkVglen", "1"}, {"prmNrGelijkVglen", "1"}},
       "0",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    ASSERT_EQ(ReadPropertyBag(f.context, c.before), std::nullopt);
    const auto error = ReadPropertyBag(
        f.context, {{"prmNrGroterGelijkVglen", c.groterGelijk}, {"prmNrGelijkVglen", "x"}});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->key, "prmNrGelijkVglen");
    const Tableau& t = f.tableau;
    EXPECT_EQ(t.NrKunstmatigeVar, c.kunstmatig);
    for (int i = 1; i <= t.NrVglen(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GE(t.intBasis[i], 1);
      EXPECT_LE(t.intBasis[i], t.NrKolommen());
    }
  }
}

TEST(PropertyBag, KeysAreExactAndTheFirstOfARepeatedKeyCounts) {
  EngineFixture f;
  // The first two keys differ in case and by a trailing blank, so they match nothing and raise no
  // error. The third entry is the first real match and wins over the 4.
  const PropertyBag bag = {{"prmnrbeslisvar", "5"},
                           {"prmNrBeslisVar ", "6"},
                           {"prmNrBeslisVar", "3"},
                           {"prmNrBeslisVar", "4"},
                           {"prmSTR_RL", " 7 , 8"}};
  EXPECT_EQ(ReadPropertyBag(f.context, bag), std::nullopt);
  EXPECT_EQ(f.tableau.NrBeslisVar, 3);
  EXPECT_EQ(f.tableau.strRL[1], " 7 ") << "values are used exactly, blanks included";
}

TEST(PropertyBag, CountsThatDoNotFitTogetherLeaveTheModelAsItWas) {
  EngineFixture f;
  ASSERT_EQ(ReadPropertyBag(f.context, {{"prmSTR_RL", " 4, 6"}}), std::nullopt);
  // Each 6 is allowed by itself, but together they make 12 rows. No single key is at fault, so the
  // error's key is empty, and unlike after a bad count nothing read so far is kept: M stays 100,
  // not 7.
  const auto error = ReadPropertyBag(
      f.context,
      {{"prmNrKleinerGelijkVglen", "6"}, {"prmNrGroterGelijkVglen", "6"}, {"prmBigM", "7"}});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->key, "");
  EXPECT_NE(error->description.find("12 vergelijkingen"), std::string::npos) << error->description;
  EXPECT_EQ(CountsOf(f.tableau), (Counts{2, 2, 0, 0, 100}));
  EXPECT_EQ(f.tableau.NrSurplusVar, 0);
  // The text of the first reading survives too, so the tableau was not rebuilt.
  EXPECT_EQ(f.tableau.strRL[2], " 6");

  // Ten decision variables and ten >= rows are the widest tableau there is.
  EXPECT_EQ(ReadPropertyBag(f.context, {{"prmNrBeslisVar", "10"},
                                        {"prmNrKleinerGelijkVglen", "0"},
                                        {"prmNrGroterGelijkVglen", "10"}}),
            std::nullopt);
  // Ten decision, ten surplus and ten artificial columns. The <= count has to be given as 0, since
  // its default of 2 would make twelve rows.
  EXPECT_EQ(f.tableau.NrKolommen(), 30);
}

}  // namespace
}  // namespace tablaris
