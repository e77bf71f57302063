/*
 * Turns equations in model values into segments in plot coordinates. Both kinds of line first
 * split off zero coefficients, so that ClippedToSquare can divide by either one; it meets the line
 * with the four sides of the square and joins the first two hits. Constraint and level lines
 * differ in which range ends count and in what happens to an axis-parallel line at 0.
 */
#include "graph/plot/plot_lines.h"

namespace tablaris {
namespace {

// Which ends of a candidate's range count. A constraint line's bounds leave each corner of the
// square to exactly one candidate; the level line's are all closed.
enum class Bounds { kConstraint, kClosed };

struct Range {
  bool lowClosed, highClosed;
  bool Holds(double v, double high) const {
    return (lowClosed ? v >= 0 : v > 0) && (highClosed ? v <= high : v < high);
  }
};

// The ranges of the four candidates (0, t), (s, 0), (X, t), (s, Y) in this order.
struct CandidateRanges {
  Range left, bottom, right, top;
};

CandidateRanges RangesOf(Bounds bounds) {
  if (bounds == Bounds::kClosed) return {{true, true}, {true, true}, {true, true}, {true, true}};
  // Origin goes to bottom, (0, Y) to left, (X, 0) to right and (X, Y) to top. A diagonal through
  // two corners thus yields two different points instead of one corner twice.
  return {{false, true}, {true, false}, {true, false}, {false, true}};
}

PlotPoint ToPlot(const LineOnAxes& line, double x1, double x2) {
  return {PlotCoordinate(x1, line.maxX1), PlotCoordinate(x2, line.maxX2)};
}

// The first two candidates that qualify, first point to second.
std::optional<Segment> ClippedToSquare(const LineOnAxes& line, Bounds bounds) {
  const double X = line.maxX1;
  const double Y = line.maxX2;
  const CandidateRanges ranges = RangesOf(bounds);
  std::vector<PlotPoint> found;
  const auto consider = [&](bool qualifies, double x1, double x2) {
    // With closed bounds a corner qualifies from both its sides: x1 + x2 = 10 on axes to 10 passes
    // all four tests, and the first two already give the full diagonal.
    if (qualifies && found.size() < 2) found.push_back(ToPlot(line, x1, x2));
  };
  // Both coefficients are nonzero here. For 2·x1 + 4·x2 = 8 on axes to 10, left gives 2 and bottom
  // 4, while right (-3) and top (-16) fall outside, so the segment runs from (0, 600) to (1200,
  // 0).
  const double tLeft = line.b / line.a2;
  consider(ranges.left.Holds(tLeft, Y), 0, tLeft);
  const double sBottom = line.b / line.a1;
  consider(ranges.bottom.Holds(sBottom, X), sBottom, 0);
  const double tRight = (line.b - line.a1 * X) / line.a2;
  consider(ranges.right.Holds(tRight, Y), X, tRight);
  const double sTop = (line.b - line.a2 * Y) / line.a1;
  consider(ranges.top.Holds(sTop, X), sTop, Y);
  // A constraint line that only touches a corner, such as x1 + x2 = 0, has one candidate and is
  // dropped.
  if (found.size() < 2) return std::nullopt;
  return Segment{found[0], found[1]};
}

Segment Horizontal(const LineOnAxes& line, double h) {
  const double y = PlotCoordinate(h, line.maxX2);
  return {{0, y}, {kPlotSide, y}};
}

Segment Vertical(const LineOnAxes& line, double v) {
  const double x = PlotCoordinate(v, line.maxX1);
  return {{x, kPlotSide}, {x, 0}};
}

}  // namespace

std::optional<Segment> ConstraintLine(const LineOnAxes& line) {
  if (line.a1 == 0 && line.a2 == 0) return std::nullopt;
  if (line.a1 == 0) return Horizontal(line, line.b / line.a2);
  if (line.a2 == 0) return Vertical(line, line.b / line.a1);
  return ClippedToSquare(line, Bounds::kConstraint);
}

std::vector<Segment> ConstraintLines(const Tableau& t, double maxX1, double maxX2) {
  std::vector<Segment> lines;
  // Rows and columns of the tableau count from 1 here.
  for (int i = 1; i <= t.UsedRows(); ++i) {
    const LineOnAxes line{t.dblBeginTableau[i][1], t.dblBeginTableau[i][2], t.dblBeginRL[i], maxX1,
                          maxX2};
    if (const auto segment = ConstraintLine(line)) lines.push_back(*segment);
  }
  return lines;
}

std::optional<Segment> LevelLine(const LineOnAxes& line) {
  if (line.a1 == 0 && line.a2 == 0) return std::nullopt;
  if (line.a1 == 0) {
    const double h = line.b / line.a2;
    // At 0 the line would coincide with the x1 axis. Minus zero compares equal to 0, so it is
    // hidden too.
    if (h == 0) return std::nullopt;
    return Horizontal(line, h);
  }
  if (line.a2 == 0) {
    const double v = line.b / line.a1;
    if (v == 0) return std::nullopt;
    return Vertical(line, v);
  }
  return ClippedToSquare(line, Bounds::kClosed);
}

}  // namespace tablaris
