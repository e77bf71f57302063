// The handout of the largest Big-M problem (10 decision variables, ten >= rows, 30 columns): the
// worked solution alone, then solution and file in each form. A teacher who asks for it should
// have it within half a second.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "engine/commands/worked_solution.h"
#include "host/handout/handout.h"
#include "support/largest_big_m.h"

namespace tablaris {
namespace {

void BM_WorkedSolution(benchmark::State& state) {
  const Tableau start = LargestBigMProblem();
  for (auto _ : state) {
    const Trail trail = WorkedSolution(start);
    benchmark::DoNotOptimize(trail.size());
  }
  state.counters["tableaux"] = static_cast<double>(WorkedSolution(start).size());
}
BENCHMARK(BM_WorkedSolution)->Unit(benchmark::kMillisecond);

void BM_Handout(benchmark::State& state, const char* name) {
  const Tableau start = LargestBigMProblem();
  QTemporaryDir dir;
  const std::string path = dir.filePath(name).toStdString();
  for (auto _ : state) {
    if (WriteHandout(WorkedSolution(start), path)) std::abort();
  }
}
BENCHMARK_CAPTURE(BM_Handout, html, "uitwerking.html")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Handout, pdf, "uitwerking.pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Handout, tex, "uitwerking.tex")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tablaris
