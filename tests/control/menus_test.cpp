// The four pop-up menus: their items and states, where they pop up, and the commands behind
// them, driven as the learner drives them.
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "control/file_chooser.h"
#include "control/menus.h"
#include "engine/commands/messages.h"
#include "engine/commands/tableau_file.h"
#include "tests/control/control_fixture.h"
#include "view/twips.h"

namespace tablaris {
namespace {

// A menu as lines "name caption", separators as "name -", submenu items indented.
void Describe(const QMenu& menu, const std::string& indent, std::vector<std::string>& lines) {
  // Goes through the items in the order the menu shows them and, after an item with a submenu,
  // through that submenu, two spaces further in. So a moved item, a missing separator or an item
  // in the wrong submenu all change the list.
  for (const QAction* action : menu.actions()) {
    const std::string name = action->objectName().toStdString();
    lines.push_back(indent + name + " " +
                    (action->isSeparator() ? std::string("-") : action->text().toStdString()));
    // The letters after "&" work only while the menu is open. A shortcut would also work outside
    // it, past the control's own handling of keys.
    EXPECT_TRUE(action->shortcut().isEmpty()) << name;
    if (action->menu()) Describe(*action->menu(), indent + "  ", lines);
  }
}

std::vector<std::string> Described(const QMenu& menu) {
  std::vector<std::string> lines;
  Describe(menu, "", lines);
  return lines;
}

TEST_F(ControlTest, EveryMenuHoldsItsItemsInOrder) {
  ControlMenus& menus = control().Menus();
  EXPECT_EQ(
      Described(menus.Menu(MenuButton::kBestand)),
      (std::vector<std::string>{
          "mnu_Nieuw &Nieuw", "  mnu_Nieuw_Simplex De &Standaard Simplex-methode",
          "  mnu_Nieuw_Big_M De '&Big-M'-methode", "separator5 -", "mnu_Openen &Openen",
          "mnu_Tableau_Opslaan_Als Opslaan &als ...", "Separator6 -",
          "mnu_Tableau_Invullen &Invullen", "mnu_Tableau_Invullen_Afsluiten Invullen a&fsluiten"}));
  EXPECT_EQ(
      Described(menus.Menu(MenuButton::kBewerken)),
      (std::vector<std::string>{
          "mnu_Pivot_element &Pivot-element opvragen",
          "mnu_Basisoplossing &Basisoplossing opvragen", "separator4 -",
          "mnu_Kolommen_Normeren Kolommen &Normeren", "mnu_Kolommen_vegen Kolom &Vegen met een rij",
          "separator3(2) -", "mnu_Automatisch_vegen &Automatisch vegen (stap voor stap)",
          "mnu_optimaliseren &Optimaliseren", "separator7(2) -", "mnu_Reset &Reset"}));
  EXPECT_EQ(Described(menus.Menu(MenuButton::kOpties)),
            (std::vector<std::string>{"mnu_Breuken &Breuken", "mnu_Grafiek &Grafisch"}));
  EXPECT_EQ(Described(menus.Menu(MenuButton::kHelp)),
            (std::vector<std::string>{"mnu_About &Info"}));
}

// The four items with a state: checked and enabled.
struct ItemStates {
  // The fractions item has no enabled flag here. The order of the fields counts: the constants
  // below and `States()` fill them by position, and as all are bool, a swap would compile without
  // a warning.
  bool invullen, invullenEnabled, afsluiten, afsluitenEnabled, breuken, grafiek, grafiekEnabled;
  bool operator==(const ItemStates& o) const {
    // A field added to the struct must be added here too, or a difference in it goes unnoticed.
    return std::tie(invullen, invullenEnabled, afsluiten, afsluitenEnabled, breuken, grafiek,
                    grafiekEnabled) == std::tie(o.invullen, o.invullenEnabled, o.afsluiten,
                                                o.afsluitenEnabled, o.breuken, o.grafiek,
                                                o.grafiekEnabled);
  }
};

// GoogleTest uses this to print both sides of a failed comparison; without it they would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ItemStates& s) {
  return out << "Invullen " << s.invullen << "/" << s.invullenEnabled << ", afsluiten "
             << s.afsluiten << "/" << s.afsluitenEnabled << ", breuken " << s.breuken
             << ", grafiek " << s.grafiek << "/" << s.grafiekEnabled;
}

// The first item is checked and enabled, the second unchecked but enabled, fractions and graph are
// off. The last `true` holds for problems of two decision variables; with three the graph item is
// disabled.
constexpr ItemStates kFillingIn{true, true, false, true, false, false, true};
// After a sweep the first two marks have changed places and both items are disabled, so filling in
// cannot be resumed until a reset.
constexpr ItemStates kSwept{false, false, true, false, false, false, true};

// Adds a folder of its own for the files, which is removed with the fixture, a closer for the
// windows, and the questions that were asked before a file was replaced.
class MenuTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  ItemStates States() {
    // Looks the items up again at each call, so the result is a snapshot that later commands do
    // not change.
    auto item = [this](MenuItem i) -> QAction& { return control().Action(i); };
    return {item(MenuItem::kInvullen).isChecked(),
            item(MenuItem::kInvullen).isEnabled(),
            item(MenuItem::kInvullenAfsluiten).isChecked(),
            item(MenuItem::kInvullenAfsluiten).isEnabled(),
            item(MenuItem::kBreuken).isChecked(),
            item(MenuItem::kGrafiek).isChecked(),
            item(MenuItem::kGrafiek).isEnabled()};
  }

  std::string Path(const char* name) { return folder_.filePath(name).toStdString(); }

  ModalCloser::Step Answer(QMessageBox::StandardButton button) {
    return [this, button](QDialog& dialog) {
      // The cast to a reference throws if another kind of window has come up, so a step that is
      // out of turn does not go unnoticed.
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      // Noted before the click, as the click closes the box.
      questions_.push_back(box.text().toStdString());
      box.button(button)->click();
    };
  }

  QTemporaryDir folder_;
  ModalCloser closer_;
  std::vector<std::string> questions_;
};

TEST_F(MenuTest, TheItemStatesFollowFillingInSweepingAndReset) {
  EXPECT_EQ(States(), kFillingIn);
  WorkedExample();
  // Optimising sweeps once here and then reports the optimum; the closer takes that message away.
  Choose("mnu_optimaliseren");
  EXPECT_EQ(States(), kSwept);
  EXPECT_FALSE(Item("mnu_Tableau_Invullen").isEnabled());
  Choose("mnu_Reset");
  EXPECT_EQ(States(), kFillingIn);
  Choose("mnu_Tableau_Invullen_Afsluiten");
  // Closed by hand, before any sweep: the marks are those of a swept tableau, but both items stay
  // enabled, so filling in can be taken up again, as the next choice does.
  EXPECT_EQ(States(), (ItemStates{false, true, true, true, false, false, true}));
  Choose("mnu_Tableau_Invullen");
  EXPECT_EQ(States(), kFillingIn);
  // Three decision variables cannot be drawn in a plane, so the graph item goes off.
  NewProblem(3, 2);
  EXPECT_FALSE(Item("mnu_Grafiek").isEnabled());
}

// "&Breuken" shows the shared model's display mode, on every control of the thread; the other
// marks are each control's own.
TEST_F(MenuTest, EveryControlShowsTheSharedFractionMode) {
  // A second control on the same thread, in a window of its own. It shares the model with the
  // fixture's control but has its own menus.
  Varoctrl other(nullptr);
  other.show();
  QAction& mine = control().Action(MenuItem::kBreuken);
  QAction& theirs = other.Action(MenuItem::kBreuken);
  Choose("mnu_Breuken");
  EXPECT_TRUE(mine.isChecked());
  EXPECT_TRUE(theirs.isChecked());
  // The item was checked, so this unchecks it. Only this control may change: the check after it
  // looks at the fixture's own item.
  other.Action(MenuItem::kInvullen).trigger();
  EXPECT_FALSE(other.Action(MenuItem::kInvullen).isChecked());
  EXPECT_TRUE(Item("mnu_Tableau_Invullen").isChecked());
  theirs.trigger();  // the other control turns the fractions off again, not on
  EXPECT_EQ(model().blnBreuken, kFalse);
  EXPECT_FALSE(mine.isChecked());
  EXPECT_FALSE(theirs.isChecked());
}

TEST_F(MenuTest, OpeningAFileSetsTheStatesOfItsTableau) {
  WorkedExample();
  const auto write = [this](std::int16_t number, Bool16 fractions, const char* name) {
    // Changes a copy, so that the shared model keeps its own number and mode until a file is
    // opened.
    Tableau copy = model();
    copy.intTableauNr = number;
    copy.blnBreuken = fractions;
    ASSERT_EQ(SchrijfTableau(copy, Path(name)).status, FileResult::Status::kOk);
  };
  // The file names do not matter to the states; what counts is the tableau number and the fraction
  // mode stored in each file.
  write(3, kTrue, "derde.tbl");
  write(1, kFalse, "eerste.tbl");
  closer_.plan.push_back(TypePath(Path("derde.tbl")));
  Choose("mnu_Openen");
  // Number 3 means that the tableau has been swept, so these are the states of `kSwept`, with the
  // fractions on as the file says.
  EXPECT_EQ(States(), (ItemStates{false, false, true, false, true, false, true}));
  closer_.plan.push_back(TypePath(Path("eerste.tbl")));
  Choose("mnu_Openen");
  // Number 1 is a tableau still being filled in, and its file turns the fractions off again.
  // Opening a file must therefore clear marks as well as set them.
  EXPECT_EQ(States(), kFillingIn);
  EXPECT_EQ(closer_.windows, (std::vector<std::string>{"CommonDialog1", "CommonDialog1"}));
}

TEST_F(MenuTest, AFailedOpenShowsWhyAndLeavesTheModelAsItWas) {
  WorkedExample();
  const std::string missing = Path("weg.tbl");
  closer_.plan.push_back(TypePath(missing));
  Choose("mnu_Openen");
  // Stops the test if there was no error window, as `back()` below needs a message. The order also
  // shows that the file dialog had closed before the error came up.
  ASSERT_EQ(closer_.windows, (std::vector<std::string>{"CommonDialog1", "frmFoutmelding"}));
  EXPECT_EQ(closer_.messages.back(), "Bestand niet gevonden: " + missing);
  // The worked example's own coefficient: nothing was read into the model before the failure was
  // known.
  EXPECT_EQ(model().dblRij_F[1], -3);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

// What the error window shows is the whole cause in Dutch: a NUL in the file's line would cut
// it short, and the system's numbers say nothing to a learner.
TEST_F(MenuTest, AFailedFileCommandShowsItsWholeCause) {
  WorkedExample();
  // Starts from a good file, so that the one spoilt line is the only reason why it can be refused.
  const std::string nul = Path("nul.tbl");
  ASSERT_EQ(SchrijfTableau(model(), nul).status, FileResult::Status::kOk);
  {
    // The inner block closes the file at its end, so that the changed bytes are on disk before the
    // command reads them.
    QFile file(QString::fromStdString(nul));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace(QByteArray("\r\n 1 \r\n"), QByteArray("\r\n 1\0 \r\n", 9));
    // Empties the file first, so that nothing of the old contents can remain behind the new bytes.
    file.resize(0);
    file.write(bytes);
  }
  const std::string loop = Path("kring.tbl");
  // The link points to its own name, so following it never arrives at a file, for reading or for
  // writing.
  ASSERT_TRUE(QFile::link("kring.tbl", QString::fromStdString(loop)));
  // Linux lets no one make a file in /proc, not even root, so this save fails whoever runs the
  // tests.
  const std::string inProc = "/proc/tablaris.tbl";
  const std::string kLoop =
      "Het pad loopt via te veel symbolische koppelingen, misschien in een kring: ";
  // The looping link comes twice, once to open and once to save, and must give the same message
  // both ways.
  const struct {
    const char* item;
    std::string path;
    std::string message;
  } cases[] = {
      {"mnu_Openen", nul, "Regel 2: hier hoort een geheel getal te staan, niet \" 1<teken 0> \"."},
      {"mnu_Openen", loop, kLoop + loop},
      {"mnu_Tableau_Opslaan_Als", loop, kLoop + loop},
      {"mnu_Tableau_Opslaan_Als", inProc, "In deze map kan geen bestand worden gemaakt: " + inProc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The list of windows is compared as a whole and so starts empty in each case. The messages
    // may pile up, as only the last one is looked at.
    closer_.windows.clear();
    closer_.plan.push_back(TypePath(c.path));
    Choose(c.item);
    ASSERT_EQ(closer_.windows, (std::vector<std::string>{"CommonDialog1", "frmFoutmelding"}));
    EXPECT_EQ(closer_.messages.back(), c.message);
    EXPECT_EQ(model().dblRij_F[1], -3);
  }
}

TEST_F(MenuTest, TheWorkedExampleIsSolvedSavedAndOpenedAgain) {
  WorkedExample();
  Choose("mnu_optimaliseren");
  // One sweep of column 1 with row 1 leaves 0, 1, 3, 0 | 12 in the objective row. No coefficient
  // is negative any more, so 12 is the optimum.
  EXPECT_EQ(closer_.messages, std::vector<std::string>{kTextOptimaal});
  EXPECT_EQ(model().dblFRL, 12);
  EXPECT_EQ(label("lblFRL").text(), " 12");
  closer_.plan.push_back(TypePath(Path("opgelost.tbl")));
  Choose("mnu_Tableau_Opslaan_Als");
  ASSERT_TRUE(QFile::exists(folder_.filePath("opgelost.tbl")));

  Choose("mnu_Reset");
  // The reset puts the objective back to 0, so the 12 found further down can only have come from
  // the file.
  EXPECT_EQ(model().dblFRL, 0);
  closer_.plan.push_back(TypePath(Path("opgelost.tbl")));
  Choose("mnu_Openen");
  EXPECT_EQ(model().dblFRL, 12);
  // The number is stored in the file too: 1 for the start plus one sweep. It is what brings back
  // the states of a swept tableau.
  EXPECT_EQ(model().intTableauNr, 2);
  EXPECT_EQ(label("lblFRL").text(), " 12");
  EXPECT_EQ(States(), kSwept);
}

TEST_F(MenuTest, SaveAsAsksBeforeReplacingAFile) {
  WorkedExample();
  const QString target = folder_.filePath("bestaand.tbl");
  {
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Text that is no tableau, so that a file left alone and a file replaced are easy to tell
    // apart.
    existing.write("oud");
  }
  // Reads the file again at each call, so each check sees what is on disk at that moment.
  const auto contents = [&] {
    QFile file(target);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  };
  // Two steps, because the command opens two windows: the file dialog for the path and then the
  // question. The step for the question must come second.
  closer_.plan = {TypePath(target.toStdString()), Answer(QMessageBox::No)};
  Choose("mnu_Tableau_Opslaan_Als");
  // Stops here if no question was asked, as the lines below look into the first one.
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_NE(questions_[0].find("bestaand.tbl"), std::string::npos) << questions_[0];
  EXPECT_NE(questions_[0].find("bestaat al"), std::string::npos) << questions_[0];
  EXPECT_EQ(contents(), "oud");

  closer_.plan = {TypePath(target.toStdString()), Answer(QMessageBox::Yes)};
  Choose("mnu_Tableau_Opslaan_Als");
  // The first line of a saved tableau has taken the place of the old text.
  EXPECT_TRUE(contents().startsWith("Tablaris\r\n"));
}

// The Open dialog lists only "*.tbl": a name typed without extension is saved with it. An
// extension the learner typed is kept, as typed.
TEST_F(MenuTest, SaveAsGivesANameWithoutExtensionTheTableauExtension) {
  WorkedExample();
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {
      {"mijnprobleem", "mijnprobleem.tbl"},
      {"les.tbl", "les.tbl"},
      {"werk.txt", "werk.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A single step for each case: none of these names exists yet in the new folder, so no
    // question should follow.
    closer_.plan = {TypePath(Path(c.typed))};
    Choose("mnu_Tableau_Opslaan_Als");
    // Read straight from disk into an empty tableau, so the coefficient found must come from the
    // file and not from the model on the screen.
    Tableau saved;
    EXPECT_EQ(LeesTableau(saved, Path(c.saved)).status, FileResult::Status::kOk);
    EXPECT_EQ(saved.dblRij_F[1], -3);
  }
  // The bare name must not exist beside the one with the extension, and a typed ".txt" must not
  // get ".tbl" added to it.
  EXPECT_FALSE(QFile::exists(folder_.filePath("mijnprobleem")));
  EXPECT_FALSE(QFile::exists(folder_.filePath("werk.txt.tbl")));
}

// The question names the file that would be replaced, with the extension added.
TEST_F(MenuTest, SaveAsAsksBeforeReplacingTheFileWithTheExtensionAdded) {
  WorkedExample();
  Tableau older = model();
  // Differs from the model's -3, so reading -7 back proves that the answer No left the file as it
  // was.
  older.dblRij_F[1] = -7;
  ASSERT_EQ(SchrijfTableau(older, Path("bestaand.tbl")).status, FileResult::Status::kOk);
  // The learner types the bare name, which does not exist. A check on the name as typed would find
  // nothing to replace, so the extension has to be added before the question.
  closer_.plan = {TypePath(Path("bestaand")), Answer(QMessageBox::No)};
  Choose("mnu_Tableau_Opslaan_Als");
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_NE(questions_[0].find("bestaand.tbl"), std::string::npos) << questions_[0];
  Tableau kept;
  ASSERT_EQ(LeesTableau(kept, Path("bestaand.tbl")).status, FileResult::Status::kOk);
  EXPECT_EQ(kept.dblRij_F[1], -7);
  EXPECT_FALSE(QFile::exists(folder_.filePath("bestaand")));
}

TEST_F(MenuTest, TheFileDialogIsSetAsTheCommandAsks) {
  FileDialogRequest request;
  request.save = true;
  request.title = "Simplex tableau opslaan als...";
  request.filter = "Simplex tableau|*.tbl";
  request.fileName = "*.tbl";
  // The dialog is only set up and never shown, so this test needs no step in the closer.
  QFileDialog dialog;
  ConfigureFileDialog(dialog, request);
  EXPECT_EQ(dialog.windowTitle(), "Simplex tableau opslaan als...");
  // The request gives description and pattern with a bar between them; Qt wants the pattern in
  // brackets after the description.
  EXPECT_EQ(dialog.nameFilters(), QStringList{"Simplex tableau (*.tbl)"});
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  // The option is phrased as a negative: when it is off, the dialog itself asks before replacing a
  // file.
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  // A native dialog belongs to the platform, and the tests could not reach its widgets.
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  // Uses the same dialog again, so the settings of a save must be overwritten and not merely left
  // at their defaults.
  request.save = false;
  ConfigureFileDialog(dialog, request);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  // Opening also accepts a name that does not exist, so that the command can show its own message
  // about it, as in the test of the failed open.
  EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
}

TEST_F(MenuTest, FractionsRewriteTheCurrentTextsAndResetBringsTheTypedOnesBack) {
  WorkedExample();
  Type(cell(1), "1/2");
  Key(Qt::Key_Tab);
  // Tab has stored the entry: the value is 0.5, while the typed text is kept separately as "1/2".
  ASSERT_EQ(model().dblTableau[1][1], 0.5);
  Choose("mnu_Breuken");
  EXPECT_TRUE(control().Action(MenuItem::kBreuken).isChecked());
  EXPECT_EQ(model().blnBreuken, kTrue);
  // The leading space tells the rewritten text from the typed one, which has none.
  EXPECT_EQ(cell(1).text(), " 1/2");
  Choose("mnu_Breuken");
  EXPECT_FALSE(control().Action(MenuItem::kBreuken).isChecked());
  EXPECT_EQ(cell(1).text(), " 0.5");
  // The starting texts are not touched by the change of mode, and the reset below takes the typed
  // "1/2" from them.
  EXPECT_EQ(model().strBeginTableau[1][1], "1/2");
  Choose("mnu_Reset");
  EXPECT_EQ(cell(1).text(), "1/2");
}

TEST_F(MenuTest, AutomaticSweepingReportsEveryStepInOrder) {
  // max 2x1 + x2, x1 <= 4, x1 + x2 <= 6: column 1 with row 1, then column 2 with row 2.
  NewProblem(2, 2);
  ApplyText(ParameterText::kDLfunctie, " -2, -1");
  ApplyText(ParameterText::kKleinerGelijkVglen, " 1, 0, 1, 1");
  ApplyText(ParameterText::kRL, " 4, 6");
  Choose("mnu_Automatisch_vegen");
  EXPECT_EQ(closer_.messages,
            (std::vector<std::string>{"Basisoplossing opvragen", "Kolom 1 vegen met rij 1",
                                      "Kolom 2 vegen met rij 2", kTextOptimaal}));
  // Sweeping column 1 with row 1 turns -2, -1, 0, 0 | 0 into 0, -1, 2, 0 | 8, and row 2 into 0, 1,
  // -1, 1 | 2. Sweeping column 2 with row 2 then gives 0, 0, 1, 1 | 10. Two sweeps make this
  // tableau number 3.
  EXPECT_EQ(model().dblFRL, 10);
  EXPECT_EQ(model().intTableauNr, 3);
  EXPECT_EQ(States(), kSwept);
}

// Degenerate and infeasible problems end right through the menus, and the pivot hint after
// them agrees with the optimisation.
TEST_F(MenuTest, OptimisingEndsRightOnHardProblemsAndThePivotHintAgrees) {
  // In the degenerate case the ratios for column 1 are 4/1 and 0/1, so row 2 leaves with 0 and the
  // objective stays put for a step; the optimum is x1 = x2 = 2, so 6. In Beale's example, where a
  // simple pivot rule goes round in circles, x1 = 0.04 and x3 = 1 give 0.03 + 0.02 = 0.05. The
  // last case asks for x1 + x2 <= 2 and >= 5 together.
  const struct {
    const char* name;
    int beslis, le, ge;
    const char *objective, *leBlock, *geBlock, *rl;
    const char* verdict;
    double objectiveValue;
  } cases[] = {
      {"degenerate row leaves", 2, 2, 0, " -2, -1", " 1, 1, 1, -1", "", " 4, 0", kTextOptimaal, 6},
      {"Beale's cycling example", 4, 3, 0, " -0.75, 150, -0.02, 6",
       " 0.25, -60, -0.04, 9, 0.5, -90, -0.02, 3, 0, 0, 1, 0", "", " 0, 0, 1", kTextOptimaal, 0.05},
      {"infeasible Big-M", 2, 1, 1, " -1, -1", " 1, 1", " 1, 1", " 2, 5", kTextModelfout, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages of the case before must go, as the list is compared as a whole.
    closer_.messages.clear();
    NewProblem(c.beslis, c.le, c.ge);
    ApplyText(ParameterText::kDLfunctie, c.objective);
    ApplyText(ParameterText::kKleinerGelijkVglen, c.leBlock);
    ApplyText(ParameterText::kGroterGelijkVglen, c.geBlock);
    ApplyText(ParameterText::kRL, c.rl);
    Choose("mnu_optimaliseren");
    Choose("mnu_Pivot_element");
    // The same verdict twice: first from optimising, then from asking for the pivot, which finds
    // none and says why.
    EXPECT_EQ(closer_.messages, (std::vector<std::string>{c.verdict, c.verdict}));
    // Compared as a string, since two `const char*` would compare addresses. A problem without a
    // solution has no objective value to check.
    if (c.verdict == std::string(kTextOptimaal)) {
      EXPECT_NEAR(model().dblFRL, c.objectiveValue, 1e-12);
    }
  }
}

// ---- Popping up ----

const std::vector<PopUpRecord> kClickPopUps = {
    {"mnu_Bestand", TwipsPoint(105, 285)},
    {"mnu_Bewerken", TwipsPoint(1200, 285)},
    {"mnu_Opties", TwipsPoint(2530, 285)},
    {"mnu_Help", TwipsPoint(3645, 285)},
};

TEST_F(ControlTest, AButtonPopsItsMenuUpWithTheFocusParked) {
  // The focus is noted inside the pop-up, which shows that it was parked before the menu opened
  // and not only afterwards.
  std::vector<std::string> focusAtPopUp;
  control().SetMenuPopUp([&](QMenu& menu, QPoint at) {
    popUps_.push_back({menu.objectName().toStdString(), at});
    focusAtPopUp.push_back(focusName().toStdString());
  });
  for (MenuButton button :
       {MenuButton::kBestand, MenuButton::kBewerken, MenuButton::kOpties, MenuButton::kHelp}) {
    // Back into a cell before each button, so that the focus has to be parked anew every time.
    ClickInto(cell(1));
    QTest::mouseClick(&control().Header().Button(button), Qt::LeftButton);
  }
  EXPECT_EQ(popUps_, kClickPopUps);
  EXPECT_EQ(focusAtPopUp, std::vector<std::string>(4, "txtFocus"));
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

TEST_F(ControlTest, AnAltKeyPopsTheMenuUpRightOfItsButton) {
  ClickInto(cell(1));
  Key(Qt::Key_B, Qt::AltModifier);
  Key(Qt::Key_W, Qt::AltModifier);
  Key(Qt::Key_O, Qt::AltModifier);
  Key(Qt::Key_H, Qt::AltModifier);
  // Not the same list as for the clicks: the last two menus open further left, at 2295 instead of
  // 2530 and at 3390 instead of 3645.
  EXPECT_EQ(popUps_, (std::vector<PopUpRecord>{{"mnu_Bestand", TwipsPoint(105, 285)},
                                               {"mnu_Bewerken", TwipsPoint(1200, 285)},
                                               {"mnu_Opties", TwipsPoint(2295, 285)},
                                               {"mnu_Help", TwipsPoint(3390, 285)}}));
}

TEST_F(ControlTest, ARefusedEntryKeepsTheMenuClosed) {
  ModalCloser closer;
  Type(cell(1), "x");
  QTest::mouseClick(&control().Header().Button(MenuButton::kBewerken), Qt::LeftButton);
  // The first refusal has put the focus back into the cell, so this key reaches the same bad entry
  // and is refused in turn, which makes two messages.
  Key(Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(popUps_.empty());
  EXPECT_EQ(closer.messages, (std::vector<std::string>{"Invoerfout!", "Invoerfout!"}));
  EXPECT_EQ(focus(), &cell(1));
}

TEST_F(ControlTest, ARealMenuTakesItsMnemonic) {
  control().SetMenuPopUp([this](QMenu& menu, QPoint at) {
    // Scheduled before `exec`, which does not return until the menu has closed; B is the letter of
    // "&Breuken".
    QTimer::singleShot(0, &menu, [&menu] { QTest::keyClick(&menu, Qt::Key_B); });
    const QPoint global = control().mapToGlobal(at);
    menu.exec(global);
    // Recorded after `exec`, so an entry in the list also means that the menu has closed again.
    popUps_.push_back({menu.objectName().toStdString(), at});
  });
  Key(Qt::Key_O, Qt::AltModifier);
  ASSERT_EQ(popUps_.size(), 1u);
  EXPECT_TRUE(control().Action(MenuItem::kBreuken).isChecked());
  EXPECT_EQ(model().blnBreuken, kTrue);
}

// ---- The pause ----

TEST_F(ControlTest, InputWaitingAfterThePauseIsDropped) {
  // Posted and not sent with `keyClick`, which would deliver it at once: the key has to lie in the
  // queue while the pause runs. The queue takes ownership of the event.
  const auto postAltO = [this] {
    QCoreApplication::postEvent(&control().Focus().TxtFocus(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::AltModifier));
  };
  postAltO();
  control().PauseOneSecond();
  // Gives a key that had survived the pause its chance to open the menu.
  QCoreApplication::processEvents();
  EXPECT_TRUE(popUps_.empty());
  // The same key without a pause does open the menu, so the empty list above is the work of the
  // pause and not of a key without effect.
  postAltO();
  QCoreApplication::processEvents();
  EXPECT_EQ(popUps_.size(), 1u);
}

// ---- Whole lessons, with real pop-up menus ----

// The Big-M example: min 2x1 + 3x2 with x1 + x2 <= 8, x1 + 2x2 >= 6, x1 - x2 = 1; the
// optimum is x1 = 8/3, x2 = 5/3.
constexpr std::chrono::seconds kMenuGiveUp{10};

// Starts each lesson from the example file, with the file commands, closer and item states of the
// menu tests at hand.
class LessonTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ASSERT_EQ(control().OpenTableauFile(EXAMPLES_DIR "/big-m.tbl").status, FileResult::Status::kOk);
  }
  // Each pop-up menu really opens; the learner's act runs once it is on the screen.
  void WhenAMenuOpens(std::function<void(QMenu&)> act) {
    // The act is copied into the handler, which is called long after this function has returned.
    // The pop-up is recorded before the menu opens, so the list also holds a menu that was closed
    // without a choice.
    control().SetMenuPopUp([this, act](QMenu& menu, QPoint at) {
      popUps_.push_back({menu.objectName().toStdString(), at});
      QTimer::singleShot(0, &menu, [&menu, act] { act(menu); });
      // A menu the act missed closes rather than waiting for ever; the test then fails.
      QTimer::singleShot(kMenuGiveUp, &menu, &QMenu::close);
      // Blocks until the menu closes, so both timers must have been started before it. The
      // position is given in the control's own pixels and `exec` wants those of the screen.
      menu.exec(control().mapToGlobal(at));
    });
  }
  void ExpectSolved() {
    EXPECT_EQ(closer_.messages, std::vector<std::string>{kTextOptimaal});
    const Tableau& t = model();
    const auto value = [&t](int column) {
      // A variable's value stands on the right-hand side of the row where it is basic; one that is
      // in no row is 0.
      for (int i = 1; i <= t.NrVglen(); ++i) {
        if (t.intBasis[i] == column) return t.dblRL[i];
      }
      return 0.0;
    };
    // Compared with a margin, as thirds have no exact binary value and the sweeps round.
    EXPECT_NEAR(value(1), 8.0 / 3, 1e-12);
    EXPECT_NEAR(value(2), 5.0 / 3, 1e-12);
    EXPECT_EQ(States(), kSwept);
  }
};

TEST_F(LessonTest, TheBigMExampleIsSolvedWithTheMouseAlone) {
  WhenAMenuOpens([](QMenu& menu) {
    // Looked up by name, not by place in the menu. If it is missing, the assertion ends only this
    // act, and the timer then closes the menu.
    QAction* optimise = menu.findChild<QAction*>("mnu_optimaliseren");
    ASSERT_NE(optimise, nullptr);
    // The items of a menu are no widgets of their own, so the click goes to the menu, at the
    // middle of the item's rectangle.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                      menu.actionGeometry(optimise).center());
  });
  // The second window of the lesson is the message about the optimum, which here is closed with
  // the mouse as well.
  closer_.plan.push_back([](QDialog& message) {
    QTest::mouseClick(&Find<QPushButton>(message, "cmdOK"), Qt::LeftButton);
  });
  QTest::mouseClick(&control().Header().Button(MenuButton::kBewerken), Qt::LeftButton);
  ExpectSolved();
}

TEST_F(LessonTest, TheBigMExampleIsSolvedWithTheKeyboardAlone) {
  // O is the letter of "&Optimaliseren" in the menu that Alt+W opens, and Return then closes the
  // message.
  WhenAMenuOpens([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_O); });
  closer_.plan.push_back([](QDialog& message) { QTest::keyClick(&message, Qt::Key_Return); });
  Key(Qt::Key_W, Qt::AltModifier);
  ExpectSolved();
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

// The menus keep Enter and Escape: the key preview is the control's, not theirs.
TEST_F(LessonTest, AMenuClosesOnEscapeAndRunsTheHighlightedItemOnEnter) {
  WhenAMenuOpens([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
  Key(Qt::Key_O, Qt::AltModifier);
  // The menu did open, so the two checks after it show that Escape closed it without running
  // anything.
  ASSERT_EQ(popUps_.size(), 1u);
  EXPECT_TRUE(closer_.windows.empty());
  EXPECT_EQ(model().blnBreuken, kFalse);

  WhenAMenuOpens([](QMenu& menu) {
    // Down highlights the first item, which asks for the pivot, and Enter runs it. The window
    // expected below is therefore that of the pivot.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Enter);
  });
  // The offscreen platform does not give the window its activation back after a pop-up.
  QApplication::setActiveWindow(window_.get());
  Key(Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(closer_.windows, std::vector<std::string>{"frmPivot_element"});
}

}  // namespace
}  // namespace tablaris
