// What a click of "&Grafisch" or of the graph's buttons does, the drags' buttons, the plot's
// scale, its pixels, the cross-hair and the note's text, without a widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/plot/graph_clicks.h"
#include "graph/plot/graph_texts.h"
#include "graph/plot/plot_coordinates.h"
#include "graph/plot/plot_cross.h"
#include "graph/plot/plot_pixels.h"
#include "graph/plot/plot_scale.h"

namespace tablaris {
namespace {

// Checks the graph's decisions and arithmetic as plain values, without a widget. GraphClickOf
// turns a button, the tableau number and the current visibility into what to clear, show, draw and
// focus, and its result can serve as the visibility for the next click. The other tests cover the
// scale's lines and texts in plot units, the conversion between those units and pixels, and the
// cross-hair's pattern. Plot units and pixels meet at 15 to 1, with y upwards in the plot and
// downwards on the picture.
TEST(GraphClick, TogglesDrawsAndClearsAsTheTableauNumberSays) {
  using B = GraphButton;
  using D = GraphDrawing;
  // Here checked is the visibility before the click and shown the one after it. In these cases
  // Reset and Sluiten move the focus and "&Grafisch" does not.
  const struct {
    const char* name;
    B button;
    int tableauNr;
    bool checked;
    bool clear, shown;
    D drawing;
    bool focus;
  } cases[] = {
      {"shows the first tableau on a white picture", B::kGrafisch, 1, false, true, true,
       D::kProblem, false},
      {"shows a later tableau over the picture", B::kGrafisch, 3, false, false, true, D::kProblem,
       false},
      {"tableau 0 only sets the coordinate system", B::kGrafisch, 0, false, false, true,
       D::kCoordinateSystem, false},
      {"a negative tableau draws nothing", B::kGrafisch, -1, false, false, true, D::kNothing,
       false},
      {"hides a shown graph", B::kGrafisch, 3, true, false, false, D::kNothing, false},
      {"hiding the first tableau still clears", B::kGrafisch, 1, true, true, false, D::kNothing,
       false},
      {"Reset draws a shown graph anew", B::kReset, 3, true, false, true, D::kProblem, true},
      {"Reset of the first tableau clears first", B::kReset, 1, true, true, true, D::kProblem,
       true},
      {"Reset of a hidden graph leaves it hidden", B::kReset, 3, false, false, false, D::kNothing,
       true},
      {"Sluiten hides the graph", B::kSluiten, 3, true, false, false, D::kNothing, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GraphClick click = GraphClickOf(c.button, c.tableauNr, c.checked);
    EXPECT_EQ(click.clearPicture, c.clear);
    EXPECT_EQ(click.shown, c.shown);
    EXPECT_EQ(click.drawing, c.drawing);
    EXPECT_EQ(click.focusTxtFocus, c.focus);
  }
}

TEST(GraphClick, TwiceInARowShowsAndThenHides) {
  const GraphClick first = GraphClickOf(GraphButton::kGrafisch, 2, false);
  // The first click's result is passed in as the current visibility, the way a caller has to carry
  // the state along.
  const GraphClick second = GraphClickOf(GraphButton::kGrafisch, 2, first.shown);
  EXPECT_TRUE(first.shown);
  EXPECT_FALSE(second.shown);
}

TEST(GraphDrag, OnlyTheLeftButtonAloneDrags) {
  EXPECT_TRUE(DragsWithButtons(true, false));
  // With both flags set nothing is dragged, so testing the left button alone would not be enough.
  EXPECT_FALSE(DragsWithButtons(true, true));
  EXPECT_FALSE(DragsWithButtons(false, true));
  EXPECT_FALSE(DragsWithButtons(false, false));
}

// Exact comparison will do, because the expected coordinates are whole numbers that a double holds
// exactly. Direction counts: a segment with its ends swapped is a different one.
bool SameSegment(const Segment& a, const Segment& b) {
  return a.from.x == b.from.x && a.from.y == b.from.y && a.to.x == b.to.x && a.to.y == b.to.y;
}

TEST(PlotScale, TheAxesThenTenStepsOfGridAndTicksEndingOnTheBorders) {
  const std::vector<ScaleLine> lines = ScaleLines();
  // Two axes and ten steps of four lines make 42. This is asserted because the checks below index
  // up to 40.
  ASSERT_EQ(lines.size(), 2u + 10u * 4u);
  EXPECT_TRUE(SameSegment(lines[0].segment, {{0, -90}, {0, 3000}}));
  EXPECT_TRUE(SameSegment(lines[1].segment, {{-90, 0}, {3000, 0}}));
  EXPECT_EQ(lines[0].ink, ScaleInk::kAxis);
  EXPECT_EQ(lines[1].ink, ScaleInk::kAxis);
  // The first step, at 300, in the order grey, tick, grey, tick.
  EXPECT_TRUE(SameSegment(lines[2].segment, {{0, 300}, {3000, 300}}));
  EXPECT_EQ(lines[2].ink, ScaleInk::kGrid);
  // A tick crosses its axis, from 90 units outside the plot to 15 inside it.
  EXPECT_TRUE(SameSegment(lines[3].segment, {{-90, 300}, {15, 300}}));
  EXPECT_EQ(lines[3].ink, ScaleInk::kAxis);
  EXPECT_TRUE(SameSegment(lines[4].segment, {{300, 0}, {300, 3000}}));
  EXPECT_EQ(lines[4].ink, ScaleInk::kGrid);
  EXPECT_TRUE(SameSegment(lines[5].segment, {{300, -90}, {300, 15}}));
  EXPECT_EQ(lines[5].ink, ScaleInk::kAxis);
  // The tenth draws the top and right borders.
  EXPECT_TRUE(SameSegment(lines[38].segment, {{0, 3000}, {3000, 3000}}));
  EXPECT_TRUE(SameSegment(lines[40].segment, {{3000, 0}, {3000, 3000}}));
}

TEST(PlotScale, TheAxisTextsStandAtTheEndsOfTheirAxes) {
  PlotAxes axes;
  // The leading blank must not count in the placing of the text, as the expected positions below
  // show.
  axes.strMaxX1 = " 1100";
  axes.strMaxX2 = " 1100";
  const std::vector<AxisText> texts = AxisTexts(axes);
  ASSERT_EQ(texts.size(), 4u);
  // The x 1 maximum moves 45 units to the left for each of its four characters: 3000 - 45 * 4 =
  // 2820. It loses its leading blank, and the x 2 maximum has a blank behind it instead.
  const struct {
    double x, y;
    const char* text;
  } expected[] = {
      {3090, 120, "x 1"}, {3000 - 45 * 4, -120, "1100"}, {-120, 3270, "x 2"}, {45, 3090, "1100 "}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(texts[i].at.x, expected[i].x);
    EXPECT_EQ(texts[i].at.y, expected[i].y);
    EXPECT_EQ(texts[i].text, expected[i].text);
  }
}

// The blanks push "Let op!" onto a line of its own in the word-wrapping note.
TEST(GraphTexts, TheNotesWarningStandsTwentyThreeBlanksBeforeItsText) {
  // The blanks are built from their number, so that a change in the count is visible here and not
  // hidden in a long literal.
  EXPECT_EQ(std::string(graph_texts::kNote),
            "Let op!" + std::string(23, ' ') +
                "Alleen LP-problemen met twee beslissingsvariabelen zijn grafisch oplosbaar.");
}

// The picture's drawing is 243 pixels a side: 3645 plot units, 15 to a pixel, y upwards.
TEST(PlotPixels, ThePlotSquareFallsOnWholePixelsAndHalfwayGoesRightAndDown) {
  // The origin lies at pixel 20, 220. The far corner is 3000 / 15 = 200 pixels further, so 20 +
  // 200 = 220 across and 220 - 200 = 20 down. A point 7.5 units off is half a pixel and goes on to
  // 21 or 221; a shortfall of 1e-9 still counts as halfway, but 7.4 does not.
  const PlotPixels system = PlotPixels::PlotSystem(243, 243);
  const struct {
    const char* name;
    PlotPoint point;
    PlotPixel pixel;
  } cases[] = {
      {"the system's top left corner", {kPlotLeft, kPlotTop}, {0, 0}},
      {"the origin", {0, 0}, {20, 220}},
      {"the square's far corner", {kPlotSide, kPlotSide}, {220, 20}},
      {"one sample step in", {15, 15}, {21, 219}},
      {"halfway right of the origin", {7.5, 0}, {21, 220}},
      {"halfway below the origin", {0, -7.5}, {20, 221}},
      {"a hair short of halfway", {7.5 - 1e-9, -7.5 + 1e-9}, {21, 221}},
      {"just short of halfway", {7.4, -7.4}, {20, 220}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotPixel pixel = system.PixelOf(c.point);
    EXPECT_EQ(pixel.x, c.pixel.x);
    EXPECT_EQ(pixel.y, c.pixel.y);
  }
  // A pointer's move of one pixel is one sample step either way, y counted down.
  EXPECT_DOUBLE_EQ(system.UnitsAcross(1), 15);
  EXPECT_DOUBLE_EQ(system.UnitsDown(2), 30);
}

TEST(PlotPixels, BeforeThePlotsSystemThePictureCountsInTwips) {
  const PlotPixels twips = PlotPixels::Scaled(15);
  // Without the plot's system y counts downwards from the top left corner: 150 / 15 = 10 and 300 /
  // 15 = 20.
  EXPECT_EQ(twips.PixelOf({150, 300}), (PlotPixel{10, 20}));
  EXPECT_DOUBLE_EQ(twips.UnitsAcross(3), 45);
}

// The cross-hair is the same seen from every side, its middle row and column whole, and it
// covers exactly the cross's size in the plot, 15 units to a pixel.
TEST(CrossPattern, IsSymmetricWithAWholeMiddleRowAndColumn) {
  ASSERT_EQ(kCrossPixels * 15, kCrossSize);
  const int last = kCrossPixels - 1;
  for (int y = 0; y < kCrossPixels; ++y) {
    SCOPED_TRACE(y);
    // The length is asserted before the characters of this row are indexed.
    ASSERT_EQ(std::string(kCrossPattern[y]).size(), static_cast<std::size_t>(kCrossPixels));
    for (int x = 0; x < kCrossPixels; ++x) {
      EXPECT_EQ(kCrossPattern[y][x], kCrossPattern[y][last - x]);
      EXPECT_EQ(kCrossPattern[y][x], kCrossPattern[last - y][x]);
      // Together with the two mirrorings, swapping row and column makes the pattern equal under
      // quarter turns as well.
      EXPECT_EQ(kCrossPattern[y][x], kCrossPattern[x][y]);
    }
    // The loop's y serves as the column here and as the row in the next check, so one pass covers
    // both middle lines.
    EXPECT_EQ(kCrossPattern[kCrossPixels / 2][y], kCrossRed);
    EXPECT_EQ(kCrossPattern[y][kCrossPixels / 2], kCrossRed);
  }
}

}  // namespace
}  // namespace tablaris
