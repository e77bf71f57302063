/*
 * Runs the menu commands on small linear programs and compares the tableau, the messages and the
 * order of calls on the screen with fixed expectations. A test builds its own fixture, loads a
 * problem, lets a command work through the fixture's context and then reads the tableau and the
 * list of calls the face kept. Dialogs are played by callbacks that write their choices straight
 * into the tableau, with blnUitvoeren as the go-ahead. The list of calls is cleared before a
 * command where the calls of the set-up would get in the way.
 */
#include "engine/commands/commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/commands/control_lifecycle.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/steady_pause.h"
#include "tests/engine/problems.h"

namespace tablaris {
namespace {

// Every text and value of both copies, and the basis, as one comparable list.
std::vector<std::string> Snapshot(const Tableau& t) {
  // Values print with six decimals, so a smaller difference shows only when the text differs too.
  // Slot 0 of the arrays is left out, as rows and columns count from 1.
  std::vector<std::string> all;
  auto add = [&](const std::string& text, double value) {
    all.push_back(text + "=" + std::to_string(value));
  };
  for (int j = 1; j <= t.NrKolommen(); ++j) {
    add(t.strRij_F[j], t.dblRij_F[j]);
    add(t.strBeginRij_F[j], t.dblBeginRij_F[j]);
  }
  add(t.strFRL, t.dblFRL);
  add(t.strBeginFRL, t.dblBeginFRL);
  for (int i = 1; i <= t.NrVglen(); ++i) {
    for (int j = 1; j <= t.NrKolommen(); ++j) {
      add(t.strTableau[i][j], t.dblTableau[i][j]);
      add(t.strBeginTableau[i][j], t.dblBeginTableau[i][j]);
    }
    add(t.strRL[i], t.dblRL[i]);
    add(t.strBeginRL[i], t.dblBeginRL[i]);
    all.push_back("basis " + std::to_string(t.intBasis[i]) + " " +
                  std::to_string(t.intBeginBasis[i]));
  }
  return all;
}

// One problem with its expected end. For a model error the numbers are not looked at, so they stay
// 0 and empty.
struct OptimumCase {
  const char* name;
  ProblemTexts problem;
  const char* message;
  double objective;
  std::vector<double> x;  // decision variables at the optimum
  // 0 leaves the tableau number unchecked.
  int tableauNr;
};

const char kOptimaal[] = "Optimale oplossing gevonden!";
const char kModelfout[] = "Modelfout!";

TEST(Optimise, ReachesTheOptimumOrReportsAModelError) {
  const OptimumCase cases[] = {
      {"worked example", WorkedExample(), kOptimaal, 12, {4, 0}, 2},
      {"degenerate row leaves (x1 - x2 <= 0)", DegenerateExample(), kOptimaal, 6, {2, 2}, 3},
      {"Big-M with >= and = rows", BigMExample(), kOptimaal, -9.5, {2.5, 1.5}, 3},
      {"Wyndor: two steps", Wyndor(), kOptimaal, 36, {2, 6}, 3},
      {"Beale's cycling example", BealesCyclingExample(), kOptimaal, 0.05, {0.04, 0, 1, 0}, 0},
      {"infeasible Big-M", InfeasibleBigM(), kModelfout, 0, {}, 0},
      {"unbounded", UnboundedExample(), kModelfout, 0, {}, 0},
  };
  for (const OptimumCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    SetUpProblem(f, c.problem);
    mnu_optimaliseren_Click(f.context);
    const Tableau& t = f.tableau;
    EXPECT_EQ(f.face.Messages(), std::vector<std::string>{c.message});
    // This compares addresses, not characters: it holds because the table of cases uses the same
    // kModelfout array. A case with its own literal of that text would go on to the number checks.
    if (c.message == kModelfout) {
      continue;
    }
    EXPECT_NEAR(t.dblFRL, c.objective, 1e-9);
    for (std::size_t j = 0; j < c.x.size(); ++j) {
      EXPECT_NEAR(BasicValue(t, static_cast<int>(j + 1)), c.x[j], 1e-9) << "x" << j + 1;
    }
    if (c.tableauNr != 0) {
      EXPECT_EQ(t.intTableauNr, c.tableauNr);
    }
  }
}

TEST(Optimise, WorkedExampleEndsInOneSweepWithItsTexts) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  f.face.checked[MenuItem::kGrafiek] = true;
  mnu_optimaliseren_Click(f.context);
  const Tableau& t = f.tableau;
  EXPECT_EQ(t.intTableauNr, 2);
  EXPECT_EQ(FRow(t), (std::vector<double>{0, 1, 3, 0, 12}));
  const std::vector<std::string> fTexts(t.strRij_F.begin() + 1, t.strRij_F.begin() + 5);
  EXPECT_EQ(fTexts, (std::vector<std::string>{" 0", " 1", " 3", " 0"}));
  // The last seven calls fix the closing order: the grid and the bars are up to date before the
  // message appears, and the graph item is unmarked before its click, since that click marks it
  // again.
  const std::vector<std::string> tail(f.face.calls.end() - 7, f.face.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"RefreshTableau 1 1", "HScroll 1 gated",
                                            "VScroll 1 gated", "Melding " + std::string(kOptimaal),
                                            "FocusTxtFocus", "Check Grafiek off", "GrafiekClick"}));
  EXPECT_TRUE(f.face.IsMenuChecked(MenuItem::kGrafiek)) << "the graph is drawn anew";
}

TEST(Optimise, FractionModeEndsOnExactFractions) {
  EngineFixture f;
  // The optimum has x1 = x2 = 1/4, so F = 1/2, though dividing by 3 on the way gives thirds.
  // Halves, quarters and eighths are exact in binary, which is why these values can be compared
  // with EXPECT_EQ; a rounding error left from the thirds would show.
  SetUpProblem(f, MakeProblem(2, 2, 0, 0, " -1, -1", " 3, 1, 1, 3", "", "", " 1, 1"));
  f.tableau.blnBreuken = kTrue;
  mnu_optimaliseren_Click(f.context);
  const Tableau& t = f.tableau;
  EXPECT_EQ(t.strFRL, " 1/2");
  EXPECT_EQ(t.dblFRL, 0.5);
  EXPECT_EQ(t.strRL[1], " 1/4");
  EXPECT_EQ(t.strTableau[1][3], " 3/8");
  EXPECT_EQ(t.dblTableau[1][3], 0.375);
}

// The ratio of the first row is 1E300 / 1E-300 = 1E600, far beyond the largest double of about
// 1.8E308. The run has to end with the message instead of carrying an infinite value on.
TEST(Optimise, OverflowEndsWithAModelError) {
  EngineFixture f;
  SetUpProblem(f,
               MakeProblem(2, 2, 0, 0, " -1E305, -1", " 1E-300, 1, 1E-5, 1", "", "", " 1E300, 1"));
  mnu_optimaliseren_Click(f.context);
  EXPECT_EQ(f.face.Messages(), std::vector<std::string>{kModelfout});
}

TEST(AutomaticSweeping, ShowsEveryStepAndPausesAfterIt) {
  EngineFixture f;
  SetUpProblem(f, Wyndor());
  std::vector<int> tableauAtMessage;
  // The number at each message shows that a sweep follows its announcement: column 2 is announced
  // while the tableau is still number 1, column 1 at number 2, and the optimum at 3.
  f.face.onMessage = [&] { tableauAtMessage.push_back(f.tableau.intTableauNr); };
  mnu_Automatisch_vegen_Click(f.context);
  EXPECT_EQ(f.face.Messages(),
            (std::vector<std::string>{"Basisoplossing opvragen", "Kolom 2 vegen met rij 2",
                                      "Kolom 1 vegen met rij 3", kOptimaal}));
  EXPECT_EQ(tableauAtMessage, (std::vector<int>{1, 1, 2, 3}));
  // One pause comes after the request for the basic solution and one after each of the two sweeps;
  // the closing message has none.
  EXPECT_EQ(f.face.Count("Pause"), 3);
  EXPECT_EQ(f.tableau.dblFRL, 36);
  // A step: the marked pivot, the message, the sweep, then one processing and the pause.
  const auto& calls = f.face.calls;
  const auto step = std::find(calls.begin(), calls.end(), "Melding Kolom 2 vegen met rij 2");
  // Stops the test here when the message is absent, because the next lines read the calls beside
  // it.
  ASSERT_NE(step, calls.end());
  EXPECT_EQ(*(step - 1), "RefreshTableau 1 1");
  const auto pause = std::find(step, calls.end(), "Pause");
  EXPECT_EQ(*(pause - 1), "ProcessEvents");
}

TEST(AutomaticSweeping, AnOptimalTableauMakesNoSweep) {
  EngineFixture f;
  // Row F has no negative entry, so no column is worth entering and only the opening step remains.
  SetUpProblem(f, MakeProblem(2, 2, 0, 0, " 1, 1", " 1, 1, 1, 3", "", "", " 4, 6"));
  mnu_Automatisch_vegen_Click(f.context);
  EXPECT_EQ(f.face.Messages(), (std::vector<std::string>{"Basisoplossing opvragen", kOptimaal}));
  EXPECT_EQ(f.face.Count("Pause"), 1);
  EXPECT_EQ(f.tableau.intTableauNr, 1);
}

// A well-known problem on which the largest-coefficient rule can come back to an earlier basis and
// go round for ever, so reaching the last message at all is part of what is tested.
TEST(AutomaticSweeping, EndsOnBealesExample) {
  EngineFixture f;
  SetUpProblem(f, BealesCyclingExample());
  mnu_Automatisch_vegen_Click(f.context);
  EXPECT_EQ(f.face.Messages().back(), kOptimaal);
  EXPECT_NEAR(f.tableau.dblFRL, 0.05, 1e-12);
}

TEST(Reset, RestoresEveryTextAndSwitchesFillInModeOn) {
  EngineFixture f;
  SetUpProblem(f, BigMExample());
  Tableau& t = f.tableau;
  // 2/2 has the value 1, which a rewrite from the number would print as 1. Reset must therefore
  // copy the first text back, not format the number again.
  t.strTableau[1][1] = t.strBeginTableau[1][1] = "2/2";
  const std::vector<std::string> initial = Snapshot(t);
  mnu_optimaliseren_Click(f.context);
  t.intEersteKolom = 3;
  mnu_Breuken_Click(f.context);
  // Without a real change beforehand the comparison after Reset would prove nothing.
  ASSERT_NE(Snapshot(t), initial);
  f.face.calls.clear();
  f.face.checked[MenuItem::kGrafiek] = true;
  mnu_Reset_Click(f.context);
  EXPECT_EQ(Snapshot(t), initial);
  EXPECT_EQ(t.intTableauNr, 1);
  EXPECT_EQ(t.intEersteKolom, 1);
  EXPECT_EQ(t.blnBreuken, kTrue) << "Reset keeps the display mode";
  EXPECT_EQ(f.control.blnInvullen, kTrue);
  // The menus end in fill-in mode, the bars at the first window with their events gated.
  EXPECT_TRUE(f.face.checked[MenuItem::kInvullen]);
  EXPECT_FALSE(f.face.checked[MenuItem::kInvullenAfsluiten]);
  EXPECT_TRUE(f.face.enabled[MenuItem::kInvullen]);
  EXPECT_TRUE(f.face.enabled[MenuItem::kInvullenAfsluiten]);
  // The end of a bar is the count less what the window shows, plus 1: 6 columns give 6 - 5 + 1 = 2
  // and 3 rows give 3 - 7 + 1 = -3. An end below the start means that everything fits.
  EXPECT_EQ(f.face.CallsStartingWith("HScrollRange"),
            std::vector<std::string>{"HScrollRange 1 2 1 gated"});
  EXPECT_EQ(f.face.CallsStartingWith("VScrollRange"),
            std::vector<std::string>{"VScrollRange 1 -3 1 gated"});
  // The graph is drawn anew from the reset tableau: after the last redraw.
  ASSERT_FALSE(f.face.calls.empty());
  EXPECT_EQ(f.face.calls.back(), "GrafiekClick");
  EXPECT_EQ(f.face.Count("GrafiekClick"), 1);
}

TEST(Reset, BringsAScrolledWindowBackToTheFirstRowAndColumn) {
  EngineFixture f;
  SetUpProblem(f, MakeProblem(4, 10, 0, 0, "", "", "", "", ""));  // 14 columns, 10 rows
  Tableau& t = f.tableau;
  t.intEersteRij = 4;
  t.intEersteKolom = 6;
  t.intPivotRij = 3;
  t.intPivotKolom = 2;
  mnu_Reset_Click(f.context);
  EXPECT_EQ(t.intEersteRij, 1);
  EXPECT_EQ(t.intEersteKolom, 1);
  EXPECT_EQ(t.intPivotRij, 0);
  EXPECT_EQ(t.intPivotKolom, 0);
  // The grid is redrawn at the first window, and the bars are set to it.
  EXPECT_EQ(f.face.CallsStartingWith("RefreshTableau").front(), "RefreshTableau 1 1");
  // 14 columns leave 14 - 5 + 1 = 10 places for the first column, and 10 rows leave 10 - 7 + 1 = 4
  // for the first row.
  EXPECT_EQ(f.face.CallsStartingWith("HScrollRange"),
            std::vector<std::string>{"HScrollRange 1 10 1 gated"});
  EXPECT_EQ(f.face.CallsStartingWith("VScrollRange"),
            std::vector<std::string>{"VScrollRange 1 4 1 gated"});
}

TEST(FractionDisplay, RewritesTheCurrentCopyOnly) {
  EngineFixture f;
  SetUpProblem(f, MakeProblem(2, 2, 0, 0, " -3, -2", " 1, 1, 1, 3", "", "", " 0.5, 1.5+1"));
  Tableau& t = f.tableau;
  mnu_Breuken_Click(f.context);
  EXPECT_EQ(t.blnBreuken, kTrue);
  EXPECT_TRUE(f.face.IsMenuChecked(MenuItem::kBreuken));
  EXPECT_EQ(t.strRL[1], " 1/2");
  EXPECT_EQ(t.strRL[2], " 1+1/2");
  // The begin copy keeps the notation that was entered, so a later Reset can bring it back.
  EXPECT_EQ(t.strBeginRL[1], " 0.5");
  mnu_Breuken_Click(f.context);
  EXPECT_EQ(t.blnBreuken, kFalse);
  EXPECT_EQ(t.strRL[1], " 0.5");
  // The leading blank of a positive number stands where a minus sign would go, so a negative one
  // is written without it.
  EXPECT_EQ(t.strRij_F[1], "-3");
  EXPECT_EQ(f.face.calls.back(), "RefreshTableau 1 1");
}

TEST(FillInMode, EitherItemTogglesTheSwitch) {
  EngineFixture f;
  // The mark has to start in step with the switch, which is on: the first click turns it off.
  f.face.checked[MenuItem::kInvullen] = true;
  mnu_Tableau_Invullen_Click(f.context);
  EXPECT_EQ(f.control.blnInvullen, kFalse);
  EXPECT_TRUE(f.face.IsMenuChecked(MenuItem::kInvullenAfsluiten));
  mnu_Tableau_Invullen_Click(f.context);
  EXPECT_EQ(f.control.blnInvullen, kTrue);
  mnu_Tableau_Invullen_Afsluiten_Click(f.context);
  EXPECT_EQ(f.control.blnInvullen, kFalse);
  EXPECT_FALSE(f.face.IsMenuChecked(MenuItem::kInvullen));
  mnu_Tableau_Invullen_Afsluiten_Click(f.context);
  EXPECT_EQ(f.control.blnInvullen, kTrue);
  EXPECT_TRUE(f.face.IsMenuChecked(MenuItem::kInvullen));
  EXPECT_EQ(f.face.Count("RefreshTableau 1 1"), 4);
}

TEST(NewProblem, CancelChangesNothing) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  mnu_optimaliseren_Click(f.context);
  const std::vector<std::string> before = Snapshot(f.tableau);
  f.face.calls.clear();
  f.face.onNewProblemDialog = [&] { f.tableau.NrBeslisVar = 2; };  // Cancel: no go-ahead
  mnu_Nieuw_Simplex_Click(f.context);
  EXPECT_EQ(Snapshot(f.tableau), before);
  EXPECT_EQ(f.tableau.intTableauNr, 2);
  // Optimising had switched fill-in mode off; a cancelled dialog does not switch it on.
  EXPECT_EQ(f.control.blnInvullen, kFalse);
  EXPECT_EQ(f.face.calls, (std::vector<std::string>{"FocusTxtFocus", "ProcessEvents",
                                                    "NieuwSimplex", "FocusTxtFocus"}));
}

TEST(NewProblem, OkBuildsAFreshTableauInFillInMode) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  mnu_optimaliseren_Click(f.context);
  f.tableau.blnBreuken = kTrue;
  f.face.onNewProblemDialog = [&] {
    f.tableau.NrBeslisVar = 3;
    f.tableau.NrKleinerGelijkVglen = 1;
    f.tableau.NrGroterGelijkVglen = 1;
    f.tableau.BigM = 50;
    f.tableau.blnUitvoeren = kTrue;
  };
  mnu_Nieuw_Big_M_Click(f.context);
  const Tableau& t = f.tableau;
  // 3 decision variables, 1 slack, 1 surplus and 1 artificial variable make 6; the artificial one
  // comes last and carries BigM, here 50, in row F.
  EXPECT_EQ(t.NrKolommen(), 6);
  EXPECT_EQ(t.NrSurplusVar, 1);
  EXPECT_EQ(t.intTableauNr, 1);
  EXPECT_EQ(t.strRij_F[6], " 50");
  EXPECT_EQ(t.strRij_F[1], " 0") << "the parameter texts are not applied again";
  EXPECT_EQ(t.strRL[1], " 0");
  EXPECT_EQ(t.blnBreuken, kFalse);
  EXPECT_EQ(f.control.blnInvullen, kTrue);
  EXPECT_TRUE(f.face.enabled[MenuItem::kInvullen]);
  EXPECT_TRUE(f.face.enabled[MenuItem::kInvullenAfsluiten]);
  EXPECT_FALSE(f.face.enabled[MenuItem::kGrafiek]) << "three decision variables: no graph";
  EXPECT_EQ(f.face.Count("ActivateOnFirstShow"), 1);
  EXPECT_EQ(f.face.calls.back(), "FocusTxtFocus");
}

TEST(ColumnCommands, ActOnlyOnTheDialogsGoAhead) {
  EngineFixture f;
  SetUpProblem(f, WorkedExample());
  f.face.onColumnDialog = [&](ColumnDialog) {};  // Cancel
  mnu_Kolommen_vegen_Click(f.context);
  mnu_Kolommen_Normeren_Click(f.context);
  EXPECT_EQ(f.tableau.intTableauNr, 1);
  EXPECT_EQ(f.control.blnInvullen, kTrue);

  f.face.checked[MenuItem::kGrafiek] = true;
  f.face.onColumnDialog = [&](ColumnDialog dialog) {
    // A failed ASSERT leaves only this callback: the lines below it, which give the choice and the
    // go-ahead, are then skipped.
    ASSERT_EQ(dialog, ColumnDialog::kVegen);
    f.tableau.intPivotKolom = 1;
    f.tableau.intPivotRij = 1;
    f.tableau.blnUitvoeren = kTrue;
  };
  f.face.calls.clear();
  mnu_Kolommen_vegen_Click(f.context);
  EXPECT_EQ(FRow(f.tableau), (std::vector<double>{0, 1, 3, 0, 12}));
  const std::vector<std::string> tail(f.face.calls.end() - 3, f.face.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"FocusTxtFocus", "Check Grafiek off", "GrafiekClick"}));

  f.face.onColumnDialog = [&](ColumnDialog dialog) {
    ASSERT_EQ(dialog, ColumnDialog::kNormeren);
    f.tableau.intNormeerKolom = 2;
    f.tableau.blnUitvoeren = kTrue;
  };
  mnu_Kolommen_Normeren_Click(f.context);
  EXPECT_EQ(f.tableau.dblTableau[2][2], 1);
  EXPECT_EQ(f.tableau.dblRL[2], 1);
}

TEST(ControlLifecycle, InitialiseAndShowResetTheViewAndTheGraphItem) {
  EngineFixture f;
  f.tableau.intEersteRij = 3;
  f.tableau.blnBreuken = kTrue;
  ASSERT_TRUE(InitialiseControl(f.context));
  EXPECT_EQ(f.tableau.intEersteRij, 1);
  EXPECT_EQ(f.tableau.blnBreuken, kFalse);
  EXPECT_TRUE(f.face.IsMenuChecked(MenuItem::kInvullen));
  // Initialising sets the state but does not draw the tableau; that is left to ShowControl.
  EXPECT_EQ(std::count(f.face.calls.begin(), f.face.calls.end(), "RefreshTableau 1 1"), 0);
  f.face.calls.clear();
  ShowControl(f.context);
  EXPECT_EQ(f.face.calls,
            (std::vector<std::string>{"ActivateOnFirstShow", "FocusTxtFocus", "Check Breuken off",
                                      "RefreshTableau 1 1", "HScrollRange 1 0 1 gated",
                                      "VScrollRange 1 -4 1 gated", "Enable Grafiek on",
                                      "Check Grafiek off", "HideGraph"}));
  // Cleared by the first show, so the second one below skips the activation.
  EXPECT_EQ(f.control.blnEersteKeer, kFalse);
  EXPECT_EQ(f.control.blnScrollen, kTrue);
  f.face.calls.clear();
  ShowControl(f.context);
  EXPECT_NE(f.face.calls.front(), "ActivateOnFirstShow");
}

TEST(SteadyPause, LastsAtLeastItsDuration) {
  const auto start = std::chrono::steady_clock::now();
  PauseOnSteadyClock(std::chrono::milliseconds(30));
  // Only a lower bound: the system may wake the thread later, so an upper one could fail at
  // random.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace tablaris
