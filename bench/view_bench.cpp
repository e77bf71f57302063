// The grid's redraw on a tableau of the full size, 10 rows and 30 columns: one call, and a
// thumb drag of 30 steps with the control painted after each. A step must stay well inside
// a frame (16 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "bench/shown_control.h"
#include "view/tableau_grid.h"

namespace tablaris {
namespace {

constexpr int kScrollSteps = 30;

// 10 decision variables and 10 >= rows: 30 columns.
struct FullTableau : ShownControl {
  FullTableau() : ShownControl(10, 0, 10) {}
};

void BM_RefreshTableau(benchmark::State& state) {
  FullTableau f;
  Tableau& t = f.control->Model();
  for (auto _ : state) {
    // Alternate windows so every call rewrites every cell.
    t.intEersteKolom = t.intEersteKolom == 1 ? 26 : 1;
    t.intEersteRij = t.intEersteRij == 1 ? 4 : 1;
    f.control->RefreshTableau(t.intEersteKolom, t.intEersteRij);
  }
}
BENCHMARK(BM_RefreshTableau)->Unit(benchmark::kMicrosecond);

// One iteration: 30 steps of the horizontal bar's thumb, each redrawn and painted.
void BM_ScrollThirtySteps(benchmark::State& state) {
  FullTableau f;
  QScrollBar& bar = f.control->Grid().HScroll();
  for (auto _ : state) {
    bar.setSliderDown(true);
    for (int step = 0; step < kScrollSteps; ++step) {
      bar.setSliderPosition(1 + step % bar.maximum());
      f.control->repaint();
    }
    bar.setSliderDown(false);
  }
  // Shown as steps per second; a step takes its inverse.
  state.SetItemsProcessed(state.iterations() * kScrollSteps);
}
BENCHMARK(BM_ScrollThirtySteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tablaris
