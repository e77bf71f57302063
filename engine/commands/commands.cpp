/*
 * Carries out the menu commands and records them as steps in the history. A handler opens a
 * StepRecorder before it changes the model, lets the shared steps do the work and the face show
 * it, and commits at the end with a kind and a description. A dialog that is cancelled returns
 * without a commit. Automatic sweeping uses a recorder for each sweep, while optimising gathers
 * its pivots in a single one.
 */
#include "engine/commands/commands.h"

#include <optional>
#include <string>

#include "engine/commands/common_steps.h"
#include "engine/commands/control_lifecycle.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/menu_marks.h"
#include "engine/commands/messages.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/row_operations.h"
#include "engine/commands/sweep_run.h"
#include "engine/commands/undo_steps.h"
#include "engine/history/history.h"
#include "engine/history/step_texts.h"
#include "engine/method/cycle_guard.h"

namespace tablaris {
namespace {

void ShowMessageText(EngineContext& context, const std::string& text) {
  context.tableau.intMeldingNr = kMeldingTekst;
  context.tableau.strMelding = text;
  context.face.ShowfrmMelding();
}

void NewProblem(EngineContext& context, ProblemKind kind) {
  context.face.FocusTxtFocus();
  context.face.ProcessPendingEvents();
  // The recorder is opened after the focus change and the pending events, so a cell edit that
  // validates there is finished before this step begins.
  StepRecorder step(context);
  context.tableau.blnUitvoeren = kFalse;
  context.face.ShowNewProblemDialog(kind);
  // Both OK and a successful initialisation are needed; otherwise the step is never committed.
  const bool made = context.tableau.blnUitvoeren == kTrue && InitialiseControl(context);
  if (made) {
    ShowControl(context);
    EnterFillInMode(context);
    // The empty path tells the face that the new tableau belongs to no file.
    context.face.TableauFileShown("");
  }
  context.face.FocusTxtFocus();
  if (made) step.Commit(StepKind::kNewProblem, NewProblemStepText(kind));
}

void ColumnCommand(EngineContext& context, ColumnDialog dialog) {
  StepRecorder step(context);
  Tableau& t = context.tableau;
  t.blnUitvoeren = kFalse;
  context.face.ShowColumnDialog(dialog);
  // The choice and the description are taken before the row operation runs, while the tableau
  // still holds what the dialog wrote.
  const bool chosen = t.blnUitvoeren == kTrue;
  std::string description;
  if (dialog == ColumnDialog::kNormeren) {
    if (chosen) description = NormaliseStepText(t, t.intNormeerKolom);
    NormalizeColumn(context);
  } else {
    if (chosen) {
      description = SweepStepText(t.intPivotKolom, t.intPivotRij);
      // AddPivot takes the row first, whereas SweepStepText takes the column first.
      step.AddPivot(t.intPivotRij, t.intPivotKolom);
    }
    SweepColumn(context, kTrue);
  }
  context.face.FocusTxtFocus();
  RefreshGraph(context);
  if (chosen) {
    step.Commit(dialog == ColumnDialog::kNormeren ? StepKind::kNormalise : StepKind::kSweep,
                std::move(description));
  }
}

// A run that the cycle guard stopped has no answer: it is reported as a model error.
void ReportEndless(EngineContext& context) {
  Tableau& t = context.tableau;
  t.intPivotRij = 0;
  t.intPivotKolom = 0;
  t.intMeldingNr = kMeldingModelfout;
  context.face.ShowfrmMelding();
}

void PauseAfterStep(EngineContext& context) {
  context.face.ProcessPendingEvents();
  context.face.PauseOneSecond();
}

template <typename To, typename From>
void CopyUsed(To& to, const From& from, int n) {
  for (int i = 1; i <= n; ++i)
    to[i] = from[i];
}

// Only the used rows and columns are copied, and texts and values go together so that they stay in
// agreement. The basis is restored with them, since it belongs to the same tableau.
void RestoreInitialCopy(Tableau& t) {
  const int columns = t.UsedColumns();
  const int rows = t.UsedRows();
  CopyUsed(t.strRij_F, t.strBeginRij_F, columns);
  CopyUsed(t.dblRij_F, t.dblBeginRij_F, columns);
  t.strFRL = t.strBeginFRL;
  t.dblFRL = t.dblBeginFRL;
  for (int i = 1; i <= rows; ++i)
    t.intBasis[i] = t.intBeginBasis[i];
  for (int i = 1; i <= rows; ++i) {
    CopyUsed(t.strTableau[i], t.strBeginTableau[i], columns);
    CopyUsed(t.dblTableau[i], t.dblBeginTableau[i], columns);
  }
  CopyUsed(t.strRL, t.strBeginRL, rows);
  CopyUsed(t.dblRL, t.dblBeginRL, rows);
}

// Rebuilds from the values, not from the old texts, so a text typed as an expression is replaced
// by the decimal or fraction of its value.
void RewriteCurrentTexts(Tableau& t) {
  const Bool16 mode = t.blnBreuken;
  for (int c = 1; c <= t.UsedColumns(); ++c)
    RebuildText(mode, t.dblRij_F[c], t.strRij_F[c]);
  RebuildText(mode, t.dblFRL, t.strFRL);
  for (int r = 1; r <= t.UsedRows(); ++r) {
    for (int c = 1; c <= t.UsedColumns(); ++c) {
      RebuildText(mode, t.dblTableau[r][c], t.strTableau[r][c]);
    }
  }
  for (int r = 1; r <= t.UsedRows(); ++r)
    RebuildText(mode, t.dblRL[r], t.strRL[r]);
}

}  // namespace

void mnu_Nieuw_Simplex_Click(EngineContext& context) {
  NewProblem(context, ProblemKind::kStandardSimplex);
}

void mnu_Nieuw_Big_M_Click(EngineContext& context) {
  NewProblem(context, ProblemKind::kBigM);
}

void mnu_Kolommen_Normeren_Click(EngineContext& context) {
  ColumnCommand(context, ColumnDialog::kNormeren);
}

void mnu_Kolommen_vegen_Click(EngineContext& context) {
  ColumnCommand(context, ColumnDialog::kVegen);
}

// Each sweep is a step of its own; the first takes the canonical basis with it, and a run that
// sweeps nothing is one step.
void mnu_Automatisch_vegen_Click(EngineContext& context) {
  Tableau& t = context.tableau;
  // Nothing is undone while the run goes on, its messages and pauses included.
  HistoryHold run(context.history);
  // Optional, so that a recorder can be closed after its sweep and the next one opened only after
  // the pause. A cell entered during that pause is then already in the next snapshot and stays a
  // step of its own.
  std::optional<StepRecorder> step;
  step.emplace(context);
  bool swept = false;
  ShowMessageText(context, kTextBasisoplossingOpvragen);
  CanonicalizeBasis(context);
  PauseAfterStep(context);
  CycleGuard guard(t);
  for (;;) {
    if (!step) step.emplace(context);
    FindPivotElement(context, kTrue, kFalse, guard.Rule());
    if (!HasPivot(t)) {
      // After at least one sweep the recorder opened for this last search is dropped without a
      // commit, so the end of the run adds no empty step.
      if (!swept) step->Commit(StepKind::kAutomaticSweep, AutomaticSweepWithoutStepText());
      return;
    }
    // The text is built before the sweep, from the pivot just found, and serves both the message
    // and the step.
    std::string description = SweepStepText(t.intPivotKolom, t.intPivotRij);
    ShowMessageText(context, description);
    step->AddPivot(t.intPivotRij, t.intPivotKolom);
    // Events run between these steps, and a cell typed meanwhile must be rebuilt.
    RebuiltTexts rebuilt(t.blnBreuken);
    SweepAtPivot(context, kTrue, rebuilt);
    RefreshGraph(context);
    step->Commit(StepKind::kAutomaticSweep, std::move(description));
    step.reset();
    swept = true;
    PauseAfterStep(context);
    // The guard is told of the tableau after each sweep. When it returns false the run ends, with
    // the sweeps done so far already committed.
    if (!guard.Record(t)) {
      ReportEndless(context);
      return;
    }
  }
}

// One step with one snapshot, however many sweeps it takes; it keeps their pivots.
void mnu_optimaliseren_Click(EngineContext& context) {
  // Opened before the basis is made canonical, so that undoing the step takes back that change
  // along with the sweeps.
  StepRecorder step(context);
  CanonicalizeBasis(context);
  const SweepRun run =
      SweepAtEveryPivot(context, [&step](Pivot p) { step.AddPivot(p.row, p.column); });
  Redraw(context);
  SyncScrollBars(context);
  if (run.ended) {
    FindPivotElement(context, kTrue, kFalse, run.rule);
  } else {
    ReportEndless(context);
  }
  context.face.FocusTxtFocus();
  RefreshGraph(context);
  // The commit is reached on both branches, so a run stopped by the guard is recorded as well.
  step.Commit(StepKind::kOptimise, OptimiseStepText(step.PivotCount()));
}

void mnu_Reset_Click(EngineContext& context) {
  Tableau& t = context.tableau;
  StepRecorder step(context);
  // The tableau number, window position and pivot are reset along with the copied cells, because
  // RestoreInitialCopy leaves them alone.
  t.intTableauNr = 1;
  RestoreInitialCopy(t);
  t.intEersteKolom = 1;
  t.intPivotRij = 0;
  t.intPivotKolom = 0;
  t.intEersteRij = 1;
  Redraw(context);
  SetScrollRanges(context);
  context.control.blnInvullen = kTrue;
  EnterFillInMode(context);
  RefreshGraph(context);
  step.Commit(StepKind::kReset, ResetStepText());
}

void mnu_Breuken_Click(EngineContext& context) {
  Tableau& t = context.tableau;
  StepRecorder step(context);
  // The new state is the opposite of the present mark, and the same flag later chooses the step
  // text.
  const bool fractions = !IsMenuChecked(context, MenuItem::kBreuken);
  SetMenuChecked(context, MenuItem::kBreuken, fractions);
  RewriteCurrentTexts(t);
  Redraw(context);
  step.Commit(StepKind::kFractions, FractionsStepText(fractions));
}

}  // namespace tablaris
