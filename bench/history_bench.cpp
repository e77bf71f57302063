// Undo of one step on a tableau of the full size, 10 rows and 30 columns, with the redraw of
// the grid (RefreshTableau of every control, the bars, the focus): it must stay within a tenth
// of a frame (1.7 ms). The same with the control painted afterwards, for comparison with the
// paint of a scroll step. Redo of the same step, untimed, sets up each round.

#include <benchmark/benchmark.h>

#include "bench/shown_control.h"
#include "engine/commands/row_operations.h"
#include "engine/commands/undo_steps.h"
#include "engine/history/history.h"
#include "engine/history/step_texts.h"

namespace tablaris {
namespace {

// 10 decision variables and 10 >= rows, every coefficient its own value.
struct FullTableau : ShownControl {
  FullTableau() : ShownControl(10, 0, 10) {
    Tableau& t = control->Model();
    for (int i = 1; i <= t.NrVglen(); ++i) {
      for (int j = 1; j <= t.NrBeslisVar; ++j) {
        t.dblTableau[i][j] = i + j / 7.0;
        RebuildText(t.blnBreuken, t.dblTableau[i][j], t.strTableau[i][j]);
      }
      t.dblRL[i] = 10 * i;
      RebuildText(t.blnBreuken, t.dblRL[i], t.strRL[i]);
    }
    SharedHistory().Restart();
  }

  // A sweep as the learner's command takes it: column 3 with row 5.
  void Sweep() {
    EngineContext& context = control->Context();
    StepRecorder step(context);
    Tableau& t = context.tableau;
    t.intPivotKolom = 3;
    t.intPivotRij = 5;
    t.blnUitvoeren = kTrue;
    SweepColumn(context, kTrue);
    step.AddPivot(5, 3);
    step.Commit(StepKind::kSweep, SweepStepText(3, 5));
  }
};

enum class Paint { kNo, kYes };

// The sweep changes every row; the learner then scrolls to the far corner, so each undo
// rewrites every cell and label of the grid and moves both bars.
void UndoOneStep(benchmark::State& state, Paint paint) {
  FullTableau f;
  f.Sweep();
  f.control->Model().intEersteKolom = 26;
  f.control->Model().intEersteRij = 4;
  History& history = SharedHistory();
  EngineContext& context = f.control->Context();
  for (auto _ : state) {
    Undo(history, context);
    if (paint == Paint::kYes) f.control->repaint();
    state.PauseTiming();
    Redo(history, context);
    state.ResumeTiming();
  }
  // What a step keeps, beside the heap of texts longer than a cell holds in place.
  state.counters["step_bytes"] = sizeof(DoneStep);
}

void BM_UndoOneStep(benchmark::State& state) {
  UndoOneStep(state, Paint::kNo);
}
BENCHMARK(BM_UndoOneStep)->Unit(benchmark::kMicrosecond);

void BM_UndoOneStepPainted(benchmark::State& state) {
  UndoOneStep(state, Paint::kYes);
}
BENCHMARK(BM_UndoOneStepPainted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tablaris
