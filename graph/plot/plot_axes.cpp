#include "graph/plot/plot_axes.h"

#include <cmath>

#include "numbers/number_text.h"

namespace tablaris {
namespace {

// The axis when no row has a positive intercept.
constexpr double kNoIntercept = 99;

}  // namespace

double LargestIntercept(const Tableau& t) {
  double m = 0;
  for (int i = 1; i <= t.UsedRows(); ++i) {
    for (int column : {1, 2}) {
      const double a = t.dblBeginTableau[i][column];
      if (a == 0) continue;
      const double r = t.dblBeginRL[i] / a;
      if (r > m) m = r;
    }
  }
  return m == 0 ? kNoIntercept : m;
}

// With natural logarithms, as designed: 1000 gives a quotient just below 3, so 1100.
double AxisMaximumAbove(double m) {
  const double e = std::floor(std::log(m) / std::log(10.0));
  const double power = std::pow(10.0, e);
  return std::floor(m / power + 1) * power;
}

PlotAxes AxesOf(const Tableau& t) {
  PlotAxes axes;
  axes.dblMaxX1 = AxisMaximumAbove(LargestIntercept(t));
  axes.dblMaxX2 = axes.dblMaxX1;
  double shown = axes.dblMaxX1;
  strSoortGetal(kFalse, shown, axes.strMaxX1);
  axes.strMaxX2 = axes.strMaxX1;
  return axes;
}

}  // namespace tablaris
