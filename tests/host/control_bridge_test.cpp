// The control's members as a page script calls them, through the real script engine: the kinds
// of value each takes, every other refused as an Error that names the member and what it was
// given, and what a script's save writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/menus.h"
#include "control/persisted_properties.h"
#include "control/varoctrl.h"
#include "engine/commands/tableau_file.h"
#include "engine/model/script_counts.h"
#include "host/scripting/page_scripts.h"
#include "tests/support/modal_closer.h"
#include "view/tableau_grid.h"

namespace tablaris {
namespace {

// The worked example, set up as a page script sets a problem.
constexpr char kWorkedExample[] = R"js(
  Varo1.prmNrBeslisVar = 2;
  Varo1.prmNrKleinerGelijkVglen = 2;
  Varo1.prmNrGroterGelijkVglen = 0;
  Varo1.prmNrGelijkVglen = 0;
  Varo1.prmBigM = 100;
  Varo1.prmShow = true;
  Varo1.prmDLfunctie = " -3, -2";
  Varo1.prmKleinerGelijkVglen = " 1, 1, 1, 3";
  Varo1.prmRL = " 4, 6";
)js";

// What a refused value must leave as it was: the counts, shown and held, and every text and
// basis column of the tableau.
std::string State(const Tableau& t) {
  // NrVglen is the count that is shown, held the counts that a coming prmShow will set up. Both go
  // into the text, so a refused count that changed only the waiting ones still makes two states
  // differ.
  const ProblemCounts held = CountsToSetUp(t);
  std::string state;
  // The braces widen the narrower fields to int without loss; the loop needs one element type for
  // the whole list, and a narrowing value would not compile.
  for (int number : {t.NrVglen(), t.NrKolommen(), int{t.BigM}, int{held.NrBeslisVar},
                     int{held.NrKleinerGelijkVglen}, int{held.NrGroterGelijkVglen},
                     int{held.NrGelijkVglen}, int{held.BigM}, int{t.intTableauNr}}) {
    state += std::to_string(number) + " ";
  }
  // Rows and columns count from 1. The bar after each text keeps neighbours apart: the texts "1"
  // and "2" give "1|2|", while "12" and an empty one give "12||".
  for (int j = 1; j <= t.UsedColumns(); ++j)
    state += t.strRij_F[j].str() + "|";
  for (int i = 1; i <= t.UsedRows(); ++i) {
    for (int j = 1; j <= t.UsedColumns(); ++j)
      state += t.strTableau[i][j].str() + "|";
    // The right-hand side and the column number in the basis close each row, so a sweep that left
    // the texts alike but changed the basis would still be seen.
    state += t.strRL[i].str() + " in " + std::to_string(t.intBasis[i]) + ";";
  }
  return state;
}

// Each test gets its own folder, page, control and script engine, but the tableau is the one
// SharedTableau gives to all. Members go in reverse order: scripts_ is destroyed before page_, so
// the control it was given still exists then.
class ControlBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The tableau outlives a test, so it is emptied before the control is built; otherwise the
    // counts and texts of the test before would still be in it.
    SharedTableau() = Tableau{};
    page_ = std::make_unique<QWidget>();
    // page_ is the control's Qt parent and deletes it; control_ is only a pointer for looking and
    // must not be deleted here.
    control_ = new Varoctrl(page_.get());
    ReadProperties(*control_, {});
    page_->show();
    // Showing a widget queues events. They are handled here, so that the scripts meet a control
    // that is already on the screen.
    QApplication::processEvents();
    // The page's path places it in folder_, where relative names in a script end up: "script.tbl"
    // becomes a file beside les.html. The page itself is not written, so Files() starts out empty.
    scripts_ = std::make_unique<PageScripts>(
        folder_.filePath("les.html").toStdString(),
        ScriptOutput{[this](const std::string& line) { out_.push_back(line); },
                     [this](const std::string& line) { err_.push_back(line); }});
    scripts_->AddControl("Varo1", *control_);
  }

  // out_ holds the lines of the last run only. err_ is not cleared, so one check at the end of a
  // test covers every script that ran in it.
  void Run(const std::string& code) {
    out_.clear();
    scripts_->RunScript(code, 1);
  }

  // Runs the code as the body of a function: "ja" and what it returns when it ends, else the
  // name and message of what it threw.
  std::string Outcome(const std::string& body) {
    // The function lets a body use return and keeps its variables out of the next case. The line
    // break before the closing brace ends a comment the body may end in. What is thrown is caught
    // and printed, so it arrives in out_ and not in err_.
    Run("try { var r = (function () {" + body +
        "\n})(); console.log(r === undefined ? 'ja' : 'ja ' + r); }"
        " catch (e) { console.log(e.name + ': ' + e.message); }");
    // A script that does not parse prints nothing, and a body that prints for itself gives more
    // than one line; both give this text, which no case expects.
    return out_.size() == 1 ? out_[0] : "not one line";
  }

  // A reference to the live tableau, so a check after Run sees what the script has just changed.
  Tableau& model() { return SharedTableau(); }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

  QTemporaryDir folder_;
  std::unique_ptr<QWidget> page_;
  Varoctrl* control_ = nullptr;
  std::unique_ptr<PageScripts> scripts_;
  std::vector<std::string> out_, err_;
};

// Every case starts from the worked example set up anew, so no case builds on the one before it
// and the order of the table does not matter. The outcome is compared first, then the tableau.
TEST_F(ControlBridgeTest, EachMemberTakesItsKindsOfValueAndRefusesEveryOther) {
  using Effect = std::function<void(const Tableau&)>;
  // A row of two values leaves effect null. That means the tableau must stay as it was, for a
  // refusal as well as for a value that is taken without a change, such as prmShow = 0.
  const struct {
    const char* code;
    const char* outcome;
    Effect effect = nullptr;  // of a value taken
  } cases[] = {
      // The five counts: a number, or a text that holds one; rounded, halves to even.
      {"Varo1.prmNrBeslisVar = 2.5", "ja",
       [](const Tableau& t) { EXPECT_EQ(CountsToSetUp(t).NrBeslisVar, 2); }},
      {"Varo1.prmNrKleinerGelijkVglen = ' 3.5 '", "ja",
       [](const Tableau& t) { EXPECT_EQ(CountsToSetUp(t).NrKleinerGelijkVglen, 4); }},
      {"Varo1.prmBigM = '\\t250 '", "ja",
       [](const Tableau& t) { EXPECT_EQ(CountsToSetUp(t).BigM, 250); }},
      {"Varo1.prmNrBeslisVar = '3abc'", "Error: prmNrBeslisVar: \"3abc\" is geen getal."},
      {"Varo1.prmNrBeslisVar = NaN", "Error: prmNrBeslisVar: NaN is geen getal."},
      {"Varo1.prmBigM = 70000", "Error: prmBigM: 70000 past niet in een geheel getal van 16 bits."},
      {"Varo1.prmNrGelijkVglen = '11'",
       "Error: prmNrGelijkVglen: Een aantal ligt tussen 0 en 10, niet 11."},
      {"Varo1.prmNrKleinerGelijkVglen = true",
       "Error: prmNrKleinerGelijkVglen moet een getal zijn, niet de waarheidswaarde true."},
      {"Varo1.prmNrGroterGelijkVglen = null",
       "Error: prmNrGroterGelijkVglen moet een getal zijn, niet null."},
      {"Varo1.prmNrGelijkVglen = undefined",
       "Error: prmNrGelijkVglen moet een getal zijn, niet undefined."},
      {"Varo1.prmBigM = {valueOf: function () { return 3; }}",
       "Error: prmBigM moet een getal zijn, niet een object."},
      {"Varo1.prmNrBeslisVar = [3]", "Error: prmNrBeslisVar moet een getal zijn, niet een lijst."},
      {"Varo1.prmNrBeslisVar = function () {}",
       "Error: prmNrBeslisVar moet een getal zijn, niet een functie."},

      // prmShow: true or false, or a number.
      {"Varo1.prmShow = 0", "ja"},
      {"Varo1.prmShow = -2", "ja", [](const Tableau& t) { EXPECT_EQ(t.strRL[1], " 0"); }},
      {"Varo1.prmShow = 'false'",
       "Error: prmShow moet true, false of een getal zijn, niet de tekst \"false\"."},
      {"Varo1.prmShow = null", "Error: prmShow moet true, false of een getal zijn, niet null."},
      {"Varo1.prmShow = undefined",
       "Error: prmShow moet true, false of een getal zijn, niet undefined."},
      {"Varo1.prmShow = {}", "Error: prmShow moet true, false of een getal zijn, niet een object."},
      {"Varo1.prmShow = NaN", "Error: prmShow: NaN is geen getal."},

      // The five texts: a text, or a number as its JavaScript text.
      {"Varo1.prmDLfunctie = 5", "ja", [](const Tableau& t) { EXPECT_EQ(t.strRij_F[1], "5"); }},
      {"Varo1.prmRL = 1e21", "ja", [](const Tableau& t) { EXPECT_EQ(t.strRL[1], "1e+21"); }},
      {"Varo1.prmDLfunctie = null",
       "Error: prmDLfunctie moet een tekst of een getal zijn, niet null."},
      {"Varo1.prmKleinerGelijkVglen = undefined",
       "Error: prmKleinerGelijkVglen moet een tekst of een getal zijn, niet undefined."},
      {"Varo1.prmGroterGelijkVglen = false",
       "Error: prmGroterGelijkVglen moet een tekst of een getal zijn, niet de waarheidswaarde "
       "false."},
      {"Varo1.prmGelijkVglen = {toString: function () { return ' 1'; }}",
       "Error: prmGelijkVglen moet een tekst of een getal zijn, niet een object."},
      {"Varo1.prmRL = [1, 2]", "Error: prmRL moet een tekst of een getal zijn, niet een lijst."},

      // strSoortGetal: blnBRK and dblX by reference or plain, strX only receives.
      {"var s = {value: 7}; Varo1.strSoortGetal(1, ' 0.75 ', s); return '[' + s.value + ']'",
       "ja [ 3/4]"},
      {"var x = {value: 1 / 3 + 1e-12}, s = {}; Varo1.strSoortGetal({value: true}, x, s);"
       " return (x.value === 1 / 3) + s.value",
       "ja true 1/3"},
      {"var x = {value: '0.5'}; Varo1.strSoortGetal(false, x, {}); return typeof x.value",
       "ja string"},
      {"Varo1.strSoortGetal(null, 0.5, {})",
       "Error: strSoortGetal (blnBRK) moet true, false of een getal zijn, niet null."},
      {"Varo1.strSoortGetal('true', 0.5, {})",
       "Error: strSoortGetal (blnBRK) moet true, false of een getal zijn, niet de tekst \"true\"."},
      {"Varo1.strSoortGetal(true, {value: undefined}, {})",
       "Error: strSoortGetal (dblX) moet een eindig getal zijn, niet undefined."},
      {"Varo1.strSoortGetal(true, [0.5], {})",
       "Error: strSoortGetal (dblX) moet een eindig getal zijn, niet undefined."},
      {"Varo1.strSoortGetal(true, -Infinity, {})",
       "Error: strSoortGetal (dblX): -Infinity is geen eindig getal."},
      {"Varo1.strSoortGetal(true, 'half', {})",
       "Error: strSoortGetal (dblX): \"half\" is geen eindig getal."},
      {"Varo1.strSoortGetal({get value() { throw new Error('binnen'); }}, 1, {})",
       "Error: strSoortGetal (blnBRK): het argument kon niet worden gelezen."},
      {"Varo1.strSoortGetal(true, 1, {set value(v) { throw 'vol'; }})",
       "Error: strSoortGetal (strX): het resultaat kon niet in het argument worden geschreven."},

      // The file name: a text, plain or by reference.
      {"Varo1.SchrijfTableau(5)",
       "Error: SchrijfTableau (strFile) moet een tekst zijn, niet het getal 5."},
      {"Varo1.LeesTableau({value: null})",
       "Error: LeesTableau (strFile) moet een tekst zijn, niet null."},
      {"Varo1.SchrijfTableau()",
       "Error: SchrijfTableau (strFile) moet een tekst zijn, niet undefined."},
      {"Varo1.SchrijfTableau({value: {toString: function () { return 'a.tbl'; }}})",
       "Error: SchrijfTableau (strFile) moet een tekst zijn, niet een object."},
      {"Varo1.SchrijfTableau({get value() { throw new Error('getter throws'); }})",
       "Error: SchrijfTableau (strFile): het argument kon niet worden gelezen."},
      {"Varo1.SchrijfTableau({get value() { throw 'gegooid.tbl'; }})",
       "Error: SchrijfTableau (strFile): het argument kon niet worden gelezen."},
      {"Varo1.LeesTableau('les\\u0000.tbl')",
       "Error: De bestandsnaam bevat een teken dat niet in een naam mag (les<teken 0>.tbl)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Without this run the 250 that one case puts in prmBigM would still be held in the next, and
    // a refused value could pass because an earlier case had already set it.
    Run(kWorkedExample);
    // Taken after the worked example and before the case, so the comparison below sees the work of
    // the case alone.
    const std::string before = State(model());
    EXPECT_EQ(Outcome(c.code), c.outcome);
    if (c.effect) {
      c.effect(model());
    } else {
      EXPECT_EQ(State(model()), before) << "nothing changed";
    }
  }
  EXPECT_TRUE(err_.empty());
  // The cases throw and pass texts that look like file names, such as 'gegooid.tbl' and 'a.tbl'. A
  // file under one of these would mean that a refused argument had been used as a name after all.
  EXPECT_EQ(Files(), QStringList()) << "no file written under any name";
}

// Counts that together do not fit were once held in the model itself, and every save failed
// until the script mended them.
TEST_F(ControlBridgeTest, ASaveBetweenCountsAndARefusedShowWritesTheTableauThatIsShown) {
  Run(kWorkedExample);
  // The two counts are each within 0 to 10 and are taken; only at the show is 6 + 5 = 11 found too
  // many. The script catches that refusal, so it goes on to save while 11 equations are held and 2
  // are shown.
  Run(R"js(
    Varo1.prmNrKleinerGelijkVglen = 6;
    Varo1.prmNrGroterGelijkVglen = 5;
    try { Varo1.prmShow = true; } catch (e) { console.log(e.message); }
    Varo1.SchrijfTableau("script.tbl");
    console.log("bewaard");
  )js");
  // The second line is printed only if SchrijfTableau did not throw.
  EXPECT_EQ(out_,
            (std::vector<std::string>{
                "Het tableau heeft 11 vergelijkingen; er passen er ten hoogste 10.", "bewaard"}));

  // The menu command waits in its file dialog, so the answer to that dialog must be planned before
  // the command is triggered.
  ModalCloser closer;
  closer.plan.push_back(TypePath(folder_.filePath("leerling.tbl").toStdString()));
  control_->Menus().Item(QStringLiteral("mnu_Tableau_Opslaan_Als"))->trigger();
  // A message about a failed save would be a second window.
  EXPECT_EQ(closer.windows.size(), 1u) << "only the file dialog, no failure";

  for (const char* file : {"script.tbl", "leerling.tbl"}) {
    SCOPED_TRACE(file);
    // The right-hand side is first overwritten with 1, 1. The 4 found below can then come only
    // from the file, and a load that did nothing would fail here.
    Run(std::string("Varo1.prmRL = ' 1, 1'; Varo1.LeesTableau('") + file + "');");
    EXPECT_EQ(model().NrVglen(), 2);
    EXPECT_EQ(model().strRL[1], " 4") << "the tableau that was shown";
    // The load must reach the grid as well as the model.
    EXPECT_EQ(control_->Grid().RL(1).text().toStdString(), " 4");
  }

  // The file's counts replaced the held ones; set anew, they take effect at the show.
  EXPECT_EQ(Outcome("Varo1.prmNrKleinerGelijkVglen = 6; Varo1.prmShow = true;"), "ja");
  // Only one count was set, so the other comes from the file, where it is 0: 6 + 0 = 6. Had the
  // held 5 outlived the load, the sum would be 11 and the show refused again.
  EXPECT_EQ(model().NrVglen(), 6);
  EXPECT_TRUE(err_.empty());
}

}  // namespace
}  // namespace tablaris
