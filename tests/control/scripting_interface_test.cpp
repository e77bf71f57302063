/*
 * Drives the control the way a page's script does, through a dispatch object, and reads the
 * results back from the visible boxes and the model. Counts set by a script are held apart from
 * the tableau until prmShow(true) sets up a new problem with them; texts go straight into the
 * current tableau, so they must follow the show. A call returns an empty DispatchError on success
 * and a message otherwise. The tableau is shared by the controls of the process, which the later
 * tests check with a second control and with one created by the plugin.
 */
#include <QPluginLoader>
#include <QTemporaryDir>
#include <fstream>

#include "control/control_factory.h"
#include "control/identity.h"
#include "control/object_safety.h"
#include "control/persisted_properties.h"
#include "engine/model/script_counts.h"
#include "face/dispatch.h"
#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

class ScriptingTest : public ControlTest {
 protected:
  // Makes a new wrapper for each call, so whatever lasts from one call to the next is kept behind
  // the context and not in the wrapper.
  VaroctrlDispatch script() { return VaroctrlDispatch(control_->Context()); }
  QString F(int j) { return rijF(j).text(); }
  QString RL(int i) { return rl(i).text(); }
};

// As a page's script sets a problem: counts, prmShow, then the texts.
TEST_F(ScriptingTest, AProblemIsSetInTheScriptingOrder) {
  // Set too early on purpose: the text shows at once, but the prmShow below sets up a new problem
  // and resets it to " 0".
  script().prmRL(" 9, 9");
  EXPECT_EQ(script().prmNrBeslisVar(3), std::nullopt);
  EXPECT_EQ(script().prmNrKleinerGelijkVglen(1), std::nullopt);
  EXPECT_EQ(script().prmNrGroterGelijkVglen(1), std::nullopt);
  // Unlike the early right-hand sides, this value outlives prmShow, as the last line of the test
  // checks.
  script().prmBigM(50);
  EXPECT_EQ(RL(1), " 9") << "counts wait for prmShow";
  EXPECT_FALSE(grid().RijF(5).isVisible());

  EXPECT_EQ(script().prmShow(true), std::nullopt);
  EXPECT_EQ(RL(1), " 0") << "a text set before prmShow is wiped";
  EXPECT_EQ(focusName(), "txtFocus") << "prmShow is a first show again";
  EXPECT_FALSE(control().Action(MenuItem::kGrafiek).isEnabled()) << "three decision variables";

  // A text holds one value per column or row, split at the commas with the leading space kept, so
  // the third value here becomes " -3".
  script().prmDLfunctie(" -1, -2, -3");
  script().prmKleinerGelijkVglen(" 1, 1, 1");
  script().prmGroterGelijkVglen(" 0, 1, 0");
  script().prmRL(" 4, 2");
  EXPECT_EQ(F(1), " -1");
  EXPECT_EQ(F(3), " -3");
  EXPECT_EQ(RL(2), " 2");
  // Three decision variables, one slack for the <= row, and a surplus plus an artificial variable
  // for the >= row make 3 + 1 + 2 = 6 columns.
  EXPECT_EQ(model().NrKolommen(), 6);
  EXPECT_EQ(model().BigM, 50);
}

TEST_F(ScriptingTest, ACountAloneOutsideItsRangeIsRefusedAndTheOldValueStays) {
  using Setter = DispatchError (VaroctrlDispatch::*)(std::int16_t);
  // Pairs each setter with the count it should change, as member pointers, so one loop covers the
  // four.
  const struct {
    Setter set;
    std::int16_t ProblemCounts::*count;
  } setters[] = {{&VaroctrlDispatch::prmNrBeslisVar, &ProblemCounts::NrBeslisVar},
                 {&VaroctrlDispatch::prmNrKleinerGelijkVglen, &ProblemCounts::NrKleinerGelijkVglen},
                 {&VaroctrlDispatch::prmNrGroterGelijkVglen, &ProblemCounts::NrGroterGelijkVglen},
                 {&VaroctrlDispatch::prmNrGelijkVglen, &ProblemCounts::NrGelijkVglen}};
  VaroctrlDispatch dispatch(control().Context());
  for (const auto& s : setters) {
    // The parentheses are needed because a call binds tighter than .* does. Ten is the highest
    // count accepted, and the 0 at the end of the loop the lowest.
    EXPECT_EQ((dispatch.*s.set)(10), std::nullopt);
    // The values just outside the range on both sides, then the two ends of the 16-bit type.
    for (std::int16_t bad : {-1, 11, -32768, 32767}) {
      const DispatchError error = (dispatch.*s.set)(bad);
      ASSERT_TRUE(error.has_value()) << bad;
      EXPECT_NE(error->find(std::to_string(bad)), std::string::npos) << *error;
      // The dot binds tighter than .*, so this reads the chosen field from the returned counts:
      // the 10 set before must still be there.
      EXPECT_EQ(CountsToSetUp(model()).*s.count, 10);
    }
    EXPECT_EQ((dispatch.*s.set)(0), std::nullopt);
  }
}

TEST_F(ScriptingTest, CountsThatDoNotFitTogetherAreRefusedAtTheShow) {
  WorkedExample();
  // Six and five are each within 0 to 10, so the setters take them; only their sum, 11, is too
  // many, and that is not judged before the show.
  script().prmNrKleinerGelijkVglen(6);
  script().prmNrGelijkVglen(5);
  const DispatchError error = script().prmShow(true);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("11 vergelijkingen"), std::string::npos) << *error;
  const ProblemCounts held = CountsToSetUp(model());
  EXPECT_EQ(held.NrKleinerGelijkVglen + held.NrGroterGelijkVglen + held.NrGelijkVglen, 11)
      << "the counts stay as set";
  // The waiting counts and the tableau's own counts are separate, so a refused show leaves a
  // complete old problem on screen.
  EXPECT_EQ(model().NrVglen(), 2) << "and the tableau keeps its own";
  EXPECT_EQ(RL(2), " 6") << "the tableau as it was";
  EXPECT_EQ(model().NrSlackVar, 2);

  // prmShow(false) sets nothing up, so it succeeds even while the waiting counts do not fit.
  EXPECT_EQ(script().prmShow(false), std::nullopt);
  EXPECT_TRUE(script().InitTableau().has_value()) << "nor does it fit the starting tableau";
  EXPECT_EQ(RL(2), " 6");
}

TEST_F(ScriptingTest, ShowFalseAndACountAloneChangeNothingVisible) {
  WorkedExample();
  // Created after the example is in place, so the spy counts only redraws caused by the calls
  // below.
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  script().prmNrBeslisVar(4);
  EXPECT_EQ(script().prmShow(false), std::nullopt);
  EXPECT_EQ(redraws.count(), 0);
  EXPECT_EQ(F(1), " -3");
}

TEST_F(ScriptingTest, NumbersAreFormattedIntoTheirReferences) {
  const struct {
    bool fraction;
    double x;
    const char* text;
    double after;
  } cases[] = {{false, 0.75, " 0.75", 0.75},
               {true, 0.75, " 3/4", 0.75},
               {true, 1.0 / 3 + 1e-12, " 1/3", 1.0 / 3},
               {false, -2.5, "-2.5", -2.5}};
  for (const auto& c : cases) {
    // The call may change its arguments, so it gets local copies; the starting text shows whether
    // the result was really written.
    bool brk = c.fraction;
    double x = c.x;
    std::string text = "unchanged";
    script().strSoortGetal(brk, x, text);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(x, c.after);
  }
}

TEST_F(ScriptingTest, TableauFilesAreWrittenAndReadWithTheirFailuresDescribed) {
  QTemporaryDir folder;
  WorkedExample();
  std::string path = folder.filePath("les.tbl").toStdString();
  EXPECT_EQ(script().SchrijfTableau(path), std::nullopt);
  // Empties the tableau between writing and reading, so the " 6" seen afterwards can only have
  // come from the file.
  script().prmShow(true);
  ASSERT_EQ(RL(2), " 0");

  EXPECT_EQ(script().LeesTableau(path), std::nullopt);
  EXPECT_EQ(RL(2), " 6") << "what was read is shown, as the Open command shows it";

  std::string missing = folder.filePath("weg.tbl").toStdString();
  const DispatchError error = script().LeesTableau(missing);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("weg.tbl"), std::string::npos) << *error;
  std::string intoAFolder = folder.path().toStdString();
  // A folder cannot be opened for writing as a file, which makes the write fail.
  EXPECT_TRUE(script().SchrijfTableau(intoAFolder).has_value());

  // A file that is not a tableau stays silent.
  std::string other = folder.filePath("ander.tbl").toStdString();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // file is read.
  std::ofstream(other) << "iets anders\r\n";
  EXPECT_EQ(script().LeesTableau(other), std::nullopt);
  EXPECT_EQ(model().strRL[2], " 6");
}

TEST_F(ScriptingTest, EveryControlOfThePageShowsTheOneTableau) {
  // The window is the parent, but the test deletes this control itself further down; a deleted
  // widget leaves its parent's child list, so it is not deleted twice.
  Varoctrl& second = *new Varoctrl(window_.get());
  second.move(0, 300);
  second.show();
  VaroctrlDispatch other(second.Context());
  other.prmRL(" 0.5, 8");
  EXPECT_EQ(RL(1), " 0.5") << "a script call through one control redraws the other";
  EXPECT_EQ(second.Grid().RL(2).text(), " 8");

  Choose("mnu_Breuken");
  EXPECT_EQ(second.Grid().RL(1).text(), " 1/2") << "and so does a command";
  delete &second;
  // This redraw comes after the deletion: if the second control were still on the list of those to
  // redraw, the call would reach a destroyed object.
  script().prmRL(" 1");
  EXPECT_EQ(RL(1), " 1") << "a control that is gone is no longer redrawn";
}

TEST_F(ScriptingTest, TheControlKeepsItsSizeWhateverItsContainerAsks) {
  for (QSize asked : {QSize(100, 50), QSize(2000, 2000), QSize(600, 100)}) {
    control().resize(asked);
    EXPECT_EQ(control().size(), QSize(600, 296));
  }
}

TEST_F(ScriptingTest, ParametersReachEveryControl) {
  const auto error = ReadProperties(control(), {{"prmSTR_RL", " 3, 4"}});
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(RL(2), " 4");
}

// The in-process server as a container finds it: by path, with the identity in its metadata.
TEST(ControlPlugin, NamesItsClassAndCreatesWorkingControls) {
  // There is no fixture here, so the test itself clears the shared tableau of what earlier tests
  // left in it.
  SharedTableau() = Tableau{};
  QPluginLoader loader(QStringLiteral(KORVANE_PLUGIN));
  // The metadata can be read before the plugin's code is loaded; instance() below is what loads
  // it.
  const QJsonObject meta = loader.metaData().value("MetaData").toObject();
  EXPECT_EQ(meta.value("Library").toString(), kTypeLibraryName);
  EXPECT_EQ(meta.value("ClassId").toString(), kControlClassId);
  auto* factory = qobject_cast<ControlFactory*>(loader.instance());
  // Catches both a plugin that failed to load and one of another type, since qobject_cast gives
  // null for either.
  ASSERT_NE(factory, nullptr) << loader.errorString().toStdString();

  const InterfaceId dispatch = *ParseInterfaceId(kIID_IDispatch);
  std::uint32_t supported = 0;
  std::uint32_t enabled = 0;
  EXPECT_EQ(factory->Safety().GetInterfaceSafetyOptions(&dispatch, &supported, &enabled), kS_OK);
  EXPECT_EQ(enabled, kSafeForUntrustedCaller);

  QWidget page;
  Varoctrl* control = factory->CreateControl(&page);
  ASSERT_NE(control, nullptr);
  // Comparing addresses shows that plugin and program use one object, where equal contents could
  // also come from two copies.
  EXPECT_EQ(&control->Model(), &SharedTableau()) << "the plugin shares the program's model";
  VaroctrlDispatch(control->Context()).prmDLfunctie(" 5");
  EXPECT_EQ(control->Grid().RijF(1).text(), " 5");
}

}  // namespace
}  // namespace tablaris
