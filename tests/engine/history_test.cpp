/*
 * Checks that the history can take commands back and repeat them without any difference in the
 * model or the screen state, and that the texts and the trail made from it match the steps. A
 * command records a step holding the state before it; Undo swaps that state with the present one
 * and moves the step across, and Redo does the reverse. The fixture hangs one history on the
 * context, and StartLesson empties it once the set-up is done, so that a test counts just its own
 * steps. States are compared as lists of printed fields, which lets a failure name the field.
 */
#include "engine/history/history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/commands/cell_entry.h"
#include "engine/commands/commands.h"
#include "engine/commands/common_steps.h"
#include "engine/commands/control_lifecycle.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/row_operations.h"
#include "engine/commands/tableau_file.h"
#include "engine/commands/undo_steps.h"
#include "engine/commands/worked_solution.h"
#include "engine/history/step_texts.h"
#include "tests/engine/problems.h"
#include "tests/engine/temp_folder.h"

namespace tablaris {
namespace {

namespace fs = std::filesystem;

// Every field of the model, one to a line, each value to the bit: two models that print
// alike are alike.
std::vector<std::string> Everything(const Tableau& t) {
  std::vector<std::string> lines;
  std::ostringstream out;
  // Hexadecimal output gives each double without rounding, so two values that differ in their last
  // bit print differently.
  out << std::hexfloat;
  auto cell = [&](const std::string& name, const CellText& text, double value) {
    out << name << " '" << text.str() << "' = " << value;
    lines.push_back(out.str());
    out.str("");
  };
  // The loops run over the full arrays, slot 0 and cells beyond the current problem included,
  // because a change of problem size must not leave anything behind there after an undo.
  for (int j = 0; j <= kMaxColumns; ++j) {
    const std::string at = std::to_string(j);
    cell("F " + at, t.strRij_F[j], t.dblRij_F[j]);
    cell("begin F " + at, t.strBeginRij_F[j], t.dblBeginRij_F[j]);
  }
  for (int i = 0; i <= kMaxRows; ++i) {
    for (int j = 0; j <= kMaxColumns; ++j) {
      const std::string at = std::to_string(i) + "," + std::to_string(j);
      cell("cell " + at, t.strTableau[i][j], t.dblTableau[i][j]);
      cell("begin cell " + at, t.strBeginTableau[i][j], t.dblBeginTableau[i][j]);
    }
    const std::string at = std::to_string(i);
    cell("RL " + at, t.strRL[i], t.dblRL[i]);
    cell("begin RL " + at, t.strBeginRL[i], t.dblBeginRL[i]);
    lines.push_back("basis " + at + " " + std::to_string(t.intBasis[i]) + " " +
                    std::to_string(t.intBeginBasis[i]));
  }
  cell("FRL", t.strFRL, t.dblFRL);
  cell("begin FRL", t.strBeginFRL, t.dblBeginFRL);
  std::string counts = "counts and state";
  for (int n : {t.NrBeslisVar, t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen,
                t.NrSlackVar, t.NrSurplusVar, t.NrKunstmatigeVar, t.BigM, t.intTableauNr,
                t.intPivotKolom, t.intPivotRij, t.intNormeerKolom, t.blnUitvoeren, t.blnBreuken,
                t.intMeldingNr, t.intEersteKolom, t.intEersteRij}) {
    counts += " " + std::to_string(n);
  }
  lines.push_back(counts);
  lines.push_back("messages '" + t.strMelding + "' '" + t.strFoutmelding + "'");
  return lines;
}

// The first line where two states differ, "" when they are alike.
std::string Difference(const std::vector<std::string>& now, const std::vector<std::string>& was) {
  for (std::size_t i = 0; i < now.size() && i < was.size(); ++i) {
    if (now[i] != was[i]) return "now: " + now[i] + "; was: " + was[i];
  }
  // Reached when the shared part is alike; lists of unequal length still count as different.
  return now.size() == was.size() ? "" : "another number of fields";
}

std::string Screen(const ScreenState& s) {
  std::ostringstream out;
  // The mark of the graph item is not printed, only whether the item is enabled: a comparison of
  // two states says nothing about a graph being shown.
  const MenuState& m = s.menus;
  out << "invullen " << s.blnInvullen << " marks " << m.Checked(MenuItem::kInvullen)
      << m.Enabled(MenuItem::kInvullen) << m.Checked(MenuItem::kInvullenAfsluiten)
      << m.Enabled(MenuItem::kInvullenAfsluiten) << m.Enabled(MenuItem::kGrafiek) << " bars "
      << s.scrollRanges.horizontal << "," << s.scrollRanges.vertical;
  return out.str();
}

// The model, the control's members and the face, with a history recording the steps.
struct HistoryFixture : EngineFixture {
  // Hangs the history on the context, which is where the commands find it; the member is already
  // built when this body runs.
  HistoryFixture() { context.history = &history; }

  // A lesson as a page leaves it: the problem shown in fill-in mode, its graph item set, and
  // no step taken yet.
  void StartLesson(const ProblemTexts& problem) {
    // The order counts: Restart comes last so that nothing done by the set-up can be undone, and
    // an undo cannot go back past the start of the lesson.
    SetUpProblem(*this, problem);
    ShowControl(context);
    EnterFillInMode(context);
    history.Restart();
  }
  std::vector<std::string> Now() {
    std::vector<std::string> lines = Everything(tableau);
    lines.push_back(Screen(Capture(context).screen));
    return lines;
  }

  History history;
};

// Four decision variables and three rows, seven columns: the window can stand at column 3.
ProblemTexts WideProblem() {
  return MakeProblem(4, 3, 0, 0, " -1, -2, -3, -1", " 1, 1, 1, 1, 2, 0, 1, 0, 0, 1, 3, 1", "", "",
                     " 4, 6, 9");
}

// Sets the answer the column dialog will give; the sweep itself happens at the next column
// command. Column and row are captured by value because the callback outlives this call, and it
// stays in place until another one replaces it.
void ChooseSweep(HistoryFixture& f, int column, int row) {
  f.face.onColumnDialog = [&f, column, row](ColumnDialog) {
    f.tableau.intPivotKolom = static_cast<std::int16_t>(column);
    f.tableau.intPivotRij = static_cast<std::int16_t>(row);
    f.tableau.blnUitvoeren = kTrue;
  };
}

struct StepCase {
  const char* name;
  ProblemTexts problem;
  std::function<void(HistoryFixture&)> prepare;  // a state the step changes; not recorded
  std::function<void(HistoryFixture&)> step;
  StepKind kind;
  std::string description;
  // Row first, then column: sweeping column 1 with row 2 is {2, 1}.
  std::vector<Pivot> pivots;
};

// Lists the steps to test, some with a preparation that gives the undo more to restore than the
// plain problem would. The callbacks run after this function has returned, so they hold copies of
// the file path and of the scrolling helper.
std::vector<StepCase> EveryKindOfStep(const fs::path& folder) {
  const fs::path file = folder / "breed.tbl";
  auto scrolled = [](HistoryFixture& f) {
    // Moves the window and marks a pivot, so that values other than the defaults must come back.
    f.tableau.intEersteKolom = 3;
    f.tableau.intPivotRij = 2;
    f.tableau.intPivotKolom = 4;
  };
  return {
      {"cell entry",
       WideProblem(),
       scrolled,
       [](HistoryFixture& f) {
         // The window starts at column 3, so its second cell in row 1 is column 4, as the
         // description says.
         std::int16_t esc = 0;
         ASSERT_EQ(ValidateCellEntry(f.context, {CellArray::kTableau, 2}, "3/4", esc),
                   EntryOutcome::kStored);
       },
       StepKind::kCellEntry,
       "Cel rij 1, x 4: 3/4",
       {}},
      {"normalise",
       WorkedExample(),
       nullptr,
       [](HistoryFixture& f) {
         f.face.onColumnDialog = [&f](ColumnDialog) {
           f.tableau.intNormeerKolom = 2;
           f.tableau.blnUitvoeren = kTrue;
         };
         mnu_Kolommen_Normeren_Click(f.context);
       },
       StepKind::kNormalise,
       "Rijen 1 en 2 normeren op kolom 2",
       {}},
      {"sweep",
       WorkedExample(),
       nullptr,
       [](HistoryFixture& f) {
         // Row 2 is not the row that the method itself takes for column 1, which is row 1; the
         // step must keep the learner's choice.
         ChooseSweep(f, 1, 2);
         mnu_Kolommen_vegen_Click(f.context);
       },
       StepKind::kSweep,
       "Kolom 1 vegen met rij 2",
       {{2, 1}}},
      {"automatic sweeping",
       WorkedExample(),
       nullptr,
       [](HistoryFixture& f) { mnu_Automatisch_vegen_Click(f.context); },
       StepKind::kAutomaticSweep,
       "Kolom 1 vegen met rij 1",
       {{1, 1}}},
      {"optimise",
       WorkedExample(),
       nullptr,
       [](HistoryFixture& f) { mnu_optimaliseren_Click(f.context); },
       StepKind::kOptimise,
       "Optimaliseren: 1 stap",
       {{1, 1}}},
      {"reset",
       WideProblem(),
       [scrolled](HistoryFixture& f) {
         // Optimised, shown as fractions and scrolled, so the undo has to bring back numbers,
         // texts and window together.
         mnu_optimaliseren_Click(f.context);
         mnu_Breuken_Click(f.context);
         scrolled(f);
       },
       [](HistoryFixture& f) { mnu_Reset_Click(f.context); },
       StepKind::kReset,
       "Reset",
       {}},
      {"new problem",
       WideProblem(),
       scrolled,
       [](HistoryFixture& f) {
         f.face.onNewProblemDialog = [&f] {
           f.tableau.NrBeslisVar = 2;
           f.tableau.NrKleinerGelijkVglen = 1;
           f.tableau.blnUitvoeren = kTrue;
         };
         mnu_Nieuw_Simplex_Click(f.context);
       },
       StepKind::kNewProblem,
       "Nieuw probleem (standaard simplexmethode)",
       {}},
      {"opened file",
       WorkedExample(),
       [file](HistoryFixture& f) {
         Tableau wide;
         // 8 variables and 9 rows give 17 columns, more than the window shows in both directions,
         // so opening the file changes the scroll bars as well.
         wide.NrBeslisVar = 8;
         wide.NrKleinerGelijkVglen = 9;
         wide.RecomputeDerivedCounts();
         InitTableau(wide);
         wide.intTableauNr = 4;
         ASSERT_EQ(SchrijfTableau(wide, file.string()).status, FileResult::Status::kOk);
         f.face.chosenFile = file.string();
       },
       [](HistoryFixture& f) { mnu_Openen_Click(f.context); },
       StepKind::kOpenFile,
       "Geopend: breed.tbl",
       {}},
      {"fraction switch",
       WorkedExample(),
       [](HistoryFixture& f) {
         ChooseSweep(f, 1, 2);
         mnu_Kolommen_vegen_Click(f.context);
       },
       [](HistoryFixture& f) { mnu_Breuken_Click(f.context); },
       StepKind::kFractions,
       "Breuken tonen",
       {}},
      {"fill-in switch",
       WorkedExample(),
       nullptr,
       [](HistoryFixture& f) { mnu_Tableau_Invullen_Afsluiten_Click(f.context); },
       StepKind::kFillIn,
       "Invullen afsluiten",
       {}},
  };
}

TEST(History, UndoAndRedoOfEveryKindOfStepRestoreTheModelAndTheScreenExactly) {
  // Has to outlive the loop: one case writes its file here while preparing and opens it in its
  // step.
  TempFolder folder;
  for (const StepCase& c : EveryKindOfStep(folder.path())) {
    SCOPED_TRACE(c.name);
    HistoryFixture f;
    f.StartLesson(c.problem);
    if (c.prepare) c.prepare(f);
    // Preparing may have recorded steps of its own; they are dropped, so the count of one below
    // belongs to the step under test.
    f.history.Restart();
    const std::vector<std::string> before = f.Now();
    c.step(f);
    const std::vector<std::string> after = f.Now();
    ASSERT_NE(Difference(after, before), "") << "the step changes what the learner sees";
    ASSERT_EQ(f.history.Done().size(), 1u);
    const Step& step = f.history.Done().back().step;
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.description, c.description);
    EXPECT_EQ(step.pivots, c.pivots);

    f.face.calls.clear();
    ASSERT_TRUE(Undo(f.history, f.context));
    EXPECT_EQ(Difference(f.Now(), before), "") << "undone";
    EXPECT_EQ(f.face.CallsStartingWith("RefreshTableau").size(), 1u) << "redrawn";
    EXPECT_TRUE(f.history.Done().empty());
    ASSERT_EQ(f.history.Undone().size(), 1u);
    EXPECT_EQ(f.history.Undone().back().step.description, c.description);
    ASSERT_TRUE(Redo(f.history, f.context));
    EXPECT_EQ(Difference(f.Now(), after), "") << "redone";
    // A second undo shows that the redo kept a full state to go back to, not just the one it put
    // in place.
    ASSERT_TRUE(Undo(f.history, f.context));
    EXPECT_EQ(Difference(f.Now(), before), "") << "undone once more";
  }
}

TEST(History, UndoShowsTheRestoredModelOnTheBarsAndDrawsAShownGraphAnew) {
  HistoryFixture f;
  // Two decision variables, so a graph; six columns, so a window to scroll.
  f.StartLesson(
      MakeProblem(2, 4, 0, 0, " -1, -1", " 1, 0, 0, 1, 1, 1, 1, 2", "", "", " 3, 3, 5, 8"));
  // With 6 columns and 5 in view the first column can be 1 or 2. Reset moves it to 1, and the undo
  // must bring back both the 2 and the bar that shows it.
  f.tableau.intEersteKolom = 2;
  mnu_Reset_Click(f.context);
  f.face.checked[MenuItem::kGrafiek] = true;
  f.face.calls.clear();
  ASSERT_TRUE(Undo(f.history, f.context));
  EXPECT_EQ(f.face.CallsStartingWith("RefreshTableau"),
            std::vector<std::string>{"RefreshTableau 2 1"});
  EXPECT_EQ(f.face.CallsStartingWith("HScrollRange"),
            std::vector<std::string>{"HScrollRange 1 2 2 gated"});
  EXPECT_EQ(f.face.Count("GrafiekClick"), 1);
  EXPECT_EQ(f.face.calls.back(), "FocusTxtFocus");
}

TEST(History, UndoingANewProblemWithoutAGraphHidesTheGraph) {
  HistoryFixture f;
  f.StartLesson(WideProblem());  // four decision variables: no graph
  f.face.onNewProblemDialog = [&f] {
    f.tableau.NrBeslisVar = 2;
    f.tableau.blnUitvoeren = kTrue;
  };
  mnu_Nieuw_Simplex_Click(f.context);
  ASSERT_TRUE(f.face.IsMenuEnabled(MenuItem::kGrafiek));
  f.face.checked[MenuItem::kGrafiek] = true;  // the learner shows the new problem's graph
  f.face.calls.clear();
  ASSERT_TRUE(Undo(f.history, f.context));
  // The restored problem has no graph, so the mark is taken off and the graph hidden, where an
  // undo would otherwise draw a shown graph anew.
  EXPECT_FALSE(f.face.IsMenuEnabled(MenuItem::kGrafiek));
  EXPECT_FALSE(f.face.IsMenuChecked(MenuItem::kGrafiek));
  EXPECT_EQ(f.face.Count("HideGraph"), 1);
  EXPECT_EQ(f.face.Count("GrafiekClick"), 0);
}

TEST(History, ANewStepAfterAnUndoDropsTheStepsAheadOfIt) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  mnu_Breuken_Click(f.context);
  mnu_Tableau_Invullen_Afsluiten_Click(f.context);
  mnu_Breuken_Click(f.context);
  ASSERT_TRUE(Undo(f.history, f.context));
  ASSERT_TRUE(Undo(f.history, f.context));
  ASSERT_EQ(f.history.Undone().size(), 2u);
  // Of three steps two are undone; recording the Reset drops those two, so the first step and the
  // Reset remain.
  mnu_Reset_Click(f.context);
  EXPECT_TRUE(f.history.Undone().empty());
  EXPECT_FALSE(f.history.CanRedo());
  EXPECT_FALSE(Redo(f.history, f.context));
  ASSERT_EQ(f.history.Done().size(), 2u);
  EXPECT_EQ(f.history.Done()[0].step.description, "Breuken tonen");
  EXPECT_EQ(f.history.Done()[1].step.description, "Reset");
}

TEST(History, KeepsTheLastFiveHundredSteps) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  // One more than fits: the first step falls out, and 500 undos end at the state after it, not at
  // the start.
  const int steps = static_cast<int>(History::kMostSteps) + 1;
  std::vector<std::string> afterFirst;
  for (int i = 0; i < steps; ++i) {
    mnu_Breuken_Click(f.context);
    if (i == 0) afterFirst = f.Now();
  }
  ASSERT_EQ(f.history.Done().size(), History::kMostSteps);
  EXPECT_EQ(f.history.Done().front().step.description, "Decimalen tonen") << "the first went";
  int undone = 0;
  while (Undo(f.history, f.context))
    ++undone;
  EXPECT_EQ(undone, static_cast<int>(History::kMostSteps));
  EXPECT_EQ(Difference(f.Now(), afterFirst), "");
}

TEST(History, NothingIsUndoneDuringAModalWindowOrAStepsPause) {
  HistoryFixture f;
  f.StartLesson(Wyndor());
  mnu_Breuken_Click(f.context);
  const std::vector<std::string> afterFractions = f.Now();
  std::vector<std::string> refused;
  auto tryUndo = [&](const char* when) {
    // Undo is tried for real when CanUndo says no, so a refusal must hold in both places; a
    // success in either is noted.
    if (f.history.CanUndo() || Undo(f.history, f.context)) refused.push_back(when);
  };
  f.face.onMessage = [&] { tryUndo("message"); };
  f.face.onPause = [&] { tryUndo("pause"); };
  mnu_Automatisch_vegen_Click(f.context);
  EXPECT_TRUE(refused.empty()) << refused.front();
  EXPECT_EQ(f.face.Count("Pause"), 3) << "every pause was tried";
  {
    HistoryHold modal(&f.history);
    EXPECT_FALSE(Undo(f.history, f.context));
  }
  f.face.onMessage = nullptr;
  f.face.onPause = nullptr;
  // The fraction switch and two sweeps; the undo attempts in between took none of them away.
  ASSERT_EQ(f.history.Done().size(), 3u);
  while (Undo(f.history, f.context)) {
  }
  EXPECT_NE(Difference(f.Now(), afterFractions), "") << "the fraction switch is undone too";
}

TEST(History, EachSweepOfAutomaticSweepingIsAStep) {
  HistoryFixture f;
  f.StartLesson(Wyndor());
  const std::vector<std::string> start = f.Now();
  mnu_Automatisch_vegen_Click(f.context);
  const auto& done = f.history.Done();
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0].step.description, "Kolom 2 vegen met rij 2");
  EXPECT_EQ(done[1].step.description, "Kolom 1 vegen met rij 3");
  EXPECT_EQ(done[1].before.model.intTableauNr, 2);
  // Addresses are compared: the model after the last step is the present tableau itself, and the
  // one after an earlier step is the state before the next, so no separate copy is kept for it.
  EXPECT_EQ(&f.history.ModelAfter(1, f.tableau), &f.tableau);
  EXPECT_EQ(&f.history.ModelAfter(0, f.tableau), &done[1].before.model);
  ASSERT_TRUE(Undo(f.history, f.context));
  EXPECT_EQ(f.tableau.intTableauNr, 2);
  ASSERT_TRUE(Undo(f.history, f.context));
  EXPECT_EQ(Difference(f.Now(), start), "")
      << "the first step takes the canonical basis back with it";
}

TEST(History, AnAutomaticRunWithoutASweepIsOneStep) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  mnu_optimaliseren_Click(f.context);
  // The tableau is already optimal, so this run finds no column to sweep, yet it still counts as a
  // step of its own, without pivots.
  mnu_Automatisch_vegen_Click(f.context);
  ASSERT_EQ(f.history.Done().size(), 2u);
  EXPECT_EQ(f.history.Done().back().step.description, "Automatisch vegen: geen stap");
  EXPECT_TRUE(f.history.Done().back().step.pivots.empty());
}

// The worked solution replays Optimise from its one snapshot and its pivots.
TEST(History, OptimiseKeepsOneSnapshotAndThePivotsThatReplayIt) {
  HistoryFixture f;
  f.StartLesson(Wyndor());
  mnu_optimaliseren_Click(f.context);
  ASSERT_EQ(f.history.Done().size(), 1u);
  const DoneStep& done = f.history.Done().back();
  EXPECT_EQ(done.step.description, "Optimaliseren: 2 stappen");
  ASSERT_EQ(done.step.pivots, (std::vector<Pivot>{{2, 2}, {3, 1}}));

  EngineFixture replay;
  // Starts from a copy of the state before the command. Its basis was not yet made canonical then,
  // so that has to be done before the first pivot.
  replay.tableau = done.before.model;
  CanonicalizeBasis(replay.context);
  for (const Pivot& pivot : done.step.pivots) {
    replay.tableau.intPivotRij = static_cast<std::int16_t>(pivot.row);
    replay.tableau.intPivotKolom = static_cast<std::int16_t>(pivot.column);
    replay.tableau.blnUitvoeren = kTrue;
    SweepColumn(replay.context, kFalse);
  }
  // Exact equality is fair here: the same operations in the same order give the same doubles.
  EXPECT_EQ(FRow(replay.tableau), FRow(f.tableau));
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(Row(replay.tableau, i), Row(f.tableau, i)) << "row " << i;
}

TEST(History, ACellEntryThatStoresNothingIsNoStep) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  std::int16_t esc = 0;
  const CellRef first{CellArray::kRijF, 1};
  // The text already stored changes nothing, an incomplete one is refused, and with the Escape
  // mark the old text comes back. In these three cases the cell ends as it began, so there is
  // nothing to undo.
  EXPECT_EQ(ValidateCellEntry(f.context, first, f.tableau.strRij_F[1], esc),
            EntryOutcome::kUnchanged);
  EXPECT_EQ(ValidateCellEntry(f.context, first, "2+", esc), EntryOutcome::kRefused);
  esc = kEscapeKey;
  EXPECT_EQ(ValidateCellEntry(f.context, first, "7", esc), EntryOutcome::kRestored);
  EXPECT_TRUE(f.history.Done().empty());
  EXPECT_FALSE(f.history.CanUndo());
}

TEST(History, CommandsWithoutAGoAheadAreNoStep) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  f.face.onColumnDialog = [](ColumnDialog) {};  // Cancel
  mnu_Kolommen_vegen_Click(f.context);
  mnu_Kolommen_Normeren_Click(f.context);
  mnu_Nieuw_Big_M_Click(f.context);
  mnu_Openen_Click(f.context);  // no file chosen
  f.face.chosenFile = "/geen/map/weg.tbl";
  // A path is given this time, but no file can be opened there; an opening that fails is no step
  // either.
  mnu_Openen_Click(f.context);
  EXPECT_TRUE(f.history.Done().empty());
}

TEST(History, AControlThatIsGoneLeavesItsStepsToTheOneThatUndoes) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  mnu_Breuken_Click(f.context);
  // Cuts the step loose from the context that recorded it; an undo then works on the context it is
  // given.
  f.history.Forget(f.context);
  EngineFixture other;
  other.tableau = f.tableau;  // not the model the step changed: the one undone through
  ASSERT_TRUE(Undo(f.history, other.context));
  EXPECT_EQ(other.tableau.blnBreuken, kFalse);
  EXPECT_EQ(f.tableau.blnBreuken, kTrue);
}

TEST(History, ListenersHearEveryChange) {
  HistoryFixture f;
  f.StartLesson(WorkedExample());
  std::vector<bool> canUndo;
  const int id = f.history.Listen([&] { canUndo.push_back(f.history.CanUndo()); });
  // One command calls the listener three times. At the second call the step is already recorded,
  // but CanUndo stays false until the hold is released.
  mnu_Breuken_Click(f.context);
  // Held, recorded while held, released.
  EXPECT_EQ(canUndo, (std::vector<bool>{false, false, true}));
  f.history.StopListening(id);
  mnu_Breuken_Click(f.context);
  EXPECT_EQ(canUndo.size(), 3u);
}

// The history alone, with no control and no screen: undo's and redo's bookkeeping moves the step
// across, keeps the state it is given there and hands back the one to restore.
TEST(History, TakesAStepBackAndAgainWithoutAScreen) {
  struct Move {
    const char* name;
    std::optional<Snapshot> (History::*take)(Snapshot);
    int now;         // the tableau number of the state given
    int handedBack;  // of the state handed back; 0: none, no step that way
    std::size_t done;
    std::size_t undone;
  };
  // Undo gives state 2 and gets 1, the state before the step; redo gives 4 and gets back the 2
  // that undo left. States 3 and 5 are offered when there is no step that way, and are not kept.
  const Move moves[] = {
      {"undo", &History::TakeBack, 2, 1, 0, 1},
      {"undo without a step", &History::TakeBack, 3, 0, 0, 1},
      {"redo", &History::TakeAgain, 4, 2, 1, 0},
      {"redo without a step", &History::TakeAgain, 5, 0, 1, 0},
  };
  const auto numbered = [](int n) {
    Snapshot snapshot;
    snapshot.model.intTableauNr = static_cast<std::int16_t>(n);
    return snapshot;
  };
  History history;
  history.Record({{StepKind::kReset, ResetStepText(), {}}, numbered(1), nullptr});
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    const auto state = (history.*move.take)(numbered(move.now));
    EXPECT_EQ(state ? state->model.intTableauNr : 0, move.handedBack);
    ASSERT_EQ(history.Done().size(), move.done);
    ASSERT_EQ(history.Undone().size(), move.undone);
    if (!state) continue;
    const bool back = move.take == &History::TakeBack;
    // The state given stays with the step on its new side: after a TakeBack it is the step's
    // after, ready for a redo, and after a TakeAgain its before.
    const Snapshot& kept = back ? history.Undone().back().after : history.Done().back().before;
    EXPECT_EQ(kept.model.intTableauNr, move.now);
  }
  EXPECT_EQ(history.Done().back().step.description, ResetStepText());
}

struct DescriptionCase {
  const char* name;
  // Takes the tableau because the names of rows and columns depend on it; cases that have no need
  // for it ignore it.
  std::function<std::string(const Tableau&)> text;
  const char* expected;
};

TEST(StepTexts, NameTheStepAsTheLearnerReadsIt) {
  EngineFixture f;
  // min with x1 + x2 <= 10, x1 + x2 >= 4, x1 - x2 = 1: columns x1 x2 x3, s 1, q 1, r 1.
  SetUpProblem(f, BigMExample());
  // A cell is given as row and column, with row 0 for F and column 0 for the right-hand side. The
  // rows named when normalising follow from the column: column 1 has entries in three rows, column
  // 5, the artificial variable of the >= row, in row 2 alone, and column 0 names no row.
  const DescriptionCase cases[] = {
      {"one row divided", [](const Tableau& t) { return NormaliseStepText(t, 5); },
       "Rij 2 normeren op kolom 5"},
      {"three rows divided", [](const Tableau& t) { return NormaliseStepText(t, 1); },
       "Rijen 1, 2 en 3 normeren op kolom 1"},
      {"no row divided", [](const Tableau& t) { return NormaliseStepText(t, 0); },
       "Kolom 0 normeren"},
      {"F row",
       [](const Tableau& t) {
         return CellEntryStepText(t, {0, 1, true}, "3/4");
       },
       "Cel F, x 1: 3/4"},
      {"surplus column, blanks trimmed",
       [](const Tableau& t) {
         return CellEntryStepText(t, {2, 4, true}, "  -1 ");
       },
       "Cel rij 2, s 1: -1"},
      {"artificial of the = row",
       [](const Tableau& t) {
         return CellEntryStepText(t, {3, 6, true}, "1");
       },
       "Cel rij 3, r 1: 1"},
      {"right-hand side",
       [](const Tableau& t) {
         return CellEntryStepText(t, {1, 0, true}, "12");
       },
       "Cel rij 1, RL: 12"},
      {"no sweep", [](const Tableau&) { return OptimiseStepText(0); }, "Optimaliseren: 0 stappen"},
      {"a file in a folder", [](const Tableau&) { return OpenFileStepText("/les/werk.tbl"); },
       "Geopend: werk.tbl"},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text(f.tableau), c.expected);
  }
}

// The steps of a trail, its pivots and its last model, which must be the model now.
std::vector<std::string> StepsOf(const Trail& trail) {
  std::vector<std::string> steps;
  for (const TrailTableau& t : trail) {
    // The pivot follows the @ as row, column; @0,0 stands for a tableau that no sweep made.
    steps.push_back(t.step + " @" + std::to_string(t.pivotRow) + "," +
                    std::to_string(t.pivotColumn));
  }
  return steps;
}

// The index in row F equals the column because the window stands at column 1.
void EnterF(HistoryFixture& f, int column, const char* text) {
  std::int16_t esc = 0;
  ASSERT_EQ(ValidateCellEntry(f.context, {CellArray::kRijF, column}, text, esc),
            EntryOutcome::kStored);
}

TEST(HistoryTrail, ASweepIsATableauOptimiseOneASweepAndQuietStepsOneForTheirRun) {
  HistoryFixture f;
  f.StartLesson(Wyndor());
  const std::vector<std::string> start = Everything(f.tableau);
  EnterF(f, 1, "-4");
  EnterF(f, 1, "-3");
  mnu_Tableau_Invullen_Afsluiten_Click(f.context);
  ChooseSweep(f, 2, 2);
  mnu_Kolommen_vegen_Click(f.context);
  mnu_optimaliseren_Click(f.context);

  const Trail trail = TrailOf(f.history, f.tableau);
  // Five steps become three tableaus after the start. The two entries and the switch share one, as
  // no sweep lies between them; the sweep has its own, and Optimise adds the single sweep still to
  // do.
  EXPECT_EQ(StepsOf(trail), (std::vector<std::string>{
                                " @0,0",
                                "Cel F, x 1: -4; Cel F, x 1: -3; Invullen afsluiten @0,0",
                                "Kolom 2 vegen met rij 2 @2,2",
                                "Kolom 1 vegen met rij 3 @3,1",
                            }));
  EXPECT_EQ(Difference(Everything(trail.front().model), start), "");
  EXPECT_EQ(Difference(Everything(trail.back().model), Everything(f.tableau)), "");
  // The sweep's tableau is the model the optimise started from.
  EXPECT_EQ(
      Difference(Everything(trail[2].model), Everything(f.history.Done().back().before.model)), "");
}

TEST(HistoryTrail, StartsAtTheLastSettingUpAndNamesALongQuietRunByItsLength) {
  HistoryFixture f;
  f.StartLesson(Wyndor());
  mnu_optimaliseren_Click(f.context);
  mnu_Reset_Click(f.context);
  for (const char* text : {"-1", "-2", "-3", "-4", "-5"})
    EnterF(f, 2, text);
  // Reset is a fresh start, so the optimising before it is gone from the trail. Reset and the five
  // entries make the 6 steps; the text gives their count and the last of them instead of listing
  // each.
  const Trail trail = TrailOf(f.history, f.tableau);
  EXPECT_EQ(StepsOf(trail),
            (std::vector<std::string>{"6 stappen, de laatste: Cel F, x 2: -5 @0,0"}));
  EXPECT_EQ(Difference(Everything(trail.back().model), Everything(f.tableau)), "");
}

TEST(HistoryTrail, WithoutAStepIsTheModelAlone) {
  HistoryFixture f;
  f.StartLesson(Wyndor());
  const Trail trail = TrailOf(f.history, f.tableau);
  // Even without a step the trail holds one tableau, so its front and back can be read.
  ASSERT_EQ(trail.size(), 1u);
  EXPECT_EQ(trail.front().step, "");
  EXPECT_EQ(Difference(Everything(trail.front().model), Everything(f.tableau)), "");
}

}  // namespace
}  // namespace tablaris
