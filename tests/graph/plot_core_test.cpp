// The graph's numbers without a widget: the axis rule, the feasible samples, the clipped
// constraint and level lines, the marker of the basic solution and of a dragged cross.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/commands/commands.h"
#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_drag.h"
#include "graph/plot/plot_lines.h"
#include "graph/plot/plot_marker.h"
#include "graph/plot/plot_region.h"
#include "tests/engine/problems.h"

namespace tablaris {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace, so this function has to stay in tablaris itself.
void PrintTo(const Segment& s, std::ostream* out) {
  *out << "(" << s.from.x << ", " << s.from.y << ") - (" << s.to.x << ", " << s.to.y << ")";
}

namespace {

// An absolute tolerance in plot units. Coordinates here run to a few thousand, where neighbouring
// doubles are about 5e-13 apart, so 1e-9 forgives a few roundings but no real shift.
constexpr double kNear = 1e-9;

// Two empty optionals agree. When one is empty and the other is not, the ASSERT leaves this helper
// before anything is dereferenced, but the calling test runs on. The ends are compared in order,
// so a segment with from and to swapped fails.
void ExpectSegment(const std::optional<Segment>& actual, const std::optional<Segment>& expected) {
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_NEAR(actual->from.x, expected->from.x, kNear);
  EXPECT_NEAR(actual->from.y, expected->from.y, kNear);
  EXPECT_NEAR(actual->to.x, expected->to.x, kNear);
  EXPECT_NEAR(actual->to.y, expected->to.y, kNear);
}

// A problem of two decision variables as a page sets it up.
struct Problem {
  explicit Problem(const ProblemTexts& texts) { SetUpProblem(f, texts); }
  EngineFixture f;
  // A reference to the fixture's own tableau: what a test or a command changes there is what the
  // next call sees.
  Tableau& t() { return f.tableau; }
};

// The block holds two coefficients per row, row after row, and rl one right-hand side per row. The
// objective is written with its signs turned: the default " -3, -2" stands for F = 3x1 + 2x2.
ProblemTexts LessEqualRows(int rows, const char* block, const char* rl,
                           const char* objective = " -3, -2") {
  return MakeProblem(2, rows, 0, 0, objective, block, "", "", rl);
}

TEST(AxisMaximum, TheNextStepOfTheLeadingDigitAboveTheLargestIntercept) {
  // The result lies strictly above m, so 40 goes to 50 and does not stay. The step is not simply
  // the power of ten of m: 1000 goes to 1100, a step of 100, and not to 2000.
  const struct {
    double m;
    double maximum;
  } cases[] = {{6, 7}, {37, 40}, {40, 50}, {99, 100}, {1000, 1100}, {2.5, 3}, {0.25, 0.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    // Fractions such as 0.3 have no exact double (3 * 0.1 already differs from 0.3), hence a
    // tolerance and not equality.
    EXPECT_NEAR(AxisMaximumAbove(c.m), c.maximum, 1e-12);
  }
}

// The rows x1 + x2 <= 4 and x1 + 3x2 <= 6 cut the axes at 4, 4, 6 and 2. The largest, 6, gives 7
// for both axes, and the text keeps a leading space.
TEST(AxisMaximum, TheWorkedExampleIsDrawnToSevenWithItsText) {
  Problem p(WorkedExample());
  EXPECT_DOUBLE_EQ(LargestIntercept(p.t()), 6);
  const PlotAxes axes = AxesOf(p.t());
  EXPECT_DOUBLE_EQ(axes.dblMaxX1, 7);
  EXPECT_DOUBLE_EQ(axes.dblMaxX2, 7);
  EXPECT_EQ(axes.strMaxX1, " 7");
  EXPECT_EQ(axes.strMaxX2, " 7");
}

TEST(AxisMaximum, RowsWhoseInterceptsAreAllNegativeOrZeroGiveOneHundred) {
  // x1 + x2 <= -1 and -x1 + 2x2 <= 0.
  Problem p(LessEqualRows(2, " 1, 1, -1, 2", " -1, 0"));
  // The intercepts are -1, -1, 0 and 0, none of them positive. The answer is then 99, which the
  // ordinary step turns into an axis of 100.
  EXPECT_DOUBLE_EQ(LargestIntercept(p.t()), 99);
  EXPECT_EQ(AxesOf(p.t()).strMaxX1, " 100");
}

// Plot coordinates on axes of 7: a value v lies at v / 7 × 3000.
double At7(double v) {
  return v / 7 * 3000;
}

TEST(ConstraintLines, EachRowIsClippedToThePlotSquareOrRunsAcrossIt) {
  // In the expected segments, from is the end with the smaller x, and for a vertical line the
  // upper end. Example: x1 - x2 = 2 meets the x1 axis at 2 and the right border x1 = 7 at x2 = 5,
  // so it runs from (2, 0) to (7, 5).
  const struct {
    const char* name;
    // The five numbers are the two coefficients, the right-hand side and the maxima of the two
    // axes.
    LineOnAxes line;
    std::optional<Segment> expected;
  } cases[] = {
      {"x1 + x2 <= 4", {1, 1, 4, 7, 7}, Segment{{0, At7(4)}, {At7(4), 0}}},
      {"x1 + 3x2 <= 6", {1, 3, 6, 7, 7}, Segment{{0, At7(2)}, {At7(6), 0}}},
      {"x2 <= 3, horizontal", {0, 1, 3, 7, 7}, Segment{{0, At7(3)}, {3000, At7(3)}}},
      {"x2 <= 9 lies above the plot and is still drawn",
       {0, 1, 9, 7, 7},
       Segment{{0, At7(9)}, {3000, At7(9)}}},
      {"2x1 <= 5, vertical", {2, 0, 5, 7, 7}, Segment{{At7(2.5), 3000}, {At7(2.5), 0}}},
      {"x1 + x2 <= -1 misses the quadrant", {1, 1, -1, 7, 7}, std::nullopt},
      {"0 <= 5 is no line", {0, 0, 5, 7, 7}, std::nullopt},
      // Through the corners (0, 7) and (7, 0): the left and the right candidate take them.
      {"x1 + x2 <= 7, corner to corner", {1, 1, 7, 7, 7}, Segment{{0, 3000}, {3000, 0}}},
      {"x1 - x2 <= 2 leaves by the right border",
       {1, -1, 2, 7, 7},
       Segment{{At7(2), 0}, {3000, At7(5)}}},
      {"-x1 + x2 <= 2 leaves by the top", {-1, 1, 2, 7, 7}, Segment{{0, At7(2)}, {At7(5), 3000}}},
      {"x1 + x2 <= 20 lies beyond the plot", {1, 1, 20, 7, 7}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSegment(ConstraintLine(c.line), c.expected);
  }
}

TEST(ConstraintLines, RowsThatMissThePlotAreLeftOut) {
  Problem p(LessEqualRows(3, " 1, 1, 1, 1, 0, 1", " 4, -1, 3"));
  const auto lines = ConstraintLines(p.t(), 7, 7);
  // The second row yields nothing and leaves no gap, so an index in lines is not a row number: the
  // third row is found at lines[1]. The size is asserted first because the next lines index the
  // vector.
  ASSERT_EQ(lines.size(), 2u);
  ExpectSegment(lines[0], Segment{{0, At7(4)}, {At7(4), 0}});
  ExpectSegment(lines[1], Segment{{0, At7(3)}, {3000, At7(3)}});
}

TEST(LevelLine, ThroughTheObjectivesPointWithEveryBoundClosed) {
  const struct {
    const char* name;
    // The coefficients and the value carry the turned signs of the objective row: {-3, -2, -12} is
    // 3x1 + 2x2 = 12, which cuts the axes at x2 = 6 and x1 = 4. A sloping line through the origin
    // gives a segment of length zero, whereas a horizontal or vertical one at 0 gives none.
    LineOnAxes line;
    std::optional<Segment> expected;
  } cases[] = {
      {"through the origin it shrinks to the origin", {-3, -2, 0, 7, 7}, Segment{{0, 0}, {0, 0}}},
      {"F = 12 of the worked example", {-3, -2, -12, 7, 7}, Segment{{0, At7(6)}, {At7(4), 0}}},
      {"f1 = 0: horizontal", {0, -2, -4, 7, 7}, Segment{{0, At7(2)}, {3000, At7(2)}}},
      {"f1 = 0 at height 0 is hidden", {0, -2, 0, 7, 7}, std::nullopt},
      {"f2 = 0: vertical", {-3, 0, -6, 7, 7}, Segment{{At7(2), 3000}, {At7(2), 0}}},
      {"f2 = 0 at 0 is hidden", {-3, 0, 0, 7, 7}, std::nullopt},
      {"no objective is hidden", {0, 0, 5, 7, 7}, std::nullopt},
      {"beyond the plot is hidden", {-1, -1, -20, 7, 7}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSegment(LevelLine(c.line), c.expected);
  }
}

int CountFeasible(const FeasibleSamples& samples) {
  int count = 0;
  for (int j = 0; j < kSamplesPerSide; ++j) {
    for (int i = 0; i < kSamplesPerSide; ++i)
      count += samples.At(i, j) ? 1 : 0;
  }
  return count;
}

TEST(FeasibleRegion, TheWorkedExamplesSamplesLieUnderBothLines) {
  Problem p(WorkedExample());
  const FeasibleSamples samples(p.t(), 7);
  // Sample k lies at k × 0.035 on axes of 7.
  const struct {
    // i counts along x1 and j along x2. Sample 114 lies at 3.99, within x1 + x2 <= 4, and 115 at
    // 4.025, outside. On the x2 axis the other row decides: 3 × 1.995 = 5.985 passes at j = 57,
    // and 3 × 2.03 = 6.09 fails at j = 58.
    int i, j;
    bool feasible;
  } cases[] = {
      {0, 0, true},  {20, 20, true}, {100, 0, true}, {114, 0, true},  {115, 0, false},
      {0, 57, true}, {0, 58, false}, {86, 28, true}, {86, 30, false}, {200, 200, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sample " << c.i << ", " << c.j);
    EXPECT_EQ(samples.At(c.i, c.j), c.feasible);
  }
}

TEST(FeasibleRegion, ARowTheQuadrantCannotMeetLeavesNoSample) {
  Problem p(LessEqualRows(1, " 1, 1", " -1"));
  // The samples start at 0, so the smallest x1 + x2 is 0, already above -1.
  EXPECT_EQ(CountFeasible(FeasibleSamples(p.t(), 100)), 0);
}

TEST(FeasibleRegion, AGreaterEqualRowKeepsTheSamplesAboveIt) {
  // The counts after the 2 variables are those of the <=, >= and = rows, and the three blocks
  // follow the objective in the same order. Here the one row is x1 + x2 >= 4: the origin gives 0
  // and the far corner 14.
  Problem p(MakeProblem(2, 0, 1, 0, " -3, -2", "", " 1, 1", "", " 4"));
  const FeasibleSamples samples(p.t(), 7);
  EXPECT_FALSE(samples.At(0, 0));
  EXPECT_TRUE(samples.At(200, 200));
}

TEST(FeasibleRegion, AnEqualRowIsTestedExactlyAndLeavesOnlyIsolatedPoints) {
  // x1 + 3x2 = 6 on axes of 7: most samples on the line miss it by rounding.
  Problem equal(MakeProblem(2, 0, 0, 1, " -3, -2", "", "", " 1, 3", " 6"));
  Problem lessEqual(LessEqualRows(1, " 1, 3", " 6"));
  const int onTheLine = CountFeasible(FeasibleSamples(equal.t(), 7));
  EXPECT_LT(onTheLine, 20);
  // The same coefficients as a <= row serve as the control. Their triangle has area 6 × 2 / 2 = 6
  // out of 49, roughly an eighth of the samples, so the low count above comes from the equality.
  EXPECT_GT(CountFeasible(FeasibleSamples(lessEqual.t(), 7)), 1000);
}

// ---- The marker ----

TEST(Marker, AtTheBasicSolutionBeforeAndAfterOptimising) {
  Problem p(WorkedExample());
  const PlotAxes axes = AxesOf(p.t());
  auto marker = MarkerOfBasicSolution(p.t(), axes);
  ASSERT_TRUE(marker);
  // The place is the cross's upper left corner, 112.5 units from its centre, and top is measured
  // upwards. A centre at (0, 0) therefore has left -112.5 and top +112.5.
  EXPECT_DOUBLE_EQ(marker->cross.left, -112.5);
  EXPECT_DOUBLE_EQ(marker->cross.top, 112.5);
  EXPECT_EQ(marker->f, " 0");
  EXPECT_EQ(marker->x1, " 0");
  EXPECT_EQ(marker->x2, " 0");

  // The command changes the tableau of p in place, while axes keeps the values taken before it.
  // The second marker is thus placed on the same scale of 7.
  mnu_optimaliseren_Click(p.f.context);
  marker = MarkerOfBasicSolution(p.t(), axes);
  ASSERT_TRUE(marker);
  EXPECT_NEAR(marker->cross.left, At7(4) - 112.5, kNear);
  EXPECT_DOUBLE_EQ(marker->cross.top, 112.5);
  EXPECT_EQ(marker->f, " 12");
  EXPECT_EQ(marker->x1, " 4");
  EXPECT_EQ(marker->x2, " 0");
  ExpectSegment(marker->level, Segment{{0, At7(6)}, {At7(4), 0}});
}

// max x1 + x2 with 2x1 + 4x2 <= 9 and 4x1 + 2x2 <= 9: the optimum (1.5, 1.5), F = 3.
TEST(Marker, InFractionModeTheValuesAreFractions) {
  Problem p(LessEqualRows(2, " 2, 4, 4, 2", " 9, 9", " -1, -1"));
  mnu_optimaliseren_Click(p.f.context);
  const PlotAxes axes = AxesOf(p.t());
  // The flag is set after the optimising, so the solution stays the same and what differs is the
  // way its values are written: 3/2 becomes 1+1/2, and 1.5 once the flag is off again.
  p.t().blnBreuken = kTrue;
  const auto fractions = MarkerOfBasicSolution(p.t(), axes);
  ASSERT_TRUE(fractions);
  EXPECT_EQ(fractions->x1, " 1+1/2");
  EXPECT_EQ(fractions->x2, " 1+1/2");
  EXPECT_EQ(fractions->f, " 3");
  p.t().blnBreuken = kFalse;
  EXPECT_EQ(MarkerOfBasicSolution(p.t(), axes)->x1, " 1.5");
}

TEST(Marker, NoneBeforeTheAxesHaveBeenDrawn) {
  Problem p(WorkedExample());
  // Default-made axes stand for a plot not yet drawn. The answer is then an empty optional, so a
  // caller has to test it before use.
  EXPECT_FALSE(MarkerOfBasicSolution(p.t(), PlotAxes{}));
}

TEST(DraggedValues, EachIsRoundedToTheDecimalsOfItsAxis) {
  // The axis sets the decimals, not the value: an axis of 7 keeps one, 6 keeps two, 0.5 keeps
  // three, 100 rounds to whole numbers and 1100 to tens.
  const struct {
    double value, axis, rounded;
  } cases[] = {
      {2.34, 7, 2.3},  {2.36, 7, 2.4},     {2.346, 6, 2.35},   {45.5, 100, 46},
      {44.4, 100, 44}, {1234, 1100, 1230}, {1235, 1100, 1240}, {0.0176, 0.5, 0.018},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " on an axis of " << c.axis);
    EXPECT_NEAR(RoundedToAxis(c.value, c.axis), c.rounded, 1e-9);
  }
}

TEST(DraggedValues, TheCrossShowsItsRoundedPointInDecimalsWithItsLevelLine) {
  Problem p(WorkedExample());
  const PlotAxes axes = AxesOf(p.t());
  // Fraction mode is on, yet the expected texts are decimals such as 1.5: the marker of a dragged
  // cross does not follow the mode.
  p.t().blnBreuken = kTrue;
  const struct {
    const char* name;
    TrialPoint centre;
    const char *f, *x1, *x2;
  } cases[] = {
      // The reading 112 units in is half a unit short of the centre: still 0 at the origin.
      {"at the origin", {0, 0}, " 0", " 0", " 0"},
      {"at (1.5, 0.5)", {1.5, 0.5}, " 5.5", " 1.5", " 0.5"},
      {"at (7, 7)", {7, 7}, " 35", " 7", " 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Marker marker = MarkerOfCross(CrossCentredOn(c.centre, axes), p.t(), axes);
    EXPECT_EQ(marker.f, c.f);
    EXPECT_EQ(marker.x1, c.x1);
    EXPECT_EQ(marker.x2, c.x2);
  }
  // The tolerance of 1e-9 holds only if the level line goes through the rounded point. A line
  // through the raw reading, half a unit off, would miss the expected ends by far more.
  const Marker trial = MarkerOfCross(CrossCentredOn({1.5, 0.5}, axes), p.t(), axes);
  // 3x1 + 2x2 = 5.5 from (0, 2.75) to (1.8333, 0).
  ExpectSegment(trial.level, Segment{{0, At7(2.75)}, {At7(5.5 / 3), 0}});
}

// ---- Drags ----

TEST(Grab, OnlyALeftPressInsideTheBandStartsADrag) {
  const struct {
    const char* name;
    bool left;
    double y;
    bool drags;
  } cases[] = {
      {"inside", true, 90, true},          {"a pixel below the top", true, 15, true},
      {"at the top edge", true, 0, false}, {"at the height", true, 195, false},
      {"below it", true, 210, false},      {"another button", false, 90, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Grab grab;
    // A good press comes first so that the grab holds a valid offset. The second press must then
    // replace it: a refused one has to clear the old offset, or the earlier drag would go on.
    grab.Press(true, 30, 60, kHandleHeight);
    grab.Press(c.left, 30, c.y, kHandleHeight);
    EXPECT_EQ(grab.Drags(kHandleHeight), c.drags);
    if (!c.drags) {
      EXPECT_EQ(grab.lngGrijpY, kNoGrab);
    }
  }
}

TEST(Grab, OffsetsAreRoundedHalvesToEven) {
  Grab grab;
  // The pair tells the rounding rules apart: halves upwards would give 3 and 4, cutting off 2 and
  // 3, halves to even 2 and 4.
  grab.Press(true, 2.5, 3.5, kHandleHeight);
  EXPECT_EQ(grab.lngGrijpX, 2);
  EXPECT_EQ(grab.lngGrijpY, 4);
}

TEST(FrameDrag, TheFrameStaysInTheControlAndCanGoDownToItsHandle) {
  // The frame moves by the pointer's distance from the grabbed point: x from 600 to 900 adds 300
  // to 1530, y from 90 to 240 adds 150 to 420. On the right it stops at 3195, which a move of 1665
  // reaches exactly.
  const FramePlace start{1530, 420};
  Grab grab;
  grab.Press(true, 600, 90, kHandleHeight);
  const struct {
    const char* name;
    double x, y;
    FramePlace expected;
  } cases[] = {
      {"a little right and down", 900, 240, {1830, 570}},
      {"far left", -3000, 90, {0, 420}},
      {"far right", 9000, 90, {3195, 420}},
      {"just fits on the right", 600 + 1665, 90, {3195, 420}},
      {"far up", 600, -3000, {1530, 10}},
      {"far down", 600, 9000, {1530, 4240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FramePlace moved = DraggedFrame(start, grab, c.x, c.y, 9000);
    EXPECT_EQ(moved.left, c.expected.left);
    EXPECT_EQ(moved.top, c.expected.top);
  }
}

TEST(CrossDrag, TheCrossFollowsThePointerWithItsCentreOnThePlot) {
  // The pointer's y grows downwards and the cross's top upwards, so y from 112 to -188 raises top
  // by 300, from 1112.5 to 1412.5. The limits of 0 and 3000 hold for the centre, which lets the
  // cross hang half outside the plot: left runs from -112.5 to 2887.5.
  const CrossPlace start{1000 - 112.5, 1000 + 112.5};  // centre at (1000, 1000)
  Grab grab;
  grab.Press(true, 112, 112, kCrossSize);
  const struct {
    const char* name;
    double x, y;
    double left, top;
  } cases[] = {
      {"right and up", 412, -188, 1187.5, 1412.5},
      {"past the left edge", -2000, 112, -112.5, 1112.5},
      {"past the bottom", 112, 2000, 887.5, 112.5},
      {"past the right edge", 5000, 112, 2887.5, 1112.5},
      {"past the top", 112, -5000, 887.5, 3112.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CrossPlace moved = DraggedCross(start, grab, c.x, c.y);
    EXPECT_DOUBLE_EQ(moved.left, c.left);
    EXPECT_DOUBLE_EQ(moved.top, c.top);
  }
}

TEST(CrossDrag, PastEachEdgeTheValuesAreThoseOfTheBorder) {
  Problem p(WorkedExample());
  const PlotAxes axes = AxesOf(p.t());
  // From (2, 2) a drag past one edge changes one coordinate and keeps the other. Past the right
  // edge the point is (7, 2), with F = 3 × 7 + 2 × 2 = 25. The diagonal drag shows both
  // coordinates being stopped in one move.
  const CrossPlace start = CrossCentredOn({2, 2}, axes);
  Grab grab;
  grab.Press(true, 112, 112, kCrossSize);
  const struct {
    const char* name;
    double x, y;
    const char *x1, *x2, *f;
  } cases[] = {
      {"left", -9000, 112, " 0", " 2", " 4"},
      {"bottom", 112, 9000, " 2", " 0", " 6"},
      {"right", 9000, 112, " 7", " 2", " 25"},
      {"top", 112, -9000, " 2", " 7", " 20"},
      {"down and left to the origin", -9000, 9000, " 0", " 0", " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Marker marker = MarkerOfCross(DraggedCross(start, grab, c.x, c.y), p.t(), axes);
    EXPECT_EQ(marker.x1, c.x1);
    EXPECT_EQ(marker.x2, c.x2);
    EXPECT_EQ(marker.f, c.f);
  }
}

}  // namespace
}  // namespace tablaris
