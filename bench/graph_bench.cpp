// The graph of a two-variable problem with 10 constraint rows: one full drawing by the click
// handler of "&Grafisch" (the plot with its 400 000 row tests, the marker, the level line), the
// row tests alone, and one step of a cross drag (values, level line and the repaint it causes). The
// drawing should take at most half a frame (8 ms), a drag step at most a tenth of one.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>

#include "bench/shown_control.h"
#include "engine/commands/menu_marks.h"
#include "engine/model/problem_setup.h"
#include "graph/graph_frame.h"
#include "graph/plot/plot_region.h"
#include "graph/plot_picture.h"

namespace tablaris {
namespace {

// Ten <= rows a·x1 + b·x2 <= c around the feasible region, none redundant at its corner.
struct TenRows : ShownControl {
  TenRows() : ShownControl(2, 10) {
    Tableau& t = control->Model();
    ControlState& c = control->Context().control;
    ApplyParameterText(t, c, ParameterText::kDLfunctie, " -3, -2");
    std::string rows;
    std::string rl;
    for (int k = 1; k <= 10; ++k) {
      rows += " " + std::to_string(k) + ", " + std::to_string(11 - k) + ",";
      rl += " " + std::to_string(40 + 3 * k) + ",";
    }
    ApplyParameterText(t, c, ParameterText::kKleinerGelijkVglen, rows);
    ApplyParameterText(t, c, ParameterText::kRL, rl);
    control->mnu_Grafiek_Click();
    QApplication::processEvents();
  }
  GraphFrame& graph() { return control->Graph(); }
};

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Hidden and shown again: the second click draws everything anew, as every operation does.
void BM_DrawGraph(benchmark::State& state) {
  TenRows f;
  for (auto _ : state) {
    SetMenuChecked(f.control->Context(), MenuItem::kGrafiek, false);
    f.control->mnu_Grafiek_Click();
  }
}
BENCHMARK(BM_DrawGraph)->Unit(benchmark::kMillisecond);

// Of that drawing, the 201 x 201 samples tested against every row.
void BM_FeasibleSamples(benchmark::State& state) {
  TenRows f;
  const Tableau& t = f.control->Model();
  for (auto _ : state) {
    benchmark::DoNotOptimize(FeasibleSamples(t, f.graph().Axes().dblMaxX1));
  }
}
BENCHMARK(BM_FeasibleSamples)->Unit(benchmark::kMillisecond);

// One move of the pointer with the cross pressed, back and forth, and the picture repainted.
void BM_CrossDragStep(benchmark::State& state) {
  TenRows f;
  QWidget& cross = f.graph().Cross();
  SendMouse(cross, QEvent::MouseButtonPress, {7, 7}, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    const int by = (step++ % 2 == 0) ? 3 : -3;
    SendMouse(cross, QEvent::MouseMove, {7 + by, 7 - by}, Qt::LeftButton);
    f.graph().Picture().repaint();
  }
  SendMouse(cross, QEvent::MouseButtonRelease, {7, 7}, Qt::NoButton);
}
BENCHMARK(BM_CrossDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tablaris
