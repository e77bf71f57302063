// The counts a page script sets wait for its set-up; meanwhile the model is the tableau there
// is, and saves and opens as that.
#include "engine/model/script_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/commands/tableau_file.h"
#include "engine/model/count_bounds.h"
#include "engine/model/problem_setup.h"
#include "support/tableau_differences.h"
#include "tests/engine/problems.h"
#include "tests/engine/temp_folder.h"

namespace tablaris {
namespace {

const std::vector<std::string> kNone;

class ScriptCountsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpProblem(f_, WorkedExample()); }

  Tableau& model() { return f_.tableau; }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  EngineFixture f_;
  TempFolder folder_;
};

// A script that set 6 <= rows and 5 >= rows could not show them, and the tableau it left
// could once not be saved: the writer took the counts the script had set.
TEST_F(ScriptCountsTest, CountsThatDoNotFitLeaveATableauThatSavesAndOpensAsItIs) {
  const Tableau shown = model();
  EXPECT_EQ(SetScriptCount(model(), &ProblemCounts::NrKleinerGelijkVglen, 6), std::nullopt);
  EXPECT_EQ(SetScriptCount(model(), &ProblemCounts::NrGroterGelijkVglen, 5), std::nullopt);
  const auto refusal = TakeScriptCounts(model(), CountsProblemOnceDerived);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->find("11 vergelijkingen"), std::string::npos) << *refusal;
  EXPECT_EQ(Differences(shown, model()), std::vector<std::string>{"scriptCounts"})
      << "only the held counts beside the tableau";

  ASSERT_EQ(SchrijfTableau(model(), Path("werk.tbl")).description, "");
  Tableau reopened;
  ASSERT_EQ(LeesTableau(reopened, Path("werk.tbl")).description, "");
  EXPECT_EQ(Differences(shown, reopened), kNone);

  // The script mends its counts, and its next set-up takes them.
  EXPECT_EQ(SetScriptCount(model(), &ProblemCounts::NrGroterGelijkVglen, 0), std::nullopt);
  EXPECT_EQ(TakeScriptCounts(model(), CountsProblemOnceDerived), std::nullopt);
  EXPECT_EQ(model().NrVglen(), 6);
  EXPECT_FALSE(model().scriptCounts.has_value());
}

TEST_F(ScriptCountsTest, HeldCountsAreTheNextSetUpsUnlessAnotherProblemComesFirst) {
  const ProblemCounts shown = model().Counts();
  ASSERT_EQ(SchrijfTableau(model(), Path("eigen.tbl")).description, "");
  const struct {
    const char* name;
    void (*setUp)(Tableau& t, const std::string& file);
    bool heldCountsTaken;
  } cases[] = {
      {"the script's own set-up",
       [](Tableau& t, const std::string&) {
         EXPECT_EQ(TakeScriptCounts(t, CountsProblemOnceDerived), std::nullopt);
       },
       true},
      {"a new problem", [](Tableau& t, const std::string&) { EXPECT_TRUE(InitTableau(t)); }, false},
      {"a file read",
       [](Tableau& t, const std::string& file) { EXPECT_EQ(LeesTableau(t, file).description, ""); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model().SetCounts(shown);
    EXPECT_EQ(SetScriptCount(model(), &ProblemCounts::NrBeslisVar, 3), std::nullopt);
    SetScriptBigM(model(), 50);
    EXPECT_EQ(model().Counts(), shown) << "the model's counts are its tableau's";
    ProblemCounts held = shown;
    held.NrBeslisVar = 3;
    held.BigM = 50;
    EXPECT_EQ(CountsToSetUp(model()), held);

    c.setUp(model(), Path("eigen.tbl"));
    EXPECT_EQ(model().Counts(), c.heldCountsTaken ? held : shown);
    EXPECT_FALSE(model().scriptCounts.has_value()) << "nothing held after a set-up";
  }
}

}  // namespace
}  // namespace tablaris
