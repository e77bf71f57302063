// The menus as every face shows them: the design, and the one menu state through every command
// state of the engine, with no screen.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/commands/commands.h"
#include "engine/commands/control_lifecycle.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/menu_marks.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/tableau_file.h"
#include "engine/commands/undo_steps.h"
#include "engine/history/history.h"
#include "face/menu_design.h"
#include "tests/engine/problems.h"

namespace tablaris {

// googletest finds this overload by argument-dependent lookup, so it stands in tablaris beside
// MenuItemShown; inside the unnamed namespace below it would not be found. When two Shown arrays
// differ, the failure then lists each item as, say, "checked/disabled".
void PrintTo(const MenuItemShown& shown, std::ostream* out) {
  *out << (shown.checked ? "checked" : "unchecked") << (shown.enabled ? "/enabled" : "/disabled");
}

namespace {

// ---- The design

TEST(MenuDesign, EveryItemRunsItsOwnCommand) {
  // A call in the face's record that only that command makes here.
  const struct {
    const char* name;
    const char* call;
  } cases[] = {
      {"mnu_Nieuw_Simplex", "NieuwSimplex"},
      {"mnu_Nieuw_Big_M", "NieuwBigM"},
      {"mnu_Openen", "ChooseFile open"},
      {"mnu_Tableau_Opslaan_Als", "ChooseFile save"},
      {"mnu_Tableau_Invullen", "Check Invullen off"},
      {"mnu_Tableau_Invullen_Afsluiten", "Check Invullen on"},
      {"mnu_Pivot_element", "Pivotelement 1 1"},
      {"mnu_Basisoplossing", "BasisOplossing"},
      {"mnu_Kolommen_Normeren", "KolommenNormeren"},
      {"mnu_Kolommen_vegen", "KolommenVegen"},
      {"mnu_Automatisch_vegen", "Melding Basisoplossing opvragen"},
      {"mnu_optimaliseren", "Melding Optimale oplossing gevonden!"},
      {"mnu_Reset", "HScrollRange 1 0 1 gated"},
      {"mnu_Breuken", "Check Breuken on"},
  };
  // A fixture is built for each row, so neither the marks nor the recorded calls of one command
  // can reach the count of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    SetUpProblem(f, WorkedExample());
    // Both marks set, so that the two switches go different ways.
    f.face.checked[MenuItem::kInvullen] = true;
    f.face.checked[MenuItem::kInvullenAfsluiten] = true;
    const MenuItemDesign* item = FindMenuItem(c.name);
    // The pointer is read on the next line, so a missing item has to stop here. ASSERT leaves the
    // whole test, not just this row, so the later rows are not tried either.
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->handler.engine, nullptr);
    EXPECT_EQ(item->handler.face, FaceHandler::kNone);
    item->handler.engine(f.context);
    EXPECT_EQ(f.face.Count(c.call), 1) << ::testing::PrintToString(f.face.calls);
  }
  EXPECT_EQ(FindMenuItem("mnu_Grafiek")->handler.face, FaceHandler::kGrafiek);
  EXPECT_EQ(FindMenuItem("mnu_About")->handler.face, FaceHandler::kAbout);
  // A name the design lacks yields null, which is what the ASSERT in the loop above relies on to
  // catch a misspelt row.
  EXPECT_EQ(FindMenuItem("mnu_Onbekend"), nullptr);
}

TEST(MenuDesign, TheFourMenusWithTheirCaptionsAndMnemonics) {
  const struct {
    const char* name;
    const char* caption;
    char mnemonic;
    // This is the length of the design's item list, in which separators, submenu openers and
    // end-of-submenu entries count too, so adding a separator changes the number.
    std::size_t items;
  } menus[] = {{"mnu_Bestand", "&Bestand", 'B', 10},
               {"mnu_Bewerken", "Be&werken", 'w', 10},
               {"mnu_Opties", "&Opties", 'O', 2},
               {"mnu_Help", "&Help", 'H', 1}};
  const std::vector<MenuDesign>& design = ControlMenuDesign();
  // The loop indexes both tables with one counter, so unequal lengths must stop the test before it
  // reads past the shorter one.
  ASSERT_EQ(design.size(), std::size(menus));
  for (std::size_t i = 0; i < design.size(); ++i) {
    EXPECT_STREQ(design[i].name, menus[i].name);
    EXPECT_STREQ(design[i].caption, menus[i].caption);
    // The letter is compared in the case it has in the caption: "&Bestand" gives 'B' but
    // "Be&werken" gives 'w'.
    EXPECT_EQ(Mnemonic(design[i].caption), menus[i].mnemonic);
    EXPECT_EQ(design[i].items.size(), menus[i].items) << menus[i].name;
  }
}

// Letters must differ only among items that are open together, so a submenu's letters go into a
// set of their own and may repeat one from the menu around it. That set is not emptied within a
// menu, so two submenus of the same menu would have to differ as well.
TEST(MenuDesign, WithinAnOpenMenuEveryMnemonicIsOneItems) {
  for (const MenuDesign& menu : ControlMenuDesign()) {
    std::set<char> top;
    std::set<char> submenu;
    bool inSubmenu = false;
    for (const MenuItemDesign& item : menu.items) {
      // The end marker switches back to the outer set before the next line skips it; the other way
      // round, the items after a submenu would still be counted as inside it.
      if (item.entry == MenuEntry::kEndSubmenu) inSubmenu = false;
      if (item.entry == MenuEntry::kSeparator || item.entry == MenuEntry::kEndSubmenu) continue;
      // Lower case makes 'B' and 'b' the same key. A caption without a mnemonic gives 0, which
      // tolower leaves at 0 for the check below.
      const char letter = static_cast<char>(std::tolower(Mnemonic(item.caption)));
      EXPECT_NE(letter, 0) << item.name;
      EXPECT_TRUE((inSubmenu ? submenu : top).insert(letter).second) << item.name;
      // The switch comes after the insertion because the submenu's own caption belongs to the
      // outer menu; only the items that follow it are inside.
      if (item.entry == MenuEntry::kSubmenu) inSubmenu = true;
    }
  }
}

// A doubled ampersand is a literal one and marks nothing: "Tom && Jerry" gives 0, while in "Tom &&
// &Jerry" the single one after it still gives 'J'. An ampersand at the very end has no letter to
// mark and gives 0 too.
TEST(MenuDesign, MnemonicIsTheLetterAfterTheAmpersand) {
  const struct {
    const char* caption;
    char mnemonic;
  } cases[] = {{"&Grafisch", 'G'},
               {"Invullen a&fsluiten", 'f'},
               {"De '&Big-M'-methode", 'B'},
               {"Opslaan &als ...", 'a'},
               {"Tom && Jerry", 0},
               {"Tom && &Jerry", 'J'},
               {"zonder", 0},
               {"eind&", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Mnemonic(c.caption), c.mnemonic) << c.caption;
}

// The items the menu state holds, checkable, each one item; the rest are commands.
TEST(MenuDesign, TheCheckableItemsAreTheStatesItems) {
  const struct {
    MenuItem state;
    const char* name;
    const char* caption;
  } cases[] = {
      {MenuItem::kInvullen, "mnu_Tableau_Invullen", "&Invullen"},
      {MenuItem::kInvullenAfsluiten, "mnu_Tableau_Invullen_Afsluiten", "Invullen a&fsluiten"},
      {MenuItem::kBreuken, "mnu_Breuken", "&Breuken"},
      {MenuItem::kGrafiek, "mnu_Grafiek", "&Grafisch"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(MenuItemOf(c.state).name, c.name);
    EXPECT_STREQ(MenuItemOf(c.state).caption, c.caption);
    EXPECT_EQ(MenuItemOf(c.state).entry, MenuEntry::kCheckable);
  }
  // The table above proves that each state has its item; this count proves the reverse, that the
  // design holds no checkable item beyond those kMenuItems.
  int checkable = 0;
  for (const MenuDesign& menu : ControlMenuDesign()) {
    for (const MenuItemDesign& item : menu.items) {
      const bool runs = item.entry == MenuEntry::kCommand || item.entry == MenuEntry::kCheckable;
      // Commands and checkable items have a handler in the engine or in the face, while separators
      // and submenu entries have none. The next check adds that no item has both, so a click has
      // one destination.
      EXPECT_EQ(runs, item.handler.engine != nullptr || item.handler.face != FaceHandler::kNone)
          << item.name;
      EXPECT_FALSE(item.handler.engine && item.handler.face != FaceHandler::kNone) << item.name;
      // The state is filled in for checkable items and empty for the others, so a face can tell
      // from it whether there is a mark to read.
      EXPECT_EQ(item.entry == MenuEntry::kCheckable, item.state.has_value()) << item.name;
      checkable += item.entry == MenuEntry::kCheckable;
    }
  }
  EXPECT_EQ(checkable, static_cast<int>(kMenuItems));
}

// ---- The menu state through the command states

// The four items as a face shows them, by MenuItem.
using Shown = std::array<MenuItemShown, kMenuItems>;

// Takes a non-const reference because the helpers write through it as well as read; callers
// therefore keep a Shown variable, as a temporary would not bind.
MenuItemShown& At(Shown& shown, MenuItem item) {
  return shown[MenuState::Index(item)];
}

// Read through the design, as a face reads each item it made.
Shown ShownNow(const EngineContext& context) {
  // The loop fills every element, casting each index to a MenuItem, so the enumerators have to run
  // from 0 without gaps and agree with MenuState::Index.
  Shown shown;
  for (std::size_t i = 0; i < kMenuItems; ++i)
    shown[i] = ShownOf(context, MenuItemOf(static_cast<MenuItem>(i)));
  // "&Breuken" is enabled in every state, so this is checked on each reading instead of in one
  // test.
  EXPECT_TRUE(At(shown, MenuItem::kBreuken).enabled);
  return shown;
}

// What a face that only mirrors the state shows after the engine's calls, from where it stood:
// every change is shown ("Check Invullen on"); the graph's own handler turns its mark.
Shown Mirrored(Shown shown, const std::vector<std::string>& calls) {
  const struct {
    const char* name;
    MenuItem item;
  } items[] = {{"Invullen", MenuItem::kInvullen},
               {"InvullenAfsluiten", MenuItem::kInvullenAfsluiten},
               {"Breuken", MenuItem::kBreuken},
               {"Grafiek", MenuItem::kGrafiek}};
  // Calls are replayed in the order they were made, so the last one for an item decides. A change
  // of state that the engine did not report to the face is missing here and shows up as a
  // difference from ShownNow.
  for (const std::string& call : calls) {
    // A click on the graph item carries no "on" or "off", so it flips the mark: two clicks bring
    // it back.
    if (call == "GrafiekClick") At(shown, MenuItem::kGrafiek).checked ^= true;
    for (const auto& item : items) {
      for (const bool on : {true, false}) {
        // The whole call is compared, not its beginning, so "Check InvullenAfsluiten on" is not
        // taken for a call about "Invullen".
        const std::string tail = std::string(" ") + item.name + (on ? " on" : " off");
        if (call == "Check" + tail) At(shown, item.item).checked = on;
        if (call == "Enable" + tail) At(shown, item.item).enabled = on;
      }
    }
  }
  return shown;
}

// Three decision variables: no graph.
ProblemTexts ThreeVariables() {
  // The lists fit the counts: two constraints of three coefficients make the six numbers, with 4
  // and 6 as their right-hand sides.
  return MakeProblem(3, 2, 0, 0, " -1, -2, -3", " 1, 1, 1, 1, 2, 1", "", "", " 4, 6");
}

// A control made and shown on a problem, fractions on or off; its set-up is no step.
struct MenuFixture : EngineFixture {
  // The order matters. The history is attached before the control starts, and it is restarted
  // last, so that the first Undo in a case takes back a step of that case and not the fraction
  // switch made here.
  MenuFixture(const ProblemTexts& problem, bool fractions) {
    context.history = &history;
    StartControl(context);
    SetUpProblem(*this, problem);
    ShowControl(context);
    if (fractions) mnu_Breuken_Click(context);
    history.Restart();
  }
  // Answers the column dialog as a learner who fills it in and confirms. It sets both the
  // normalising and the pivot column, so one helper serves both commands. It has to be called
  // before the command; a case that leaves it out gets a cancelled dialog.
  void ChooseColumn(int column, int row) {
    face.onColumnDialog = [this, column, row](ColumnDialog) {
      tableau.intNormeerKolom = static_cast<std::int16_t>(column);
      tableau.intPivotKolom = static_cast<std::int16_t>(column);
      tableau.intPivotRij = static_cast<std::int16_t>(row);
      tableau.blnUitvoeren = kTrue;
    };
  }
  // The learner clicks "&Grafisch", which only an enabled item lets him.
  void ShowGraph() {
    // On a problem without a graph this does nothing, which lets the graph cases run on three
    // variables too. A second call hides the graph again.
    if (IsMenuEnabled(context, MenuItem::kGrafiek)) face.mnu_Grafiek_Click();
  }

  History history;
};

// With kOn "Invullen" is checked and both fill-in items are enabled. With kOffEnabled the mark is
// on "Invullen afsluiten" and both are still enabled. With kWorking the mark is there as well, but
// both are disabled.
enum class Fill { kOn, kOffEnabled, kWorking };

// The flags describe the outcome relative to the start, not as absolute marks, so one row serves
// both problems and both fraction settings.
struct StateCase {
  const char* name;
  std::function<void(MenuFixture&)> steps;
  Fill fill;
  bool graphShown;        // only where the problem has one
  bool fractionsToggled;  // "&Breuken" turned from how the case began
  bool fractionsReset;    // a new problem: decimals again
};

// A tableau file of this process's own.
std::string FilePath() {
  // The process id keeps test processes that run at the same time from overwriting each other's
  // file.
  return ::testing::TempDir() + "menu_state_" + std::to_string(getpid()) + ".tbl";
}

void Save(MenuFixture& f) {
  f.face.chosenFile = FilePath();
  mnu_Tableau_Opslaan_Als_Click(f.context);
}

// Needs a Save before it in the same case, and deletes the file afterwards so that no later case
// can open a leftover.
void Open(MenuFixture& f) {
  f.face.chosenFile = FilePath();
  mnu_Openen_Click(f.context);
  std::remove(FilePath().c_str());
}

std::vector<StateCase> CommandStates() {
  const auto sweep = [](MenuFixture& f) {
    f.ChooseColumn(1, 1);
    mnu_Kolommen_vegen_Click(f.context);
  };
  return {
      {"the start", [](MenuFixture&) {}, Fill::kOn, false, false, false},
      {"fill-in switched off", [](MenuFixture& f) { mnu_Tableau_Invullen_Click(f.context); },
       Fill::kOffEnabled, false, false, false},
      {"fill-in switched off and on by the other item",
       [](MenuFixture& f) {
         mnu_Tableau_Invullen_Click(f.context);
         mnu_Tableau_Invullen_Afsluiten_Click(f.context);
       },
       Fill::kOn, false, false, false},
      {"after a normalisation",
       [](MenuFixture& f) {
         f.ChooseColumn(1, 0);
         mnu_Kolommen_Normeren_Click(f.context);
       },
       Fill::kWorking, false, false, false},
      {"after a sweep", sweep, Fill::kWorking, false, false, false},
      {"a sweep's dialog cancelled", [](MenuFixture& f) { mnu_Kolommen_vegen_Click(f.context); },
       Fill::kOn, false, false, false},
      {"after optimising", [](MenuFixture& f) { mnu_optimaliseren_Click(f.context); },
       Fill::kWorking, false, false, false},
      {"after automatic sweeping", [](MenuFixture& f) { mnu_Automatisch_vegen_Click(f.context); },
       Fill::kWorking, false, false, false},
      {"Reset after optimising",
       [](MenuFixture& f) {
         mnu_optimaliseren_Click(f.context);
         mnu_Reset_Click(f.context);
       },
       Fill::kOn, false, false, false},
      {"the graph shown", [](MenuFixture& f) { f.ShowGraph(); }, Fill::kOn, true, false, false},
      {"the graph shown, then a sweep",
       [sweep](MenuFixture& f) {
         f.ShowGraph();
         sweep(f);
       },
       Fill::kWorking, true, false, false},
      {"the graph shown and hidden",
       [](MenuFixture& f) {
         // The second click is possible because showing the graph leaves its item enabled; the
         // mark ends where it began.
         f.ShowGraph();
         f.ShowGraph();
       },
       Fill::kOn, false, false, false},
      {"fractions switched", [](MenuFixture& f) { mnu_Breuken_Click(f.context); }, Fill::kOn, false,
       true, false},
      {"fractions switched twice, after a sweep",
       [sweep](MenuFixture& f) {
         sweep(f);
         mnu_Breuken_Click(f.context);
         mnu_Breuken_Click(f.context);
       },
       Fill::kWorking, false, false, false},
      {"a new problem after optimising, the graph shown",
       [](MenuFixture& f) {
         // Everything is moved away from the start first: graph shown, fill-in items disabled. The
         // new problem has to undo all of it, and also returns to decimals when the case began
         // with fractions.
         f.ShowGraph();
         mnu_optimaliseren_Click(f.context);
         f.face.onNewProblemDialog = [&f] { f.tableau.blnUitvoeren = kTrue; };
         mnu_Nieuw_Simplex_Click(f.context);
       },
       Fill::kOn, false, false, true},
      {"a new problem cancelled after optimising",
       [](MenuFixture& f) {
         // No dialog answer is installed, so the run flag stays down and the optimised state has
         // to survive, fill-in items still disabled.
         mnu_optimaliseren_Click(f.context);
         mnu_Nieuw_Big_M_Click(f.context);
       },
       Fill::kWorking, false, false, false},
      {"a swept tableau saved, Reset, and opened",
       [sweep](MenuFixture& f) {
         // Reset lies between saving and opening on purpose: it turns fill-in on again, so the
         // disabled items expected at the end can only come from the opened file.
         sweep(f);
         Save(f);
         mnu_Reset_Click(f.context);
         Open(f);
       },
       Fill::kWorking, false, false, false},
      {"a first tableau saved, optimised, and opened",
       [](MenuFixture& f) {
         // The reverse of the case before: optimising disables the fill-in items, and opening the
         // first tableau has to enable them again.
         Save(f);
         mnu_optimaliseren_Click(f.context);
         Open(f);
       },
       Fill::kOn, false, false, false},
      {"a tableau saved, fractions switched, and opened",
       [](MenuFixture& f) {
         // Opening brings back the fraction setting from the time of saving, so the switch in
         // between leaves no trace, whichever setting the case began with.
         Save(f);
         mnu_Breuken_Click(f.context);
         Open(f);
       },
       Fill::kOn, false, false, false},
      {"a sweep undone",
       [sweep](MenuFixture& f) {
         sweep(f);
         Undo(f.history, f.context);
       },
       Fill::kOn, false, false, false},
      {"fill-in switched off, a sweep undone",
       [sweep](MenuFixture& f) {
         // Two steps are taken and only the sweep is undone, so the items are enabled again but
         // the mark stays on "Invullen afsluiten"; an undo that simply restored the start would
         // fail here.
         mnu_Tableau_Invullen_Click(f.context);
         sweep(f);
         Undo(f.history, f.context);
       },
       Fill::kOffEnabled, false, false, false},
      {"optimising undone and redone",
       [](MenuFixture& f) {
         mnu_optimaliseren_Click(f.context);
         Undo(f.history, f.context);
         Redo(f.history, f.context);
       },
       Fill::kWorking, false, false, false},
      {"fractions switched and undone",
       [](MenuFixture& f) {
         mnu_Breuken_Click(f.context);
         Undo(f.history, f.context);
       },
       Fill::kOn, false, false, false},
  };
}

// Each pair is {checked, enabled}. The two fill-in items have opposite marks and are enabled or
// disabled together. Without a graph that item is unchecked and disabled, whatever the case says
// about it.
Shown Expected(Fill fill, bool hasGraph, bool graphShown, bool fractions) {
  Shown s;
  At(s, MenuItem::kInvullen) = {fill == Fill::kOn, fill != Fill::kWorking};
  At(s, MenuItem::kInvullenAfsluiten) = {fill != Fill::kOn, fill != Fill::kWorking};
  At(s, MenuItem::kBreuken) = {fractions, true};
  At(s, MenuItem::kGrafiek) = {hasGraph && graphShown, hasGraph};
  return s;
}

// A reset forces decimals; otherwise the inequality flips the starting setting when the case
// toggles it. Starting with fractions on, a toggle gives true != true, so off; without a toggle,
// true != false, so on.
Shown Expected(const StateCase& c, bool hasGraph, bool fractions) {
  return Expected(c.fill, hasGraph, c.graphShown,
                  !c.fractionsReset && (fractions != c.fractionsToggled));
}

TEST(MenuState, ThroughEveryCommandState) {
  const struct {
    const char* name;
    ProblemTexts problem;
    bool hasGraph;
  } problems[] = {{"two decision variables", WorkedExample(), true},
                  {"three decision variables", ThreeVariables(), false}};
  for (const auto& problem : problems) {
    for (const bool fractions : {false, true}) {
      for (const StateCase& c : CommandStates()) {
        SCOPED_TRACE(std::string(problem.name) + (fractions ? ", fractions, " : ", decimals, ") +
                     c.name);
        MenuFixture f(problem.problem, fractions);
        const Shown before = ShownNow(f.context);
        // The set-up's calls are already reflected in the state just read, so they are dropped and
        // the replay starts from exactly that point.
        f.face.calls.clear();
        c.steps(f);
        const Shown now = ShownNow(f.context);
        // First the state is compared with the table, then with what the calls told the face, then
        // with the tableau. A wrong state and a state that is right but not passed on thus fail in
        // different places.
        EXPECT_EQ(now, Expected(c, problem.hasGraph, fractions));
        EXPECT_EQ(Mirrored(before, f.face.calls), now) << "the face shows every change";
        EXPECT_EQ(f.tableau.blnBreuken == kTrue, now[MenuState::Index(MenuItem::kBreuken)].checked)
            << "one mark: the model's";
      }
    }
  }
}

// While a modal window is open or a step pauses the menus show the state as it stands: the
// fill-in items are disabled once the basis is made canonical, a normalisation, not before.
TEST(MenuState, DuringAutomaticSweepingItsMessagesAndPauses) {
  for (const bool fractions : {false, true}) {
    SCOPED_TRACE(fractions ? "fractions" : "decimals");
    MenuFixture f(Wyndor(), fractions);
    std::vector<std::string> seen;
    const auto note = [&f, &seen, fractions](const std::string& when) {
      Shown s = ShownNow(f.context);
      // Without the fill-in mark a single space is added, and the next word brings its own, hence
      // the double space in "pause  disabled" below. The fraction text appears only if the setting
      // changed on the way.
      seen.push_back(when + (At(s, MenuItem::kInvullen).checked ? " fill-in" : " ") +
                     (At(s, MenuItem::kInvullen).enabled ? " enabled" : " disabled") +
                     (At(s, MenuItem::kBreuken).checked == fractions ? "" : " fractions turned"));
      // The history is held during every message and pause, because the command is then only half
      // done.
      EXPECT_TRUE(f.history.Held()) << when;
    };
    // The callbacks are installed after the fixture is built, so messages and pauses from its
    // set-up cannot enter the list.
    f.face.onMessage = [&] { note("message"); };
    f.face.onPause = [&] { note("pause"); };
    mnu_Automatisch_vegen_Click(f.context);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "message fill-in enabled",  // "Basisoplossing opvragen"
                        "pause  disabled",
                        "message  disabled",  // the first pivot
                        "pause  disabled",
                        "message  disabled",  // the second pivot
                        "pause  disabled",
                        "message  disabled",  // "Optimale oplossing gevonden!"
                    }));
  }
}

TEST(MenuState, WhileTheNewProblemWindowIsOpen) {
  MenuFixture f(WorkedExample(), true);
  // Optimising, the graph and fractions together move every item away from its start, so a command
  // that reset the menus before the window was confirmed would be noticed.
  mnu_optimaliseren_Click(f.context);
  f.ShowGraph();
  const Shown before = ShownNow(f.context);
  // The checks inside the callback count only if it runs; this flag proves that the window did
  // open.
  bool open = false;
  f.face.onNewProblemDialog = [&] {
    open = true;
    EXPECT_EQ(ShownNow(f.context), before);
    EXPECT_TRUE(f.history.Held());
  };
  mnu_Nieuw_Simplex_Click(f.context);
  EXPECT_TRUE(open);
  EXPECT_EQ(ShownNow(f.context), before) << "cancelled: nothing changed";
}

// ---- Lifecycle

TEST(ControlLifecycle, ANewControlStartsTheTrailAnewAndShowsTheStartState) {
  Tableau tableau;
  History history;
  ControlState first;
  RecordingFace firstFace{tableau, first};
  EngineContext a{tableau, first, firstFace, &history};
  ASSERT_TRUE(StartControl(a));
  mnu_Tableau_Invullen_Click(a);
  mnu_Breuken_Click(a);
  // Makes sure the trail holds two steps, so that finding it empty after the second start means
  // something.
  ASSERT_EQ(history.Done().size(), 2u);

  // The second control has its own state and face but shares the tableau and the history with the
  // first, which is why starting it affects both.
  ControlState second;
  RecordingFace secondFace{tableau, second};
  EngineContext b{tableau, second, secondFace, &history};
  ASSERT_TRUE(StartControl(b));
  EXPECT_TRUE(history.Done().empty());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(ShownNow(b), Expected(Fill::kOn, true, false, false));
  EXPECT_EQ(secondFace.calls.front(), "Check Breuken off");
  // The first control switched fractions on, yet now reads them as off: the mark lives in the
  // shared tableau, which the second start set back to decimals.
  EXPECT_FALSE(IsMenuChecked(a, MenuItem::kBreuken)) << "the fraction mark is the model's";
}

TEST(ControlLifecycle, AnEndedControlsStepsUndoIntoTheOneThatUndoesThem) {
  Tableau tableau;
  History history;
  ControlState first;
  ControlState second;
  RecordingFace firstFace{tableau, first};
  RecordingFace secondFace{tableau, second};
  EngineContext a{tableau, first, firstFace, &history};
  EngineContext b{tableau, second, secondFace, &history};
  StartControl(a);
  StartControl(b);
  mnu_Tableau_Invullen_Click(a);
  // A step remembers the context that took it by address, which is valid only as long as that
  // control lives.
  ASSERT_EQ(history.Done().back().taker, &a);

  EndControl(a);
  // Ending the control keeps its step in the trail and clears only the address, so a later undo
  // does not reach for a control that is gone.
  EXPECT_EQ(history.Done().back().taker, nullptr);
  mnu_Tableau_Invullen_Click(b);  // b's own switch, off from b's start
  // The first undo takes back b's own switch, the second the older step of the ended control,
  // which is applied to b instead.
  ASSERT_TRUE(Undo(history, b));
  ASSERT_TRUE(Undo(history, b));
  EXPECT_TRUE(IsMenuChecked(b, MenuItem::kInvullen)) << "a's step undone into b";
  EXPECT_EQ(second.blnInvullen, kTrue);
  EXPECT_EQ(secondFace.calls.back(), "FocusTxtFocus");
  // The second undo reports the mark although b's was already on, so an undo shows the restored
  // state again even where nothing changes.
  EXPECT_EQ(secondFace.Count("Check Invullen on"), 3);  // b's start, then two undos
}

// This fixture attaches no history, unlike MenuFixture, so starting, switching and ending all have
// to work without one; the switch itself still takes effect and can be read after the end.
TEST(ControlLifecycle, WithoutAHistoryNothingIsRecordedOrForgotten) {
  EngineFixture f;
  EXPECT_TRUE(StartControl(f.context));
  mnu_Tableau_Invullen_Click(f.context);
  EndControl(f.context);
  EXPECT_FALSE(IsMenuChecked(f.context, MenuItem::kInvullen));
}

}  // namespace
}  // namespace tablaris
