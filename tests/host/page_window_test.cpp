// A lesson page in the container, in this process on the offscreen platform: the controls
// come from the real plugin, the scripts run in the real engine, the files are real files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <map>

#include "control/control_factory.h"
#include "control/identity.h"
#include "control/menus.h"
#include "control/object_safety.h"
#include "control/varoctrl.h"
#include "engine/model/script_counts.h"
#include "engine/model/tableau.h"
#include "host/page/control_server.h"
#include "host/page/page.h"
#include "host/page/page_window.h"
#include "host/program/trail_tool_bar.h"
#include "host/program/unattended_windows.h"
#include "tests/support/modal_closer.h"
#include "view/tableau_grid.h"

namespace tablaris {
namespace {

using namespace std::chrono_literals;

// The object of the control, its parameters between the tags.
std::string ControlObject(const std::string& id, const std::string& params = "") {
  std::string classId = kControlClassId;
  // Takes the first and the last character off the constant, so that the attribute holds the bare
  // id behind "clsid:".
  classId = classId.substr(1, classId.size() - 2);
  // The line end matters: an object takes exactly one line of the page, and the line numbers
  // expected in the script tests count on that.
  return "<object id=\"" + id + "\" classid=\"clsid:" + classId + "\">" + params + "</object>\n";
}

// The value goes in unescaped, so it must not hold a double quote.
std::string Param(const std::string& name, const std::string& value) {
  return "<param name=\"" + name + "\" value=\"" + value + "\">";
}

// A text as a script's string literal.
std::string Quoted(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      literal += QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar('0')).toStdString();
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

std::string Script(const std::string& code) {
  return "<script>\n" + code + "\n</script>\n";
}

// A test sets the limits and the safety answers first, then calls Open, and reads the boxes, the
// notes and the collected lines. Open may be called again within a test: it replaces the window,
// while out_ and err_ keep growing until the test clears them.
class PageTest : public ::testing::Test {
 protected:
  // The tableau is shared by the whole process, so what one test left in it would show up in the
  // next.
  void SetUp() override { SharedTableau() = Tableau{}; }

  // Writes the page into the folder and opens it as varo does: laid out, shown, then its
  // scripts.
  PageWindow& Open(const std::string& body) {
    path_ = folder_.filePath("les.html").toStdString();
    std::ofstream(path_) << "<!DOCTYPE html><html><head><title>Les</title></head><body>\n"
                         << body << "</body></html>";
    const PageOrRefusal read = ReadPage(path_);
    // Open returns a reference, which rules out ASSERT; gtest reports the exception as a failure
    // of the test.
    if (!read.page) throw std::runtime_error(read.refusal);
    const Page& page = *read.page;
    PageHost host;
    host.server = &server_;
    // Left empty, it makes the container ask the control itself.
    host.safety = safety_;
    // What goes to standard output and standard error in the program lands in two lists here, one
    // entry for each line.
    host.output = {[this](const std::string& line) { out_.push_back(line); },
                   [this](const std::string& line) { err_.push_back(line); }};
    host.scriptLimit = limit_;
    host.scriptBudget = budget_;
    host.scriptMemory = memory_;
    host.unattended = unattended_;
    // The new window is built before the old one is destroyed, so at a second Open the two exist
    // together for a moment.
    window_ = std::make_unique<PageWindow>(page, path_, std::move(host));
    window_->show();
    // Lets the layout and the show take effect first, so the scripts find controls that are
    // already visible.
    QApplication::processEvents();
    window_->RunScripts();
    return *window_;
  }

  Varoctrl& control(std::size_t i = 0) {
    // Throws instead of indexing past the end, so a page that got too few controls fails its test
    // and does not crash the run.
    if (i >= window_->Controls().size()) throw std::logic_error("no such control");
    return *window_->Controls()[i];
  }
  Tableau& model() { return SharedTableau(); }
  // F, RL and A read the boxes on the screen, not the model, so they also prove that a change was
  // shown. Numbers carry a leading blank, as in " 5".
  std::string F(int j, std::size_t i = 0) { return Text(control(i).Grid().RijF(j)); }
  std::string RL(int row, std::size_t i = 0) { return Text(control(i).Grid().RL(row)); }
  std::string A(int row, int column) {
    // The grid numbers its coefficients through, from 1 and row by row: row 1, column 3 is 3, and
    // row 2, column 1 is kColumns + 1.
    return Text(control().Grid().Coefficient((row - 1) * TableauGrid::kColumns + column));
  }
  static std::string Text(const QLineEdit& box) { return box.text().toStdString(); }

  // The container's notes in the page, in order.
  std::vector<std::string> notes() const { return textsOf("pageNote"); }
  // What the page's code said in the page, in order.
  std::vector<std::string> scriptNotes() const { return textsOf("scriptNote"); }
  // Looks at direct children of the content and no deeper, so labels inside a control are not
  // taken for notes of the page.
  std::vector<std::string> textsOf(const char* name) const {
    std::vector<std::string> texts;
    for (const QLabel* note :
         window_->Content().findChildren<QLabel*>(name, Qt::FindDirectChildrenOnly)) {
      texts.push_back(note->text().toStdString());
    }
    return texts;
  }
  bool errWith(const std::string& part) const {
    return std::any_of(err_.begin(), err_.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }
  // Comparing this with an empty text, rather than testing err_ for emptiness, makes a failing
  // test print what went wrong.
  std::string errors() const {
    std::string all;
    for (const auto& line : err_)
      all += line + "\n";
    return all;
  }

  QTemporaryDir folder_;
  ControlServer server_{PLUGIN_DIR};
  // Empty unless a test puts its own answers in place of the control's.
  std::function<IObjectSafety&(ControlFactory&)> safety_;
  // The limit holds for one piece of code, the budget for the page's scripts together; a button's
  // code falls outside the budget.
  std::chrono::milliseconds limit_ = kScriptTimeLimit;
  std::chrono::milliseconds budget_ = kPageScriptBudget;
  std::size_t memory_ = kScriptMemoryLimit;
  // When true, the time a modal window is open counts as the script's own.
  bool unattended_ = false;
  std::string path_;
  std::vector<std::string> out_, err_;
  // Declared last, so it is destroyed first, while the folder, the server and the lists its output
  // writes to still exist.
  std::unique_ptr<PageWindow> window_;
};

// ---- Objects and their parameters ----

TEST_F(PageTest, AnObjectWithoutParametersShowsTheDefaultProblem) {
  // Values other than the defaults, so that the expectations below show that opening the page puts
  // the default problem back.
  model().NrBeslisVar = 3;
  model().BigM = 7;
  Open("<h1>Les 1</h1>\n" + ControlObject("Varo1"));
  EXPECT_EQ(window_->windowTitle(), "Les");
  ASSERT_EQ(window_->Controls().size(), 1u);
  EXPECT_TRUE(control().isVisible());
  EXPECT_EQ(model().NrBeslisVar, 2);
  EXPECT_EQ(model().NrKleinerGelijkVglen, 2);
  EXPECT_EQ(model().BigM, 100);
  // With two decision variables the slack variables of the two rows are numbers 3 and 4, and they
  // form the first basis.
  EXPECT_EQ(model().intBasis[1], 3);
  EXPECT_EQ(model().intBasis[2], 4);
  EXPECT_EQ(F(1), " 0");
  EXPECT_EQ(A(1, 3), " 1") << "the slack identity";
  EXPECT_TRUE(control().Action(MenuItem::kGrafiek).isEnabled());
  EXPECT_TRUE(notes().empty());
}

// Twenty thousand paragraphs once made a window as tall as the page, which crashed the paint.
TEST_F(PageTest, APageTallerThanTheWindowScrolls) {
  // The paragraphs need only five pixels each to pass the 100,000 expected of the content,
  // whatever the font; the window must stay far below that.
  std::string body = ControlObject("Varo1");
  for (int i = 0; i < 20000; ++i)
    body += "<p>Alinea " + std::to_string(i) + "</p>\n";
  Open(body);
  EXPECT_LT(window_->height(), 2000);
  EXPECT_GT(window_->Content().height(), 100000);
  EXPECT_FALSE(window_->grab().isNull());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtFocus") << "the first show's focus";

  Open("<p>Kort</p>" + ControlObject("Varo1"));
  // The short page replaces the long one, so the window's size has to come from its own content
  // and not from the window before it.
  EXPECT_EQ(window_->size(), window_->Content().size() + QSize(0, window_->ToolBar().height()))
      << "a short page shows whole under the tool bar";
}

TEST_F(PageTest, APageOfThousandsOfObjectsGetsAFewControlsAndGreyBoxes) {
  // Of the 2000 objects the first 16, Varo0 to Varo15, become controls and the other 1984 grey
  // boxes. Varo16 is thus the first name that scripts do not know.
  std::string body;
  for (int i = 0; i < 2000; ++i)
    body += ControlObject("Varo" + std::to_string(i));
  Open(body +
       Script("Varo0.prmRL = ' 5'; Varo15.prmDLfunctie = ' 7'; console.log(typeof Varo16);"));
  EXPECT_EQ(window_->Controls().size(), 16u);
  // Set through the first control and read from the last, and the other way round on the next
  // line.
  EXPECT_EQ(RL(1, 15), " 5") << "the controls there are share the tableau";
  EXPECT_EQ(F(1, 0), " 7");
  EXPECT_EQ(window_->Content().findChildren<QLabel*>("missingObject").size(), 1984u);
  // One note for the whole page, not one for each object left out.
  ASSERT_EQ(notes().size(), 1u);
  EXPECT_NE(notes()[0].find("meer dan 16 tableaus"), std::string::npos);
  EXPECT_EQ(out_, (std::vector<std::string>{"undefined"}));
}

TEST_F(PageTest, TheParametersOfAnObjectSetItsProblem) {
  // With three variables the four numbers fill row 1 with 1, 2, 3 and go on in row 2 with 4; what
  // is not given shows as 0. The cost row gets 0 in the two slack columns as well.
  Open(ControlObject("Varo1", Param("prmNrBeslisVar", "3") + Param("prmNrKleinerGelijkVglen", "2") +
                                  Param("prmSTR_DLfunctie", " -1, -2, -3") +
                                  Param("prmSTR_KleinerGelijkVglen", " 1, 2, 3, 4")));
  EXPECT_EQ(model().NrBeslisVar, 3);
  const std::vector<std::string> fRow{F(1), F(2), F(3), F(4), F(5)};
  EXPECT_EQ(fRow, (std::vector<std::string>{" -1", " -2", " -3", " 0", " 0"}));
  EXPECT_EQ((std::vector<std::string>{A(1, 1), A(1, 2), A(1, 3)}),
            (std::vector<std::string>{" 1", " 2", " 3"}));
  EXPECT_EQ((std::vector<std::string>{A(2, 1), A(2, 2), A(2, 3)}),
            (std::vector<std::string>{" 4", " 0", " 0"}));
  EXPECT_EQ(RL(1), " 0");
  // The default problem, with two variables, has this menu item enabled; with three it is off.
  EXPECT_FALSE(control().Action(MenuItem::kGrafiek).isEnabled());
}

TEST_F(PageTest, ABadParameterIsNamedInThePageUnderItsControlAndStopsTheReading) {
  const struct {
    const char* name;
    std::string params;
    const char* key;
    const char* value;
  } cases[] = {
      {"text", Param("prmNrBeslisVar", "drie"), "prmNrBeslisVar", "drie"},
      {"decimal comma", Param("prmNrGelijkVglen", "1,5"), "prmNrGelijkVglen", "1,5"},
      {"beyond 16 bits", Param("prmBigM", "70000"), "prmBigM", "70000"},
      {"negative count", Param("prmNrKleinerGelijkVglen", "-1"), "prmNrKleinerGelijkVglen", "-1"},
      {"count over ten", Param("prmNrBeslisVar", "11"), "prmNrBeslisVar", "11"},
      {"empty", Param("prmNrGroterGelijkVglen", ""), "prmNrGroterGelijkVglen", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the test and not for each case, so the model is put back by hand.
    SharedTableau() = Tableau{};
    // The text after the bad key is not applied.
    Open(ControlObject("Varo1", c.params + Param("prmSTR_DLfunctie", " 7, 8")) + "<p>Verder.</p>");
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_NE(notes()[0].find(std::string("\"") + c.key + "\""), std::string::npos) << notes()[0];
    EXPECT_NE(notes()[0].find(std::string("\"") + c.value + "\""), std::string::npos);
    // Its cause once, and what was left unread.
    EXPECT_EQ(notes()[0].find(c.key), notes()[0].rfind(c.key)) << notes()[0];
    EXPECT_NE(notes()[0].find("de parameters daarna en de teksten zijn niet gelezen"),
              std::string::npos)
        << notes()[0];
    // The cost text is a good parameter, but the reading stopped at the bad count, so the box
    // keeps its 0.
    EXPECT_EQ(F(1), " 0");
    // Right under its control, before the page's text goes on.
    auto* note = window_->findChild<QLabel*>("pageNote");
    EXPECT_GT(note->y(), control().geometry().bottom());
    // The last direct label is the paragraph that follows the object, so the note has to stand
    // between the control and that text.
    EXPECT_LT(note->y(), window_->Content()
                             .findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)
                             .back()
                             ->y());
  }
}

// The reading matches names exactly, as the control's own keys are written.
TEST_F(PageTest, AParameterTheControlDoesNotKnowGetsANoteAndTheRestIsRead) {
  // Two near misses: the first name has the wrong case, the last is the name scripts use, where
  // the parameter is called prmSTR_RL. Unlike a bad value, an unknown name does not stop the
  // reading, so the right names still take effect.
  Open(ControlObject("Varo1", Param("prmnrbeslisvar", "4") + Param("prmNrBeslisVar", "3") +
                                  Param("prmSTR_RL", " 5") + Param("prmRL", " 6")) +
       "<p>Verder.</p>");
  ASSERT_EQ(notes(),
            (std::vector<std::string>{
                "Onbekende parameter \"prmnrbeslisvar\": het tableau kent hem niet en heeft hem "
                "niet gelezen (hoofdletters en kleine letters tellen mee).",
                "Onbekende parameter \"prmRL\": het tableau kent hem niet en heeft hem niet "
                "gelezen (hoofdletters en kleine letters tellen mee)."}));
  EXPECT_EQ(model().NrBeslisVar, 3);
  EXPECT_EQ(RL(1), " 5");
  EXPECT_GT(window_->findChild<QLabel*>("pageNote")->y(), control().geometry().bottom());
}

TEST_F(PageTest, CountsAreRoundedHalfToEvenAndAMissingKeyTakesItsDefault) {
  // A half goes to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4. Blanks around the
  // number, hexadecimal with &H and an exponent are read too: 1E1 is 10.
  const struct {
    const char* value;
    int count;
  } cases[] = {{"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {" 3 ", 3}, {"&H3", 3}, {"1E1", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SharedTableau() = Tableau{};
    Open(ControlObject("Varo1", Param("prmNrBeslisVar", c.value)));
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(model().NrBeslisVar, c.count);
    EXPECT_EQ(model().NrKleinerGelijkVglen, 2) << "the default of the missing key";
  }
}

TEST_F(PageTest, CountsThatFitAloneButNotTogetherAreNamedInThePage) {
  // Either count is within the ten allowed, but 6 and 6 make 12 rows. The note names the sum, and
  // the two rows of the default problem stay.
  Open(ControlObject("Varo1",
                     Param("prmNrKleinerGelijkVglen", "6") + Param("prmNrGroterGelijkVglen", "6")));
  ASSERT_EQ(notes().size(), 1u);
  EXPECT_NE(notes()[0].find("12"), std::string::npos) << notes()[0];
  EXPECT_EQ(model().NrVglen(), 2) << "the model stays as it was";
}

TEST_F(PageTest, TwoObjectsShareOneTableau) {
  Open(ControlObject("Varo1") + "<p>En nog eens:</p>" +
       ControlObject("Varo2", Param("prmSTR_RL", " 5, 6")) +
       Script("Varo1.prmRL = ' 8, 9'; Varo2.prmDLfunctie = ' 3';"));
  // Each script line goes through another control. Both grids must show both results, and the 8
  // replaces the 5 that the second object's parameter had set.
  ASSERT_EQ(window_->Controls().size(), 2u);
  EXPECT_EQ(&control(0).Model(), &control(1).Model());
  EXPECT_GT(control(1).y(), control(0).geometry().bottom());
  for (std::size_t i : {0u, 1u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RL(1, i), " 8");
    EXPECT_EQ(F(1, i), " 3");
  }
}

TEST_F(PageTest, AnObjectOfAnotherClassIsAGreyBoxWithItsClassId) {
  // A well-formed class id that is not the control's. The object gets a box in its place, no
  // control, and no name in the scripts.
  Open("<object id='Film' classid='clsid:D27CDB6E-AE6D-11CF-96B8-444553540000'></object>" +
       Script("console.log(typeof Film);"));
  EXPECT_TRUE(window_->Controls().empty());
  auto* box = window_->findChild<QLabel*>("missingObject");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains("D27CDB6E-AE6D-11CF-96B8-444553540000"));
  EXPECT_TRUE(box->text().startsWith("Dit object is niet het besturingselement Varoctrl.\n"))
      << box->text().toStdString();
  EXPECT_EQ(box->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(out_, std::vector<std::string>{"undefined"});
}

TEST(ControlServer, WithoutThePluginNoClassIsServedAndItSaysWhy) {
  // A folder without a plugin is no crash and no exception: the factory is null and the problem
  // text names the class that could not be served.
  QTemporaryDir empty;
  ControlServer server(empty.path());
  EXPECT_FALSE(server.Serves(kControlClassId));
  EXPECT_EQ(server.Factory(), nullptr);
  EXPECT_NE(server.Problem().find(kControlClassName), std::string::npos);
}

// ---- Safety ----

// Safety answers of our own choosing for each interface id: what a control unsafe for some
// use answers. It notes what the container asked to set.
class ChosenSafety : public IObjectSafety {
 public:
  // The defaults let everything through: 3 has both option bits, 1 for the scripting interface and
  // 2 for the parameters. A case changes just the part it wants refused.
  struct Answer {
    HResult get = kS_OK;
    std::uint32_t supported = 3;
    HResult set = kS_OK;
  };
  std::map<std::string, Answer> answers;
  std::vector<std::string> sets;

  HResult GetInterfaceSafetyOptions(const InterfaceId* riid, std::uint32_t* supported,
                                    std::uint32_t* enabled) override {
    // Looking up an interface that has no entry creates one with the defaults, so a test needs to
    // name just the interface it refuses.
    const Answer answer = answers[RegistryForm(*riid)];
    *supported = answer.supported;
    *enabled = 0;
    return answer.get;
  }
  HResult SetInterfaceSafetyOptions(const InterfaceId* riid, std::uint32_t mask,
                                    std::uint32_t options) override {
    // Written as interface, mask and options, for example the id followed by " 2/2", so a test can
    // look for the exact request.
    sets.push_back(RegistryForm(*riid) + " " + std::to_string(mask) + "/" +
                   std::to_string(options));
    return answers[RegistryForm(*riid)].set;
  }
};

TEST_F(PageTest, TheContainerAsksTheControlsOwnAnswersAndTheyLetEverythingThrough) {
  // No safety answers are put in place, so this goes through the real control: the parameter and
  // the script both reach it, and no note appears.
  Open(ControlObject("Varo1", Param("prmSTR_RL", " 5")) + Script("Varo1.prmDLfunctie = ' 4'"));
  EXPECT_EQ(RL(1), " 5");
  EXPECT_EQ(F(1), " 4");
  EXPECT_TRUE(notes().empty());
}

TEST_F(PageTest, AControlUnsafeForAUseIsShownWithoutIt) {
  using Answer = ChosenSafety::Answer;
  // Three ways to refuse for each of the two interfaces: the interface is unknown, the option bit
  // it needs is missing (1 lacks the bit for data, 2 the bit for scripts), or setting the option
  // fails.
  const struct {
    const char* name;
    const char* iid;
    Answer answer;
  } cases[] = {
      {"data: no such interface", kIID_IPersistPropertyBag, {kE_NOINTERFACE, 3, kS_OK}},
      {"data: option not supported", kIID_IPersistPropertyBag, {kS_OK, 1, kS_OK}},
      {"data: setting refused", kIID_IPersistPropertyBag, {kS_OK, 3, kE_FAIL}},
      {"scripts: no such interface", kIID_IDispatch, {kE_NOINTERFACE, 3, kS_OK}},
      {"scripts: option not supported", kIID_IDispatch, {kS_OK, 2, kS_OK}},
      {"scripts: setting refused", kIID_IDispatch, {kS_OK, 3, kE_FAIL}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SharedTableau() = Tableau{};
    out_.clear();
    ChosenSafety safety;
    safety.answers[c.iid] = c.answer;
    safety_ = [&safety](ControlFactory&) -> IObjectSafety& { return safety; };
    Open(ControlObject("Varo1", Param("prmSTR_RL", " 5")) +
         Script("console.log(typeof Varo1); Varo1.prmDLfunctie = ' 4'"));
    // True when the case refuses scripts, so that the parameters still get in. Then the right-hand
    // side shows 5, the name is undefined and the cost stays 0; in the data cases it is the
    // reverse: 0, an object, and 4.
    const bool data = std::string(c.iid) != kIID_IPersistPropertyBag;
    EXPECT_EQ(RL(1), data ? " 5" : " 0") << "parameters only for a control safe for them";
    EXPECT_EQ(out_, std::vector<std::string>{data ? "undefined" : "object"});
    EXPECT_EQ(F(1), data ? " 0" : " 4");
    EXPECT_EQ(notes().size(), 1u);
    EXPECT_TRUE(control().isVisible());
    // Asked as a browser asks: one option for each interface, and only where the answer to
    // the question before it allowed one.
    if (c.answer.get == kS_OK && c.answer.supported == 3) {
      // In these cases the refusal comes from the setting itself, so the request must have been
      // made: option 1 for scripts, 2 for data.
      EXPECT_NE(std::find(safety.sets.begin(), safety.sets.end(),
                          std::string(c.iid) + (data ? " 1/1" : " 2/2")),
                safety.sets.end());
    } else {
      // The refused interface was never asked to set anything; the one request on the list is that
      // of the other interface.
      EXPECT_EQ(safety.sets.size(), 1u);
    }
  }
}

// ---- Scripts ----

TEST_F(PageTest, AProblemSetInTheScriptingOrderAndATextSetBeforeTheShowWiped) {
  Open(ControlObject("Varo1") + Script(R"js(
    Varo1.prmRL = " 9, 9";
    Varo1.prmNrBeslisVar = 3;
    Varo1.prmShow = false;
    console.log(Varo1.prmNrBeslisVar, typeof Varo1.prmShow, window.Varo1 === Varo1);
  )js"));
  // The count alone changes nothing visible, and neither does prmShow = false.
  EXPECT_EQ(RL(1), " 9");
  // Two variables and two slacks make four columns, so the fifth box is hidden. Once prmShow is
  // set to true the count of 3 counts and it appears.
  EXPECT_FALSE(control().Grid().RijF(5).isVisible());
  // Reading a property gives undefined, since properties can be set but not read; the object
  // itself is the same under its bare name and on window.
  EXPECT_EQ(out_, std::vector<std::string>{"undefined undefined true"});
  // The second argument is the page line the code is taken to start on, used in error messages.
  window_->Scripts().RunScript(R"js(
    Varo1.prmShow = true;
    Varo1.prmDLfunctie = " -1, -2, -3";
    Varo1.prmKleinerGelijkVglen = " 1, 1, 1";
  )js",
                               1);
  EXPECT_EQ(errors(), "");
  EXPECT_TRUE(control().Grid().RijF(5).isVisible());
  EXPECT_EQ(F(3), " -3");
  EXPECT_EQ(A(1, 3), " 1");
  EXPECT_EQ(RL(1), " 0") << "the text set before prmShow is wiped";
}

TEST_F(PageTest, ScriptsSeeTheControlsPropertiesOnlyAsSetters) {
  // A misspelt property would otherwise become a new member of the object without a word; here it
  // throws, and so does assigning to a method. The method itself is a function, and calling
  // InitTableau gives back nothing.
  Open(ControlObject("Varo1") + Script(R"js(
    var wrong = [];
    try { Varo1.prmNrBeslisvar = 3; } catch (e) { wrong.push(e.name); }
    try { Varo1.ShowAboutBox = 3; } catch (e) { wrong.push(e.name); }
    console.log(wrong.join(","), typeof Varo1.ShowAboutBox, typeof Varo1.InitTableau());
  )js"));
  EXPECT_EQ(errors(), "");
  EXPECT_EQ(out_, std::vector<std::string>{"TypeError,TypeError function undefined"});
}

TEST_F(PageTest, ACountFromAScriptIsCheckedWhenItIsSet) {
  Open(ControlObject("Varo1") + Script(R"js(
    function attempt(value) {
      try { Varo1.prmNrGelijkVglen = value; return "ja"; } catch (e) { return e.message; }
    }
    [2.5, 3.5, -1, 11, 70000, "drie", "4"].forEach(function (v) { console.log(attempt(v)); });
  )js"));
  ASSERT_EQ(out_.size(), 7u);
  // The results come in the order of the list: 2.5 and 3.5 are rounded and taken, -1 and 11 are
  // out of range, 70000 does not fit in 16 bits, "drie" is no number, and the text "4" is read as
  // one.
  EXPECT_EQ(out_[0], "ja");
  EXPECT_EQ(out_[1], "ja");
  for (int i : {2, 3})
    EXPECT_NE(out_[i].find("tussen 0 en 10"), std::string::npos) << out_[i];
  EXPECT_NE(out_[4].find("16 bits"), std::string::npos) << out_[4];
  EXPECT_NE(out_[5].find("geen getal"), std::string::npos) << out_[5];
  EXPECT_EQ(out_[6], "ja");
  // Asks for the counts that wait to be set up, as a count by itself does not change the shown
  // problem before prmShow.
  EXPECT_EQ(CountsToSetUp(model()).NrGelijkVglen, 4) << "the refused values left the one before";
}

TEST_F(PageTest, ANumberIsFormattedIntoItsReferencesAndAPlainValueLosesTheResult) {
  // An object with a value member stands in for an argument passed by reference: the call writes
  // its answer into s.value. A plain string is passed by value, so it keeps "oud" and the answer
  // is lost, without an error.
  Open(ControlObject("Varo1") + Script(R"js(
    var breuk = {value: true}, x = {value: 0.75}, s = {value: ""};
    Varo1.strSoortGetal(breuk, x, s);
    console.log("[" + s.value + "]", breuk.value, x.value);
    var d = {value: "oud"};
    Varo1.strSoortGetal(false, 0.75, d);
    console.log("[" + d.value + "]");
    var plain = "oud";
    Varo1.strSoortGetal(true, 0.5, plain);
    console.log(plain);
    try { Varo1.strSoortGetal(true, "half", d); } catch (e) { console.log(e.message); }
  )js"));
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(out_.size(), 4u);
  // The first argument chooses the form: true writes 0.75 as the fraction 3/4, false as a decimal
  // number.
  EXPECT_EQ(out_[0], "[ 3/4] true 0.75");
  EXPECT_EQ(out_[1], "[ 0.75]");
  EXPECT_EQ(out_[2], "oud");
  EXPECT_NE(out_[3].find("geen eindig getal"), std::string::npos) << out_[3];
}

TEST_F(PageTest, AScriptSavesAndReopensATableauInThePagesFolder) {
  // The second text overwrites the first, so the 5 at the end can only have come from the file.
  // The name is given once as a reference and once as a plain text, and both are accepted.
  Open(ControlObject("Varo1") + Script(R"js(
    Varo1.prmRL = " 5, 6";
    var name = {value: "eigen.tbl"};
    Varo1.SchrijfTableau(name);
    Varo1.prmRL = " 1, 1";
    Varo1.LeesTableau("eigen.tbl");
    console.log(name.value);
  )js"));
  EXPECT_EQ(errors(), "");
  EXPECT_EQ(out_, std::vector<std::string>{"eigen.tbl"});
  EXPECT_TRUE(QFile::exists(folder_.filePath("eigen.tbl")));
  EXPECT_EQ(RL(1), " 5") << "read back and shown";
}

TEST_F(PageTest, AFileNameOutsideThePagesFolderIsAScriptErrorAndNothingIsTouched) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath("buiten.tbl");
  // A real tableau outside, reachable through a link in the page's folder.
  Open(ControlObject("Varo1") + Script("Varo1.SchrijfTableau('bron.tbl')"));
  // The file outside is a real tableau, so a reading that got through would succeed and show in
  // the model, instead of failing on bad content.
  ASSERT_TRUE(QFile::copy(folder_.filePath("bron.tbl"), outside));
  ASSERT_TRUE(QFile::link(outside, folder_.filePath("link.tbl")));
  // The bytes are kept to compare with at the end: a write through the link would change the file
  // outside while the link itself stayed the same.
  const QByteArray before = [&] {
    QFile f(outside);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  // An absolute path, one through the parent folder, one in a subfolder, the page itself, the link
  // and an empty name. All are refused, for writing as well as for reading.
  for (const std::string& name :
       {outside.toStdString(), std::string("../buiten.tbl"), std::string("sub/x.tbl"),
        std::string("les.html"), std::string("link.tbl"), std::string("")}) {
    for (const char* call : {"SchrijfTableau", "LeesTableau"}) {
      SCOPED_TRACE(name + " " + call);
      out_.clear();
      // A mark in the model: reading a tableau would replace it.
      model().strRL[1] = " 42";
      window_->Scripts().RunScript(
          std::string("try { Varo1.") + call + "(" + "{value: " + Quoted(name) +
              "}); console.log('ja'); } catch (e) { console.log(e.message); }",
          1);
      ASSERT_EQ(out_.size(), 1u);
      // The message quotes the name between brackets as the script gave it; for the empty name
      // that is "()".
      EXPECT_NE(out_[0].find("(" + name + ")"), std::string::npos) << out_[0];
      EXPECT_EQ(model().strRL[1].str(), " 42") << "nothing read";
    }
  }
  QFile after(outside);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before) << "nothing written";
  EXPECT_FALSE(QFile::exists(QDir(folder_.path()).filePath("../buiten.tbl")));
}

TEST_F(PageTest, AFileCallThatFailsThrowsItsDescriptionAndOpensNoWindow) {
  ModalCloser closer;
  Open(ControlObject("Varo1") + Script(R"js(
    try { Varo1.LeesTableau("ontbreekt.tbl"); } catch (e) { console.log(e.message); }
    Varo1.LeesTableau("ontbreekt.tbl");
    console.log("niet bereikt");
  )js"));
  QApplication::processEvents();
  // The closer notes the modal windows that open, so an empty list shows that the failure reached
  // the script as an exception and not the learner as a message box.
  EXPECT_TRUE(closer.windows.empty());
  // One line, from the call that was caught. The second call is not caught and ends the script
  // before its last line.
  ASSERT_EQ(out_.size(), 1u);
  EXPECT_NE(out_[0].find("ontbreekt.tbl"), std::string::npos) << out_[0];
  // The uncaught one is reported at the page's line of the call.
  EXPECT_TRUE(errWith("les.html:6: Error: ")) << errors();
}

TEST_F(PageTest, AScriptErrorIsReportedWithItsLineAndTheNextScriptRuns) {
  Open(ControlObject("Varo1") + Script("var a = 1;\nnietBestaand();\nconsole.log('niet')") +
       Script("console.log('tweede');\nvar = ;") + Script("console.log('derde')") +
       Script("function diep(n) {\n  return diep(n + 1);\n}\ndiep(0);"));
  EXPECT_EQ(out_, (std::vector<std::string>{"derde"}));
  ASSERT_EQ(err_.size(), 3u) << errors();
  EXPECT_EQ(err_[0].rfind("varo: " + path_ + ":5: ReferenceError", 0), 0u) << err_[0];
  EXPECT_EQ(err_[1].rfind("varo: " + path_ + ":10: SyntaxError", 0), 0u) << err_[1];
  // Runaway recursion ends as an ordinary RangeError, at the line of the call that repeats itself.
  EXPECT_EQ(err_[2].rfind("varo: " + path_ + ":17: RangeError", 0), 0u) << err_[2];
}

TEST_F(PageTest, ARunawayScriptIsInterruptedAndThePageStaysUsable) {
  limit_ = 200ms;
  Open(ControlObject("Varo1") + Script("while (true) {}") +
       Script("console.log('verder'); Varo1.prmRL = ' 7';") +
       "<button onclick='for (;;) {}'>Eindeloos</button>"
       "<button onclick=\"Varo1.prmRL = ' 8'\">Acht</button>");
  ASSERT_EQ(err_.size(), 1u) << errors();
  EXPECT_NE(err_[0].find(":3: het script liep langer dan 0.2 seconden en is afgebroken"),
            std::string::npos)
      << err_[0];
  EXPECT_EQ(out_, std::vector<std::string>{"verder"});
  EXPECT_EQ(RL(1), " 7");
  auto buttons =
      window_->Content().findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
  auto button = [&](const char* caption) {
    for (QPushButton* b : buttons) {
      if (b->text() == caption) return b;
    }
    throw std::logic_error("no button");
  };
  // A button's code is stopped in the same way, and the engine still runs the next button's code
  // after it.
  button("Eindeloos")->click();
  EXPECT_EQ(err_.size(), 2u);
  button("Acht")->click();
  EXPECT_EQ(RL(1), " 8");
}

// The page sets the lesson up: the learner's trail starts after its code, whenever it runs.
TEST_F(PageTest, ThePagesCodeIsNoStepOfTheLearners) {
  Open(ControlObject("Varo1") + Script("Varo1.prmRL = ' 7, 9'; Varo1.prmBigM = 50;") +
       "<button onclick=\"Varo1.prmRL = ' 8'\">Acht</button>"
       "<button onclick=\"console.log(Varo1.strSoortGetal)\">Kijk</button>");
  QAction& undo = window_->ToolBar().UndoAction();
  EXPECT_FALSE(undo.isEnabled()) << "the scripts that ran with the page";
  // A choice in the menu is a step of the learner, so it can be undone.
  control().Menus().Item("mnu_Breuken")->trigger();
  ASSERT_TRUE(undo.isEnabled());
  const auto buttons =
      window_->Content().findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(buttons.size(), 2u);
  // This code just reads, so the learner's step remains; the next button changes the tableau, and
  // the trail starts afresh from there.
  buttons[1]->click();
  EXPECT_TRUE(undo.isEnabled()) << "code that changes nothing";
  buttons[0]->click();
  EXPECT_FALSE(undo.isEnabled()) << "a button that sets the lesson up anew";
  EXPECT_EQ(RL(1), " 8");
}

TEST_F(PageTest, TimeInAModalWindowTheScriptOpenedDoesNotCount) {
  limit_ = 300ms;
  ModalCloser closer;
  // The window stays open for 900 ms, three times the limit, so the script would be stopped if
  // that time counted. The window is the timer's context, which drops the call if the window goes
  // first.
  closer.plan.push_back(
      [](QDialog& window) { QTimer::singleShot(900, &window, &QDialog::accept); });
  Open(ControlObject("Varo1") + Script("Varo1.ShowfrmMelding(); console.log('na het venster');"));
  EXPECT_EQ(closer.windows, std::vector<std::string>{"frmMelding"});
  EXPECT_EQ(errors(), "");
  EXPECT_EQ(out_, std::vector<std::string>{"na het venster"});
}

TEST_F(PageTest, AButtonRunsItsCodeAndAFailureNamesItsLine) {
  Open(ControlObject("Varo1") +
       "<p><button onclick=\"Varo1.prmRL = ' 3'; console.log(this === window)\">Drie</button>\n"
       "<button onclick=\"\n\nVaro1.Bestaat_niet()\">Fout</button></p>");
  const auto buttons =
      window_->Content().findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(buttons.size(), 2u);
  // Two buttons in one paragraph, parted by a line end alone, are laid out side by side.
  EXPECT_EQ(buttons[0]->y(), buttons[1]->y()) << "one row";
  EXPECT_TRUE(out_.empty()) << "nothing runs before a click";
  QTest::mouseClick(buttons[0], Qt::LeftButton);
  EXPECT_EQ(RL(1), " 3");
  EXPECT_EQ(out_, std::vector<std::string>{"true"});
  buttons[1]->click();
  ASSERT_EQ(err_.size(), 1u);
  EXPECT_NE(err_[0].find(":6: TypeError"), std::string::npos) << err_[0];
}

TEST_F(PageTest, WindowCloseEndsThePageAfterTheScriptThatAsked) {
  // The script that asks for the close runs to its end, the one after it no longer starts, and the
  // window goes once events are handled.
  Open(ControlObject("Varo1") + Script("window.close(); console.log('loopt af')") +
       Script("console.log('niet meer')"));
  EXPECT_EQ(out_, std::vector<std::string>{"loopt af"});
  QApplication::processEvents();
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(PageTest, APageWithoutCodeStartsNoScriptEngine) {
  // A button without onclick is not code: clicking it must not start the engine either.
  Open(ControlObject("Varo1") + "<button>Niets</button>");
  window_->Content().findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
  EXPECT_FALSE(window_->Scripts().Started());
}

// ---- Code that will not stop, and what the learner sees of the code's failures ----

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a test does not matter.
std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Each runs into the limit in its own way; the next script still runs.
TEST_F(PageTest, CodeThatWillNotEndIsStoppedWithinItsLimit) {
  // A function that calls itself again from its catch or finally does so at each level on the way
  // back, so the work doubles with every level and the stack limit does not end it. In the last
  // case the stop must not be catchable, or the outer loop would go on.
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"recursion from a catch", "function f() { try { f(); } catch (e) { f(); } }\nf();"},
      {"recursion from a finally", "function f() { try { f(); } finally { f(); } }\nf();"},
      {"a loop around that recursion",
       "function f() { try { f(); } catch (e) { f(); } }\nfor (;;) { try { f(); } catch (e) {} }"},
      {"a loop that catches the stop", "for (;;) { try { for (;;) {} } catch (e) {} }"},
  };
  limit_ = 300ms;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    err_.clear();
    out_.clear();
    const Clock::time_point start = Clock::now();
    Open(ControlObject("Varo1") + Script(c.code) + Script("console.log('verder')"));
    // Ten times the limit: wide enough for a slow machine, yet it fails if the code runs on.
    EXPECT_LT(Since(start), 3s);
    ASSERT_EQ(err_.size(), 1u) << errors();
    EXPECT_NE(err_[0].find("langer dan 0.3 seconden"), std::string::npos) << err_[0];
    EXPECT_EQ(out_, std::vector<std::string>{"verder"});
  }
}

TEST_F(PageTest, ThePagesScriptsTogetherStopAtTheBudgetWithOneNotice) {
  // Two scripts use 400 of the 500 ms, and what is left is less than one limit. Without the budget
  // the 100 loops would take 20 seconds.
  limit_ = 200ms;
  budget_ = 500ms;
  std::string body = ControlObject("Varo1");
  for (int i = 0; i < 100; ++i)
    body += Script("for (;;) {}");
  const Clock::time_point start = Clock::now();
  Open(body + Script("console.log('niet uitgevoerd')"));
  EXPECT_LT(Since(start), 2s);
  EXPECT_TRUE(out_.empty());
  // Each script takes its limit until too little of the budget is left: a slow machine spends
  // the budget in fewer scripts, never in more.
  ASSERT_GE(err_.size(), 2u) << errors();
  ASSERT_LE(err_.size(), 3u) << errors();
  // All lines but the last are about one script's limit; the last is the single notice for the
  // page.
  for (std::size_t i = 0; i + 1 < err_.size(); ++i)
    EXPECT_NE(err_[i].find("langer dan 0.2 seconden"), std::string::npos) << err_[i];
  EXPECT_NE(err_.back().find("samen langer dan 0.5 seconden"), std::string::npos) << errors();
  EXPECT_EQ(scriptNotes().size(), err_.size());
  // A button is the learner's: it has its own limit.
  window_->Scripts().RunHandler("console.log('knop')", 1);
  EXPECT_EQ(out_, std::vector<std::string>{"knop"});
}

TEST_F(PageTest, UnattendedAModalWindowsTimeIsTheScripts) {
  limit_ = 300ms;
  unattended_ = true;
  std::vector<std::string> said;
  // Closes the modal windows that nobody is there to answer and passes on what they said, so both
  // loops would go on opening windows until the limit stops them.
  UnattendedWindows closer([&](const std::string& line) { said.push_back(line); });
  for (const char* loop : {"for (;;) Varo1.ShowAboutBox();", "for (;;) alert('nogmaals');"}) {
    SCOPED_TRACE(loop);
    err_.clear();
    const Clock::time_point start = Clock::now();
    Open(ControlObject("Varo1") + Script(std::string("var n = 0;\n") + loop));
    EXPECT_LT(Since(start), 3s);
    ASSERT_EQ(err_.size(), 1u) << errors();
    EXPECT_NE(err_[0].find(":5: het script liep langer"), std::string::npos)
        << "the line it was stopped on: " << err_[0];
  }
  // An alert's text is passed on behind the title of its window, which is the page's title.
  EXPECT_NE(std::find(said.begin(), said.end(), "varo: Les: nogmaals"), said.end());
}

TEST_F(PageTest, ClosingThePageEndsTheCodeThatWaitsInItsModalWindow) {
  ModalCloser closer;
  // Closes the page from within the modal window, while the button's code is still waiting for
  // that window to return.
  closer.otherwise = [this](QDialog&) { window_->close(); };
  Open(ControlObject("Varo1") + "<button onclick='for (;;) Varo1.ShowAboutBox();'>Lus</button>");
  bool closed = false;
  QObject::connect(window_.get(), &PageWindow::closed, [&] { closed = true; });
  const Clock::time_point start = Clock::now();
  window_->Content().findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
  EXPECT_LT(Since(start), 2s);
  // One window: the loop does not come round to a second. The stop is no failure of the code, so
  // nothing is reported below, and code offered after the close does not run.
  EXPECT_EQ(closer.windows.size(), 1u);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(errors(), "");
  window_->Scripts().RunHandler("console.log('niet meer')", 1);
  EXPECT_TRUE(out_.empty());
}

// Calls of the engine's own that no interrupt reaches, each refused at once; the limit itself is
// allowed.
TEST_F(PageTest, AScriptCannotMakeOrGoThroughMoreThanTheLimitInOneCall) {
  // 1 << 28 is 268,435,456 characters or elements. An array that size costs nothing to make but
  // much to walk through, so fill, map, keys and stringify refuse it, the last also when it lies
  // deep inside an object.
  const struct {
    const char* code;
    const char* refusal;
  } cases[] = {
      {"'a'.repeat(1 << 28).replace(/a/g, 'bb')", "Deze tekst wordt te lang"},
      {"''.padStart(1e9)", "Deze tekst wordt te lang"},
      {"new Array(2 ** 28).fill(0)", "Deze lijst is te lang"},
      {"new Array(2 ** 28).map(function (x) { return x; })", "Deze lijst is te lang"},
      {"Object.keys(new Array(2 ** 28))", "Deze lijst is te lang"},
      {"JSON.stringify({lijst: [1, new Array(2 ** 28)]})", "Deze lijst is te lang"},
  };
  // Each case is a script of its own, so one refusal does not keep the next from running and the
  // errors come in the order of the cases.
  std::string body = ControlObject("Varo1");
  for (const auto& c : cases)
    body += Script(c.code);
  const std::string largest = std::to_string(kLargestScriptValue);
  const Clock::time_point start = Clock::now();
  // Shows that the checked functions still do their ordinary work, and that a text and a list of
  // exactly the largest size pass.
  Open(body +
       Script("console.log('a'.repeat(3), 'b'.padStart(3, '-'), 'c'.padEnd(2), [1, 2].map(String));"
              "console.log('ab'.repeat(" +
              largest + " / 2).length, new Array(" + largest +
              ").fill(0).length, JSON.stringify({a: [1, {b: 2}]}));"));
  EXPECT_LT(Since(start), 3s);
  // Two blanks follow the c: one from padEnd and one that console.log puts between its arguments.
  EXPECT_EQ(out_, (std::vector<std::string>{"aaa --b c  1,2",
                                            largest + " " + largest + " {\"a\":[1,{\"b\":2}]}"}));
  ASSERT_EQ(err_.size(), std::size(cases)) << errors();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].code);
    EXPECT_NE(err_[i].find(std::string("RangeError: ") + cases[i].refusal), std::string::npos);
  }
}

TEST_F(PageTest, CodeThatTakesTooMuchMemoryIsStoppedAndThePageStaysUsable) {
  // Each text has 1 << 20 characters of two bytes, so about 32 of them reach the 64 MB. Keeping
  // them in a list stops the engine from clearing them away.
  memory_ = std::size_t{64} << 20;
  const Clock::time_point start = Clock::now();
  // Texts of 2 MB each: the code reaches the limit with little work of its own, well within a
  // second also on a busy machine.
  Open(ControlObject("Varo1") + Script("var kept = [];\nfor (;;) kept.push('x'.repeat(1 << 20));") +
       Script("kept = null; Varo1.prmRL = ' 7';"));
  EXPECT_LT(Since(start), 3s);
  ASSERT_EQ(err_.size(), 1u) << errors();
  EXPECT_NE(err_[0].find("meer dan 64 MB geheugen"), std::string::npos) << err_[0];
  // The second script drops the list and then works as usual, so the engine survives the stop and
  // its global variables are still there.
  EXPECT_EQ(RL(1), " 7");
  EXPECT_EQ(scriptNotes().size(), 1u);
}

TEST_F(PageTest, TheCodesFailuresAreSaidInThePageUnderTheControl) {
  Open(ControlObject("Varo1") + "<p>Tekst</p>" + Script("var a = 1;\nnietBestaand();") +
       Script("Varo1.LeesTableau('ontbreekt.tbl');") +
       Script("try { Varo1.Foo(); } catch (e) { console.log(e.message); }\nVaro1.Bar(1);"));
  const std::vector<std::string> said = scriptNotes();
  // Three notes for four errors: the call of Foo is caught by the page's own code, which makes it
  // no failure to report.
  ASSERT_EQ(said.size(), 3u) << errors();
  EXPECT_EQ(said[0].rfind("Script op regel 5: ReferenceError: nietBestaand", 0), 0u) << said[0];
  EXPECT_EQ(said[1].rfind("Script op regel 8: Error: ", 0), 0u) << said[1];
  EXPECT_NE(said[1].find("ontbreekt.tbl"), std::string::npos) << said[1];
  EXPECT_EQ(said[2], "Script op regel 12: TypeError: Varoctrl heeft geen methode Bar.");
  EXPECT_EQ(out_, std::vector<std::string>{"Varoctrl heeft geen methode Foo."});
  EXPECT_EQ(err_.size(), 3u) << "standard error keeps its lines";
  // Right under the control, before the page's text goes on.
  QApplication::processEvents();
  // Searches at any depth, as the paragraph may be drawn by a label further down; the note is then
  // compared with it in height.
  const auto labels = window_->Content().findChildren<QLabel*>();
  const auto* first = window_->Content().findChild<QLabel*>("scriptNote");
  const auto text = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
    return label->text().contains("Tekst");
  });
  ASSERT_NE(text, labels.end());
  EXPECT_GT(first->y(), control().geometry().bottom());
  EXPECT_LT(first->y(), (*text)->y());
  EXPECT_EQ(window_->size(), window_->Content().size() + QSize(0, window_->ToolBar().height()))
      << "the page grows with its notes";
}

TEST_F(PageTest, AScriptFromAnotherFileIsNotRunAndThePageSaysSo) {
  // The page's own script still runs. The learner reads a sentence without a path, while standard
  // error gets the path of the page in front.
  Open(ControlObject("Varo1") + "<script src='les.js'></script>" + Script("console.log('eigen')"));
  EXPECT_EQ(out_, std::vector<std::string>{"eigen"});
  EXPECT_EQ(scriptNotes(),
            std::vector<std::string>{
                "Op deze pagina: scripts uit andere bestanden (src) worden niet geladen."});
  EXPECT_EQ(err_,
            std::vector<std::string>{"varo: " + path_ +
                                     ": scripts uit andere bestanden (src) worden niet geladen."});
}

TEST_F(PageTest, AlertShowsAModalMessageWithThePagesTitle) {
  ModalCloser closer;
  std::vector<std::string> texts;
  // The box has to be accepted here, or the script would go on waiting in alert. The cast holds
  // because these dialogs are the message boxes of alert.
  closer.otherwise = [&](QDialog& dialog) {
    texts.push_back(dialog.windowTitle().toStdString() + "|" +
                    static_cast<QMessageBox&>(dialog).text().toStdString());
    dialog.accept();
  };
  Open(ControlObject("Varo1") +
       Script("alert('Goed zo'); window.alert(3); alert(); console.log('na')"));
  // A number is shown as its text, and a call without an argument shows an empty message rather
  // than "undefined".
  EXPECT_EQ(texts, (std::vector<std::string>{"Les|Goed zo", "Les|3", "Les|"}));
  EXPECT_EQ(out_, std::vector<std::string>{"na"});
  EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace tablaris
