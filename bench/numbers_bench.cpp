// Parsing and evaluating cell texts, and the display texts of values in both modes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "numbers/expression_evaluator.h"
#include "numbers/number_text.h"

namespace {

const std::vector<std::string> kCellTexts = {
    " 0", " 3", "-2.5", " 3/4", "1E-3", "2sqrt(3)", "(1+1/2)pi", "-2-1/2", " 100", "sin(pi/6)^2",
};

void BM_ParseCellTexts(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& text : kCellTexts)
      benchmark::DoNotOptimize(tablaris::ParseExpression(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kCellTexts.size()));
}
BENCHMARK(BM_ParseCellTexts);

void BM_ParseAndEvaluateCellTexts(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& text : kCellTexts) {
      double value = 0;
      benchmark::DoNotOptimize(tablaris::EvaluateText(text, value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kCellTexts.size()));
}
BENCHMARK(BM_ParseAndEvaluateCellTexts);

std::vector<double> SpreadOfValues() {
  const double pi = 4 * std::atan(1.0);
  std::vector<double> values = {0,        1,    -3,     0.75,        -1.0 / 3,       2.5,
                                22.0 / 7, pi,   pi / 2, -3 * pi / 4, std::sqrt(2.0), 123456.789,
                                1234567,  5e-7, 1e-8,   1e15};
  for (double x = 1e-6; x < 1e7; x *= 7.3)
    values.push_back(x * 1.0137);
  return values;
}

// The spread many times over, each copy moved by a few units in the last place: every value
// distinct, far more than strSoortGetal remembers, so each call computes its text.
std::vector<double> DistinctValues() {
  std::vector<double> values;
  for (int copy = 0; copy < 400; ++copy) {
    for (double v : SpreadOfValues())
      values.push_back(v == 0 ? copy * 1e-3 : v * (1 + copy * 4e-16));
  }
  return values;
}

void TimeTexts(benchmark::State& state, const std::vector<double>& values) {
  const auto mode = static_cast<tablaris::Bool16>(state.range(0));
  std::string text;
  for (auto _ : state) {
    for (double v : values) {
      double x = v;
      tablaris::strSoortGetal(mode, x, text);
      benchmark::DoNotOptimize(text);
      benchmark::DoNotOptimize(x);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

// Argument 0: decimal mode, -1: fraction mode. Every text computed afresh.
void BM_strSoortGetal(benchmark::State& state) {
  tablaris::ForgetShownTexts();
  TimeTexts(state, DistinctValues());
}
BENCHMARK(BM_strSoortGetal)->Arg(tablaris::kFalse)->Arg(tablaris::kTrue);

// The same few values again and again: every text remembered.
void BM_strSoortGetalRemembered(benchmark::State& state) {
  TimeTexts(state, SpreadOfValues());
}
BENCHMARK(BM_strSoortGetalRemembered)->Arg(tablaris::kFalse)->Arg(tablaris::kTrue);

}  // namespace

BENCHMARK_MAIN();
