/*
 * Carries out the menu commands on the tableau that the handlers share through the context. A
 * dialog writes its choice into the tableau and raises blnUitvoeren on OK; shared steps then
 * change the model, and the face shows the result. The pivot commands alternate between search and
 * sweep, with intPivotRij and intPivotKolom carrying the found element from one to the other,
 * until no pivot is left or the cycle guard stops them. These commands change the current copy,
 * and a reset fills it again from the initial copy.
 */
#include "engine/commands.h"

#include <string>

#include "engine/common_steps.h"
#include "engine/control_lifecycle.h"
#include "engine/cycle_guard.h"
#include "engine/fill_in_mode.h"
#include "engine/messages.h"
#include "engine/pivot_search.h"
#include "engine/row_operations.h"
#include "engine/sweep_run.h"

namespace tablaris {
namespace {

// The message window picks its text by these two fields, so both are set before it opens.
void ShowMessageText(EngineContext& context, const std::string& text) {
  context.tableau.intMeldingNr = kMeldingTekst;
  context.tableau.strMelding = text;
  context.face.ShowfrmMelding();
}

void NewProblem(EngineContext& context, ProblemKind kind) {
  context.face.FocusTxtFocus();
  context.face.ProcessPendingEvents();
  // The dialog raises this flag only on OK, so a value left from an earlier OK would turn a cancel
  // into a new problem.
  context.tableau.blnUitvoeren = kFalse;
  context.face.ShowNewProblemDialog(kind);
  // InitialiseControl runs only after OK, and when it returns false the show and fill-in steps are
  // skipped.
  if (context.tableau.blnUitvoeren == kTrue && InitialiseControl(context)) {
    ShowControl(context);
    EnterFillInMode(context);
  }
  context.face.FocusTxtFocus();
}

void ColumnCommand(EngineContext& context, ColumnDialog dialog) {
  context.tableau.blnUitvoeren = kFalse;
  context.face.ShowColumnDialog(dialog);
  if (dialog == ColumnDialog::kNormeren) {
    NormalizeColumn(context);
  } else {
    SweepColumn(context, kTrue);
  }
  context.face.FocusTxtFocus();
  RefreshGraph(context);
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

// Copies elements 1 to n. Element 0 keeps its value, and n = 0 copies nothing.
template <typename To, typename From>
void CopyUsed(To& to, const From& from, int n) {
  for (int i = 1; i <= n; ++i)
    to[i] = from[i];
}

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

// In decimal mode this only marks the texts as pending. In fraction mode each value also becomes
// that of the fraction shown, so a later switch back to decimals starts from the changed values.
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

void mnu_Automatisch_vegen_Click(EngineContext& context) {
  Tableau& t = context.tableau;
  ShowMessageText(context, kTextBasisoplossingOpvragen);
  CanonicalizeBasis(context);
  PauseAfterStep(context);
  // The guard is built after the basis is made canonical, so it starts from the tableau that the
  // first search sees.
  CycleGuard guard(t);
  for (;;) {
    FindPivotElement(context, kTrue, kFalse, guard.Rule());
    if (!HasPivot(t)) return;
    ShowMessageText(context, SweepStepText(t.intPivotKolom, t.intPivotRij));
    // Events run between these steps, and a cell typed meanwhile must be rebuilt.
    RebuiltTexts rebuilt(t.blnBreuken);
    SweepAtPivot(context, kTrue, rebuilt);
    RefreshGraph(context);
    PauseAfterStep(context);
    if (!guard.Record(t)) {
      ReportEndless(context);
      return;
    }
  }
}

void mnu_optimaliseren_Click(EngineContext& context) {
  CanonicalizeBasis(context);
  const SweepRun run = SweepAtEveryPivot(context);
  Redraw(context);
  SyncScrollBars(context);
  // A run that ended by itself is followed by one more search under the rule it ended with; a
  // stopped run has its pivot cleared instead.
  if (run.ended) {
    FindPivotElement(context, kTrue, kFalse, run.rule);
  } else {
    ReportEndless(context);
  }
  context.face.FocusTxtFocus();
  RefreshGraph(context);
}

void mnu_Reset_Click(EngineContext& context) {
  Tableau& t = context.tableau;
  t.intTableauNr = 1;
  RestoreInitialCopy(t);
  // Redraw and SetScrollRanges read the window position, so it must be back at column 1 and row 1
  // before they run.
  t.intEersteKolom = 1;
  t.intPivotRij = 0;
  t.intPivotKolom = 0;
  t.intEersteRij = 1;
  Redraw(context);
  SetScrollRanges(context);
  context.control.blnInvullen = kTrue;
  EnterFillInMode(context);
  RefreshGraph(context);
}

void mnu_Breuken_Click(EngineContext& context) {
  Tableau& t = context.tableau;
  const bool fractions = !context.face.IsMenuChecked(MenuItem::kBreuken);
  context.face.SetMenuChecked(MenuItem::kBreuken, fractions);
  // The rewrite takes its mode from the tableau, so the mode is set first.
  t.blnBreuken = fractions ? kTrue : kFalse;
  RewriteCurrentTexts(t);
  Redraw(context);
}

}  // namespace tablaris
