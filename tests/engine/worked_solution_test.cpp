/*
 * Checks the worked solution, the trail of tableaux from a start to its end, against the commands
 * a learner would use. The tests set up a problem, let WorkedSolution or ReplayOptimise build a
 * trail from a copy of the tableau, and run the menu commands on another copy to compare tableaux,
 * step texts and pivots. Smaller tests cover how a trail ends, the basic solution shown for a
 * tableau and the problem written out as text. Expected step texts are in Dutch, as the engine
 * words them.
 */
#include "engine/commands/worked_solution.h"

#include <gtest/gtest.h>

#include "engine/commands/commands.h"
#include "engine/commands/messages.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/silent_face.h"
#include "engine/history/problem_statement.h"
#include "engine/history/step_texts.h"
#include "tests/engine/problems.h"
#include "tests/engine/redraw_keeper.h"

namespace tablaris {
namespace {

// The same tableau: as shown, and with the same number.
std::string Exact(const Tableau& t) {
  return Shown(t) + "nr " + std::to_string(t.intTableauNr);
}

// The problem set up as a page sets it up, in the display mode.
Tableau StartOf(const ProblemTexts& problem, Bool16 mode = kFalse) {
  // The engine lives only during this call and its tableau is returned by value, so a test can
  // start a trail and a command from equal models that share nothing.
  EngineFixture f;
  SetUpProblem(f, problem);
  f.tableau.blnBreuken = mode;
  return f.tableau;
}

std::vector<Pivot> PivotsOf(const Trail& trail) {
  std::vector<Pivot> pivots;
  for (const TrailTableau& entry : trail) {
    // Row 0 marks a tableau that no pivot led to: the start, and the one after the canonical
    // sweep. For the worked example this leaves the single pivot of row 1 and column 1.
    if (entry.pivotRow != 0) pivots.push_back({entry.pivotRow, entry.pivotColumn});
  }
  return pivots;
}

struct SolvedCase {
  const char* name;
  ProblemTexts problem;
  Bool16 mode;
};

// Shared by the tests that compare whole trails. Beale's example is the well-known problem on
// which the simplex method can go round in a circle under the usual choice of pivot, so here the
// trail must be seen to end. The infeasible problem ends in a verdict without a solution.
const SolvedCase kSolved[] = {
    {"worked example", WorkedExample(), kFalse},
    {"worked example in fractions", WorkedExample(), kTrue},
    {"Big-M with >= and = rows", BigMExample(), kFalse},
    {"Big-M in fractions", BigMExample(), kTrue},
    {"lesson 2", MakeProblem(2, 1, 1, 1, " 2, 3", " 1, 1", " 1, 2", " 1, -1", " 8, 6, 1"), kTrue},
    {"infeasible Big-M", InfeasibleBigM(), kFalse},
    {"Beale's cycling example", BealesCyclingExample(), kFalse},
    {"degenerate row", DegenerateExample(), kFalse},
};

TEST(WorkedSolution, GoesThroughOptimisesTableauxBitForBit) {
  for (const SolvedCase& c : kSolved) {
    SCOPED_TRACE(c.name);
    const Tableau start = StartOf(c.problem, c.mode);
    const Trail trail = WorkedSolution(start);

    Tableau t = start;
    ControlState control;
    // Keeps what the face shows at its redraws, so the tableaux in between can be looked up after
    // the command has finished.
    RedrawKeeper face(t);
    EngineContext context{t, control, face};
    mnu_optimaliseren_Click(context);

    ASSERT_FALSE(trail.empty());
    EXPECT_EQ(Exact(trail.front().model), Exact(start)) << "the start as it was";
    EXPECT_EQ(Exact(trail.back().model), Exact(t)) << "the end where Optimise ends";
    // Every tableau of the trail was on the face while Optimise worked, in the same order.
    auto seen = face.shown.begin();
    // Starts at 1, since the start itself need not have been redrawn. Each search goes on from the
    // previous match, which checks the order and lets Optimise redraw more often than the trail
    // has tableaux. Once a tableau is not found, the later ones fail as well.
    for (std::size_t i = 1; i < trail.size(); ++i) {
      seen = std::find(seen, face.shown.end(), Shown(trail[i].model));
      EXPECT_NE(seen, face.shown.end()) << "tableau " << i << " (" << trail[i].step << ")";
    }
  }
}

// Brings two lists into line before comparing them. For the worked example the steps are an empty
// text and "Kolom 1 vegen met rij 1"; the messages are the canonical sweep, the same pivot and the
// verdict. With the start, the canonical step and the verdict taken off, one pivot text remains on
// each side.
TEST(WorkedSolution, DescribesItsStepsAsAutomaticSweepingAnnouncesThem) {
  for (const SolvedCase& c : kSolved) {
    SCOPED_TRACE(c.name);
    const Trail trail = WorkedSolution(StartOf(c.problem, c.mode));
    EngineFixture f;
    SetUpProblem(f, c.problem);
    f.tableau.blnBreuken = c.mode;
    mnu_Automatisch_vegen_Click(f.context);
    std::vector<std::string> announced = f.face.Messages();
    announced.pop_back();  // the verdict
    std::vector<std::string> steps;
    for (const TrailTableau& entry : trail)
      steps.push_back(entry.step);
    EXPECT_EQ(steps.front(), "");
    steps.erase(steps.begin());
    // Automatic sweeping announces its canonical sweep always, as "Basisoplossing opvragen"; the
    // trail shows it when it changes the tableau, named for what its sweeps do.
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), "Basisoplossing opvragen");
    announced.erase(announced.begin());
    // A second tableau without a pivot row is the canonical one. Its text differs from the
    // announced one, so it is checked by itself and removed; without it the steps already hold
    // pivots only.
    if (trail.size() > 1 && trail[1].pivotRow == 0) {
      EXPECT_EQ(steps.front(), CanonicalFormStepText(trail.front().model));
      steps.erase(steps.begin());
    }
    EXPECT_EQ(steps, announced);
  }
}

// The canonical sweep does not count as a step, so the Big-M start and its canonical form both
// have number 1, and only the pivots after it count on to 2 and 3.
TEST(WorkedSolution, NumbersItsTableauxAsTheSweepsDo) {
  const Trail bigM = WorkedSolution(StartOf(BigMExample()));
  std::vector<int> numbers;
  for (const TrailTableau& entry : bigM)
    numbers.push_back(entry.model.intTableauNr);
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 3})) << "the canonical form is the first tableau";
  EXPECT_EQ(bigM[1].step, "M-termen uit de F-rij vegen") << "what its sweeps do";
  EXPECT_EQ(bigM[1].pivotRow, 0);

  const Trail worked = WorkedSolution(StartOf(WorkedExample()));
  ASSERT_EQ(worked.size(), 2u) << "a standard start is canonical already";
  EXPECT_EQ(worked[1].step, "Kolom 1 vegen met rij 1");
  EXPECT_EQ(Pivot({worked[1].pivotRow, worked[1].pivotColumn}), Pivot({1, 1}));
}

// The sweep that makes a start canonical says what it does: take the M terms out of the F row,
// or, in a standard problem whose basis column holds other entries, sweep the basis columns.
TEST(WorkedSolution, NamesTheCanonicalSweepForWhatItDoes) {
  Tableau standard = StartOf(WorkedExample());
  // A basic column must have 0 in the F row. The 2 breaks this for a problem without M terms, so a
  // canonical sweep is needed where the worked example otherwise has none.
  standard.dblRij_F[3] = 2;  // x3 is basic in row 1
  const Trail trails[] = {WorkedSolution(StartOf(BigMExample())), WorkedSolution(standard)};
  const char* names[] = {"M-termen uit de F-rij vegen", "Basiskolommen vegen met hun rij"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_GT(trails[i].size(), 1u);
    EXPECT_EQ(trails[i][1].step, names[i]);
    EXPECT_EQ(trails[i][1].pivotRow, 0);
    // The basic solution makes the start canonical too and must give that step the same name as
    // the trail does.
    EXPECT_EQ(BasicSolutionShown(trails[i].front().model).canonicalStep, names[i]);
  }
}

// A replay leaves out the start, so its tableau i is number i + 1 of the worked trail. PivotsOf
// passes no canonical sweep either; the sizes match only because ReplayOptimise does that sweep
// itself.
TEST(ReplayOptimise, GivesTheTableauxOfTheSweepsItIsGiven) {
  for (const SolvedCase& c : kSolved) {
    SCOPED_TRACE(c.name);
    const Tableau start = StartOf(c.problem, c.mode);
    const Trail worked = WorkedSolution(start);
    const Trail replayed = ReplayOptimise(start, PivotsOf(worked));
    ASSERT_EQ(replayed.size() + 1, worked.size());
    for (std::size_t i = 0; i < replayed.size(); ++i) {
      EXPECT_EQ(replayed[i].step, worked[i + 1].step);
      EXPECT_EQ(replayed[i].pivotRow, worked[i + 1].pivotRow);
      EXPECT_EQ(replayed[i].pivotColumn, worked[i + 1].pivotColumn);
      EXPECT_EQ(Exact(replayed[i].model), Exact(worked[i + 1].model)) << "tableau " << i + 1;
    }
  }
}

TEST(ReplayOptimise, LeavesTheStartAsItIs) {
  const Tableau start = StartOf(WorkedExample());
  const std::string before = Exact(start);
  // The worked example is optimal after the first pivot, so the second one sweeps on past the
  // optimum. The trails are thrown away; only the start matters here.
  ReplayOptimise(start, {{1, 1}, {2, 2}});
  WorkedSolution(start);
  EXPECT_EQ(Exact(start), before);
}

// A null text means that the case fixes no wording of its own; the text is then checked only
// against the one built from the pivot.
TEST(EndingOf, IsThePivotHintOrItsVerdict) {
  const struct {
    const char* name;
    ProblemTexts problem;
    bool optimised;
    TrailEnding::Kind kind;
    const char* text;
  } cases[] = {
      {"worked example at the start", WorkedExample(), false, TrailEnding::Kind::kNextStep,
       "Kolom 1 vegen met rij 1"},
      {"Big-M before its canonical sweep", BigMExample(), false, TrailEnding::Kind::kNextStep,
       nullptr},
      {"worked example at the optimum", WorkedExample(), true, TrailEnding::Kind::kOptimal,
       "Optimale oplossing gevonden!"},
      {"an artificial variable stays basic", InfeasibleBigM(), true, TrailEnding::Kind::kModelError,
       "Modelfout!"},
      {"unbounded", UnboundedExample(), true, TrailEnding::Kind::kModelError, "Modelfout!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    SetUpProblem(f, c.problem);
    if (c.optimised) mnu_optimaliseren_Click(f.context);
    // Taken before the pivot command runs, because that command writes its find into the tableau.
    const TrailEnding ending = EndingOf(f.tableau);
    EXPECT_EQ(ending.kind, c.kind);
    mnu_Pivot_element_Click(f.context);
    EXPECT_EQ(ending.pivot, Pivot({f.tableau.intPivotRij, f.tableau.intPivotKolom}))
        << "where the pivot hint points";
    if (c.text) {
      EXPECT_EQ(ending.text, c.text);
    }
    if (c.kind == TrailEnding::Kind::kNextStep) {
      // Mind the order: SweepStepText takes the column first, while a Pivot is built with the row
      // first.
      EXPECT_EQ(ending.text, SweepStepText(ending.pivot.column, ending.pivot.row));
    }
  }
}

// By hand: with 3 x1 + 2 x2, x1 + x2 <= 4 and x1 + 3 x2 <= 6, the optimum is x1 = 4. The second
// row then has 6 - 4 = 2 left in its slack, column 4, and F is 3 * 4 = 12.
TEST(BasicSolutionShown, IsWhatTheBasicSolutionWindowShows) {
  EngineFixture worked;
  SetUpProblem(worked, WorkedExample());
  mnu_optimaliseren_Click(worked.context);
  const BasicSolution optimum = BasicSolutionShown(worked.tableau);
  ASSERT_EQ(optimum.basic.size(), 2u);
  EXPECT_EQ(optimum.basic[0].column, 1);
  EXPECT_EQ(optimum.basic[0].value, " 4");
  EXPECT_EQ(optimum.basic[1].column, 4);
  EXPECT_EQ(optimum.basic[1].value, " 2");
  EXPECT_EQ(optimum.f, " 12");
  EXPECT_EQ(optimum.decision, (std::vector<std::string>{" 4", " 0"}));
  EXPECT_EQ(optimum.canonicalStep, "") << "canonical already";

  // The Big-M start is made canonical first, as the window's command does.
  EngineFixture bigM;
  SetUpProblem(bigM, BigMExample());
  // Asked for before the command changes the tableau, so the two reach the canonical form
  // separately.
  const BasicSolution start = BasicSolutionShown(bigM.tableau);
  mnu_Basisoplossing_Click(bigM.context);
  EXPECT_EQ(start.f, bigM.tableau.strFRL.str());
  // With x1 and x2 at 0, the >= row keeps 4 and the = row 1 in artificial variables. At M = 100
  // that makes F = -100 * (4 + 1) = -500.
  EXPECT_EQ(start.f, "-500");
  ASSERT_EQ(start.basic.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(start.basic[i - 1].column, bigM.tableau.intBasis[i]);
    EXPECT_EQ(start.basic[i - 1].value, bigM.tableau.strRL[i].str());
  }
  EXPECT_EQ(start.decision, (std::vector<std::string>{" 0", " 0"}));
  EXPECT_EQ(start.canonicalStep, "M-termen uit de F-rij vegen")
      << "the values are those after the step, not of the F row shown";
}

// The rows as the tableau holds them, never past the arrays, whatever count is asked for.
TEST(BasicValuesOf, ReadsEachRowsBasisAndTextWithinTheArrays) {
  Tableau t;
  for (int i = 1; i <= kMaxRows; ++i) {
    // Basis and text differ from row to row, so a value read from the wrong row shows. Row 1 holds
    // column 11, which is the 11 + i below for i = 0.
    t.intBasis[i] = static_cast<std::int16_t>(10 + i);
    t.strRL[i] = "rij " + std::to_string(i);
  }
  const struct {
    int rows;
    std::size_t read;
  } cases[] = {{3, 3}, {0, 0}, {-5, 0}, {kMaxRows, kMaxRows}, {32767, kMaxRows}};
  // A negative count reads nothing, and 32767, the largest 16-bit count, stops at kMaxRows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const auto values = BasicValuesOf(t, c.rows);
    ASSERT_EQ(values.size(), c.read);
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(values[i].column, static_cast<int>(11 + i));
      EXPECT_EQ(values[i].value, "rij " + std::to_string(i + 1));
    }
  }
}

TEST(ProblemOf, WritesTheProblemAsTheLearnerDoes) {
  // The objective is typed with its sign turned, so " -0.5, -1.5" reads as 1/2 x1 + (1+1/2) x2;
  // without the brackets the x2 would seem to belong to the 1/2 alone. Terms with 0 are left out,
  // a 1 is not written, and an objective without terms becomes 0. M is given only where the
  // problem has >= or = rows.
  const struct {
    const char* name;
    ProblemTexts problem;
    Bool16 mode;
    ProblemStatement expected;
  } cases[] = {
      {"worked example",
       WorkedExample(),
       kFalse,
       {"max F = 3 x1 + 2 x2", {"x1 + x2 ≤ 4", "x1 + 3 x2 ≤ 6"}, "x1, x2 ≥ 0", ""}},
      {"a minimum, with >= and = rows and M",
       BigMExample(),
       kFalse,
       {"max F = -2 x1 - 3 x2, dus min -F = 2 x1 + 3 x2",
        {"x1 + x2 ≤ 10", "x1 + x2 ≥ 4", "x1 - x2 = 1"},
        "x1, x2 ≥ 0",
        "M = 100"}},
      {"fractions, a mixed number bracketed",
       MakeProblem(2, 1, 0, 0, " -0.5, -1.5", " 0.25, 1", "", "", " 0.75"),
       kTrue,
       {"max F = 1/2 x1 + (1+1/2) x2", {"1/4 x1 + x2 ≤ 3/4"}, "x1, x2 ≥ 0", ""}},
      {"decimals",
       MakeProblem(2, 1, 0, 0, " -0.5, 0", " 0, -1", "", "", " -2"),
       kFalse,
       {"max F = 0.5 x1", {"-x2 ≤ -2"}, "x1, x2 ≥ 0", ""}},
      {"no objective, three variables",
       MakeProblem(3, 1, 0, 0, " 0, 0, 0", " 1, 1, 1", "", "", " 1"),
       kFalse,
       {"max F = 0", {"x1 + x2 + x3 ≤ 1"}, "x1, x2, x3 ≥ 0", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProblemStatement problem = ProblemOf(StartOf(c.problem, c.mode));
    // Compared part by part, so that a failure tells which part of the statement is wrong.
    EXPECT_EQ(problem.objective, c.expected.objective);
    EXPECT_EQ(problem.constraints, c.expected.constraints);
    EXPECT_EQ(problem.signs, c.expected.signs);
    EXPECT_EQ(problem.bigM, c.expected.bigM);
  }
}

}  // namespace
}  // namespace tablaris
