#include "graph/plot/plot_marker.h"

#include <cmath>

#include "graph/plot/plot_lines.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

// The point under a moved cross is read 112 units in from its corner, half a unit short of its
// centre; below half a rounding step, so a centre on an axis still reads 0.
constexpr double kCrossReadingInset = 112;

// The objective coefficients f1, f2 of the initial tableau.
struct Objective {
  double f1, f2;
};

Objective ObjectiveOf(const Tableau& t) {
  return {t.dblBeginRij_F[1], t.dblBeginRij_F[2]};
}

double FAt(const Objective& objective, TrialPoint p) {
  return -(p.x1 * objective.f1) - p.x2 * objective.f2;
}

// The level line f1·x1 + f2·x2 = −F through the point.
std::optional<Segment> LevelLineThrough(const Objective& objective, double f,
                                        const PlotAxes& axes) {
  return LevelLine({objective.f1, objective.f2, -f, axes.dblMaxX1, axes.dblMaxX2});
}

}  // namespace

TrialPoint BasicSolutionOf(const Tableau& t) {
  TrialPoint point;
  for (int i = 1; i <= t.UsedRows(); ++i) {
    const ColumnClass basic = t.ClassifyColumn(t.intBasis[i]);
    if (basic.kind != ColumnKind::kDecision) continue;
    if (basic.number == 1) point.x1 = t.dblRL[i];
    if (basic.number == 2) point.x2 = t.dblRL[i];
  }
  return point;
}

CrossPlace CrossCentredOn(TrialPoint point, const PlotAxes& axes) {
  return {PlotCoordinate(point.x1, axes.dblMaxX1) - kCrossHalf,
          PlotCoordinate(point.x2, axes.dblMaxX2) + kCrossHalf};
}

double RoundedToAxis(double value, double axisMaximum) {
  const double decimals = 2 - std::floor(std::log(axisMaximum) / std::log(10.0) + 0.2);
  const double scale = std::pow(10.0, decimals);
  return std::floor(value * scale + 0.5) / scale;
}

TrialPoint PointUnderCross(CrossPlace cross, const PlotAxes& axes) {
  const double x1 = (cross.left + kCrossReadingInset) / kPlotSide * axes.dblMaxX1;
  const double x2 = (cross.top - kCrossReadingInset) / kPlotSide * axes.dblMaxX2;
  return {RoundedToAxis(x1, axes.dblMaxX1), RoundedToAxis(x2, axes.dblMaxX2)};
}

std::optional<Marker> MarkerOfBasicSolution(const Tableau& t, const PlotAxes& axes) {
  // The axes are set by the first drawing; a hidden graph that was never drawn has none.
  if (!(axes.dblMaxX1 > 0 && axes.dblMaxX2 > 0)) return std::nullopt;
  const TrialPoint point = BasicSolutionOf(t);
  const Objective objective = ObjectiveOf(t);
  const double f = FAt(objective, point);
  return Marker{CrossCentredOn(point, axes), NumberTextOf(t.blnBreuken, f),
                NumberTextOf(t.blnBreuken, point.x1), NumberTextOf(t.blnBreuken, point.x2),
                LevelLineThrough(objective, f, axes)};
}

Marker MarkerOfCross(CrossPlace cross, const Tableau& t, const PlotAxes& axes) {
  const TrialPoint point = PointUnderCross(cross, axes);
  const Objective objective = ObjectiveOf(t);
  const double f = FAt(objective, point);
  return Marker{cross, FormatDecimal(f), FormatDecimal(point.x1), FormatDecimal(point.x2),
                LevelLineThrough(objective, f, axes)};
}

}  // namespace tablaris
