/*
 * Tests a square grid of points against the initial constraint rows and keeps one flag for each
 * point. The constructor does all the work, after copying the rows so that each is classified once
 * rather than for each of the 40401 samples; At then only reads a flag.
 */
#include "graph/plot/plot_region.h"

namespace tablaris {
namespace {

// 3000 / 15 gives 200 steps, plus the sample at 0: the last sample must lie on the far border.
static_assert(kSamplesPerSide == static_cast<int>(kPlotSide) / kSampleStep + 1);

struct Row {
  RowKind kind;
  double a1, a2, b;
};

std::vector<Row> InitialRows(const Tableau& t) {
  std::vector<Row> rows;
  for (int k = 1; k <= t.UsedRows(); ++k) {
    rows.push_back(
        {t.ClassifyRow(k), t.dblBeginTableau[k][1], t.dblBeginTableau[k][2], t.dblBeginRL[k]});
  }
  return rows;
}

// An = row is compared exactly, so it leaves at most a few isolated points.
bool Holds(const Row& row, double x1, double x2) {
  const double s = x2 * row.a2 + x1 * row.a1;
  switch (row.kind) {
    case RowKind::kLessEqual:
      return !(s > row.b);
    case RowKind::kGreaterEqual:
      return !(s < row.b);
    case RowKind::kEqual:
      return s == row.b;
    case RowKind::kNone:
      break;
  }
  return true;
}

}  // namespace

// Index(0, 201) is one past the last sample, hence the size of the vector. One maximum serves both
// axes; at 40, sample 100 stands for 1500 * 40 / 3000 = 20.
FeasibleSamples::FeasibleSamples(const Tableau& t, double axisMaximum)
    : feasible_(Index(0, kSamplesPerSide)) {
  const std::vector<Row> rows = InitialRows(t);
  for (int j = 0; j < kSamplesPerSide; ++j) {
    const double x2 = j * kSampleStep * axisMaximum / kPlotSide;
    for (int i = 0; i < kSamplesPerSide; ++i) {
      const double x1 = i * kSampleStep * axisMaximum / kPlotSide;
      bool feasible = true;
      for (const Row& row : rows) {
        if (!Holds(row, x1, x2)) {
          feasible = false;
          break;
        }
      }
      feasible_[Index(i, j)] = feasible;
    }
  }
}

}  // namespace tablaris
