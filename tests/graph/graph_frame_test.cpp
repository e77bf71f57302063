// The graph frame on real widgets: its controls, the drawing of the plot, the marker of the
// basic solution, the drags of the frame and the cross, Reset, Sluiten and Kopiëren, and the
// graph following the tableau.
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <ostream>

#include "control/undo_commands.h"
#include "engine/commands/commands.h"
#include "engine/commands/tableau_file.h"
#include "graph/graph_frame.h"
#include "graph/plot_picture.h"
#include "tests/control/control_fixture.h"
#include "tests/support/colour_printer.h"
#include "tests/support/mouse_drag.h"
#include "view/twips.h"

namespace tablaris {
namespace {

constexpr Colour kYellow{255, 255, 192};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kGrey{192, 192, 192};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kRed{255, 0, 0};

Colour ColourAt(const QImage& image, QPoint at) {
  const QColor c = image.pixelColor(at);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

int Count(const QImage& image, Colour colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += ColourAt(image, {x, y}) == colour ? 1 : 0;
  }
  return count;
}

class GraphTest : public ControlTest {
 protected:
  GraphFrame& graph() { return control().Graph(); }
  PlotPicture& picture() { return graph().Picture(); }
  QPushButton& button(const char* name) { return child<QPushButton>(name); }
  QString text(const char* name) { return label(name).text(); }

  void ShowGraph() {
    Choose("mnu_Grafiek");
    ASSERT_TRUE(graph().isVisible());
  }
  // The drawing's pixel where a model point lies.
  QPoint PixelAt(double x1, double x2) {
    const PlotAxes& axes = graph().Axes();
    return picture().PixelOf(
        {PlotCoordinate(x1, axes.dblMaxX1), PlotCoordinate(x2, axes.dblMaxX2)});
  }
  Colour ColourAtPoint(double x1, double x2) {
    return ColourAt(picture().Drawing(), PixelAt(x1, x2));
  }
  // Whether a line of that colour crosses the column of x1 within a pixel of x2.
  bool LineNear(double x1, double x2, Colour colour) {
    const QPoint at = PixelAt(x1, x2);
    for (int dy = -1; dy <= 1; ++dy) {
      if (ColourAt(picture().Drawing(), at + QPoint(0, dy)) == colour) return true;
    }
    return false;
  }
  // The point of the plot under the cross's middle pixel.
  QPoint CrossMiddle() {
    return graph().Cross().geometry().center() - picture().contentsRect().topLeft();
  }

  void Drag(QWidget& widget, QPoint pressAt, QPoint by, Qt::MouseButton button = Qt::LeftButton) {
    DragWidget(widget, pressAt, by, button);
  }

  // Column 1 swept with row 1, as the dialog starts, by its OK.
  void SweepColumnOne() {
    closer_.plan.push_back([](QDialog& dialog) {
      QTest::mouseClick(&Find<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    });
    Choose("mnu_Kolommen_vegen");
  }

  ModalCloser closer_;
};

// ---- The frame ----

TEST_F(GraphTest, TheFrameIsHiddenOverTheGridWithEveryControlAndText) {
  EXPECT_FALSE(graph().isVisible());
  EXPECT_EQ(graph().geometry(), TwipsRect(1530, 420, 5775, 3945));
  EXPECT_EQ(graph().title(), "Tablaris");
  const struct {
    const char* name;
    const char* text;
  } labels[] = {
      {"Label7",
       "Let op!                       Alleen LP-problemen met twee beslissingsvariabelen zijn "
       "grafisch oplosbaar."},
      {"Label4", "F = "},
      {"Label5", "x 1 ="},
      {"Label6", "x 2 = "},
      {"Label9", "Toegestane gebied"},
      {"Label10", "Doelfunctie F"},
      {"Label11", "Niveaulijn"},
      {"Label12", "Restricties"},
  };
  for (const auto& l : labels) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(text(l.name).toStdString(), l.text);
  }
  const struct {
    const char* name;
    const char* caption;
    const char* tip;
  } buttons[] = {
      {"cmdFrame", "Handvat", " Handvat"},
      {"cmdKopieren", "Kopiëren", "Afbeelding kopiëren naar klembord"},
      {"cmdReset", "Reset", ""},
      {"cmdSluiten", "Sluiten", ""},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(button(b.name).text().toStdString(), b.caption);
    EXPECT_EQ(button(b.name).toolTip().toStdString(), b.tip);
  }
  QPushButton& handle = graph().Handle();
  EXPECT_EQ(handle.geometry(), TwipsRect(0, 0, 5775, 195));
  EXPECT_EQ(handle.palette().color(QPalette::Button), QColor(255, 192, 192));
  EXPECT_EQ(handle.cursor().shape(), Qt::OpenHandCursor);
  EXPECT_EQ(graph().Cross().toolTip(), "Beweeg mij!");
  EXPECT_EQ(graph().Cross().size(), QSize(15, 15));
  EXPECT_EQ(label("Label8").palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_FALSE(child<QWidget>("PictureCopy").isVisible());
}

TEST_F(GraphTest, ThePictureHasAOnePixelBorderAroundTheFifteenUnitPixels) {
  EXPECT_EQ(picture().size(), QSize(245, 245));
  EXPECT_EQ(picture().contentsRect(), QRect(1, 1, 243, 243));
  WorkedExample();
  ShowGraph();
  // The plot square's corners, 3000 units = 200 pixels apart.
  EXPECT_EQ(picture().PixelOf({0, 0}), QPoint(20, 220));
  EXPECT_EQ(picture().PixelOf({3000, 3000}), QPoint(220, 20));
  EXPECT_EQ(picture().PixelOf({15, 15}), QPoint(21, 219));
}

TEST_F(GraphTest, TheItemTogglesTheGraphAndItsCheckMark) {
  WorkedExample();
  Choose("mnu_Grafiek");
  EXPECT_TRUE(graph().isVisible());
  EXPECT_TRUE(Item("mnu_Grafiek").isChecked());
  Choose("mnu_Grafiek");
  EXPECT_FALSE(graph().isVisible());
  EXPECT_FALSE(Item("mnu_Grafiek").isChecked());
}

// ---- The drawing ----

TEST_F(GraphTest, TheWorkedExampleIsDrawnWithItsRegionLinesGridAndAxes) {
  WorkedExample();
  ShowGraph();
  EXPECT_DOUBLE_EQ(graph().Axes().dblMaxX1, 7);
  const struct {
    const char* what;
    double x1, x2;
    Colour colour;
  } points[] = {
      {"inside the region", 0.5, 0.5, kYellow},
      {"inside, near the corner (3, 1)", 2.9, 0.95, kYellow},
      {"outside, above both lines", 5, 5, kWhite},
      {"outside x1 + 3x2 <= 6 only", 0.5, 2.5, kWhite},
      // The grid steps by a tenth of the axis maximum, 0.7.
      {"the grid line at x1 = 0.7", 0.7, 5.5, kGrey},
      {"the grid line at x2 = 4.9", 5.5, 4.9, kGrey},
      {"the top border", 5.5, 7, kGrey},
      {"the x2 axis", 0, 5.5, kBlack},
      {"the x1 axis", 5.5, 0, kBlack},
      {"a tick left of the x2 axis", -0.1, 0.7, kBlack},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(ColourAtPoint(p.x1, p.x2), p.colour);
  }
  EXPECT_TRUE(LineNear(2, 2, kGreen)) << "x1 + x2 = 4";
  EXPECT_TRUE(LineNear(4.5, 0.5, kGreen)) << "x1 + 3x2 = 6";
  EXPECT_TRUE(LineNear(1.5, 1.5, kGreen)) << "x1 + 3x2 = 6";
}

TEST_F(GraphTest, AxisParallelConstraintsRunAcrossThePlot) {
  // x2 <= 3 and 2x1 <= 5 on an axis of 3: horizontal at 3, vertical at 2.5.
  NewProblem(2, 2);
  ApplyText(ParameterText::kKleinerGelijkVglen, " 0, 1, 2, 0");
  ApplyText(ParameterText::kRL, " 3, 5");
  ShowGraph();
  ASSERT_DOUBLE_EQ(graph().Axes().dblMaxX1, 4);
  for (double x1 : {0.2, 1.0, 3.0, 3.9}) {
    SCOPED_TRACE(x1);
    EXPECT_TRUE(LineNear(x1, 3, kGreen));
  }
  for (double x2 : {0.2, 1.0, 3.5, 3.9}) {
    SCOPED_TRACE(x2);
    EXPECT_EQ(ColourAtPoint(2.5, x2), kGreen);
  }
  EXPECT_EQ(ColourAtPoint(1, 1), kYellow);
  EXPECT_EQ(ColourAtPoint(3, 1), kWhite);
}

TEST_F(GraphTest, AConstraintThatMissesTheQuadrantDrawsNoLineAndNoRegion) {
  NewProblem(2, 1);
  ApplyText(ParameterText::kKleinerGelijkVglen, " 1, 1");
  ApplyText(ParameterText::kRL, " -1");
  ShowGraph();
  EXPECT_EQ(graph().Axes().dblMaxX1, 100);
  EXPECT_EQ(Count(picture().Drawing(), kGreen), 0);
  EXPECT_EQ(Count(picture().Drawing(), kYellow), 0);
}

TEST_F(GraphTest, AnEqualRowLeavesOnlyAFewIsolatedPoints) {
  NewProblem(2, 0, 0, 1);
  ApplyText(ParameterText::kGelijkVglen, " 1, 3");
  ApplyText(ParameterText::kRL, " 6");
  ShowGraph();
  const int points = Count(picture().Drawing(), kYellow);
  EXPECT_LT(points, 20);
  EXPECT_GT(Count(picture().Drawing(), kGreen), 100);
}

TEST_F(GraphTest, DrawingAgainPaintsOverTheRetainedPicture) {
  WorkedExample();
  ShowGraph();
  Choose("mnu_optimaliseren");
  // From the second tableau on the picture is kept: a narrower row leaves the old region.
  model().dblBeginRL[1] = 3;  // x1 + x2 <= 3; the axes stay at 7
  Choose("mnu_Grafiek");
  Choose("mnu_Grafiek");
  EXPECT_EQ(ColourAtPoint(3.6, 0.1), kYellow) << "the old region stays";
  EXPECT_TRUE(LineNear(1.5, 1.5, kGreen)) << "the new line is drawn";
  // On the first tableau the picture is cleared before it is drawn.
  Choose("mnu_Reset");
  EXPECT_EQ(ColourAtPoint(3.6, 0.1), kWhite);
}

// ---- The marker ----

TEST_F(GraphTest, TheCrossAndTheValuesShowTheBasicSolutionBeforeAndAfterOptimising) {
  WorkedExample();
  ShowGraph();
  EXPECT_TRUE(graph().Cross().isVisible());
  EXPECT_EQ(CrossMiddle(), PixelAt(0, 0));
  EXPECT_EQ(text("lblDoelfunctie"), " 0");
  EXPECT_EQ(text("lblValX1"), " 0");
  EXPECT_EQ(text("lblValX2"), " 0");
  // Through the origin the level line shrinks to the origin.
  ASSERT_TRUE(picture().Line());
  EXPECT_EQ(picture().Line()->from.x, 0);
  EXPECT_EQ(picture().Line()->to.y, 0);

  Choose("mnu_optimaliseren");
  EXPECT_EQ(CrossMiddle(), PixelAt(4, 0));
  EXPECT_EQ(text("lblDoelfunctie"), " 12");
  EXPECT_EQ(text("lblValX1"), " 4");
  EXPECT_EQ(text("lblValX2"), " 0");
  ASSERT_TRUE(picture().Line());
  EXPECT_NEAR(picture().Line()->from.y, 6.0 / 7 * 3000, 1e-9);
}

// max x1 + x2 with 2x1 + 4x2 <= 9 and 4x1 + 2x2 <= 9: the optimum (1.5, 1.5), F = 3.
TEST_F(GraphTest, InFractionModeTheValuesAreFractions) {
  NewProblem(2, 2);
  ApplyText(ParameterText::kDLfunctie, " -1, -1");
  ApplyText(ParameterText::kKleinerGelijkVglen, " 2, 4, 4, 2");
  ApplyText(ParameterText::kRL, " 9, 9");
  Choose("mnu_Breuken");
  Choose("mnu_optimaliseren");
  ShowGraph();
  EXPECT_EQ(text("lblValX1"), " 1+1/2");
  EXPECT_EQ(text("lblValX2"), " 1+1/2");
  EXPECT_EQ(text("lblDoelfunctie"), " 3");
}

// ---- Following the tableau ----

TEST_F(GraphTest, TheGraphFollowsASweepAndACellEdit) {
  WorkedExample();
  ShowGraph();
  SweepColumnOne();
  ASSERT_EQ(closer_.windows, std::vector<std::string>{"frmKolommen_vegen"});
  EXPECT_TRUE(graph().isVisible());
  EXPECT_TRUE(Item("mnu_Grafiek").isChecked());
  EXPECT_EQ(text("lblValX1"), " 4");
  EXPECT_EQ(text("lblDoelfunctie"), " 12");

  Choose("mnu_Reset");
  EXPECT_EQ(text("lblValX1"), " 0");
  Type(rl(1), "8");
  Key(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(graph().Axes().dblMaxX1, 9);
}

// ---- Another problem on the picture ----

// The worked example's graph has been shown; then the learner comes to another problem, of
// another axis, whose tableau number is not 1. Its graph must look as Reset draws it, on a
// white picture, and not over the worked example's region and lines.
void ExpectSamePicture(const QImage& shown, const QImage& onWhite) {
  EXPECT_TRUE(shown == onWhite) << Count(shown, kGreen) - Count(onWhite, kGreen)
                                << " green pixels more, "
                                << Count(shown, kYellow) - Count(onWhite, kYellow) << " yellow";
}

class AnotherProblemTest : public GraphTest {
 protected:
  // max x1 + x2, x1 + 2x2 <= 8, 3x1 + x2 <= 9: an axis of 10 where the worked example has 7.
  void OtherProblemTexts() {
    ApplyText(ParameterText::kDLfunctie, " -1, -1");
    ApplyText(ParameterText::kKleinerGelijkVglen, " 1, 2, 3, 1");
    ApplyText(ParameterText::kRL, " 8, 9");
  }
  // The other problem at tableau number 3, as a file.
  std::string OtherProblemFile() {
    const Tableau before = model();
    NewProblem(2, 2);
    OtherProblemTexts();
    Tableau other = model();
    other.intTableauNr = 3;
    const std::string path = folder_.filePath("ander.tbl").toStdString();
    EXPECT_EQ(SchrijfTableau(other, path).status, FileResult::Status::kOk);
    model() = before;
    return path;
  }
  void Open(const std::string& path) {
    closer_.plan.push_back(TypePath(path));
    Choose("mnu_Openen");
  }
  // What Reset draws for the problem shown: its first tableau, on a white picture.
  QImage DrawnByReset() {
    Choose("mnu_Reset");
    return picture().Drawing();
  }

  QTemporaryDir folder_;
};

TEST_F(AnotherProblemTest, AFileOfALaterTableauIsDrawnOnAWhitePicture) {
  const std::string file = OtherProblemFile();
  WorkedExample();
  ShowGraph();
  Open(file);
  ShowGraph();
  ASSERT_EQ(model().intTableauNr, 3);
  const QImage shown = picture().Drawing();
  ExpectSamePicture(shown, DrawnByReset());
}

TEST_F(AnotherProblemTest, ANewProblemSweptBeforeItsGraphIsShownIsDrawnOnAWhitePicture) {
  WorkedExample();
  ShowGraph();
  closer_.plan.push_back([](QDialog& dialog) {
    QTest::mouseClick(&Find<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
  });
  Choose("mnu_Nieuw_Simplex");
  ASSERT_EQ(closer_.windows, std::vector<std::string>{"frmNieuw_Simplex"});
  OtherProblemTexts();
  SweepColumnOne();
  ShowGraph();
  ASSERT_EQ(model().intTableauNr, 2);
  const QImage shown = picture().Drawing();
  ExpectSamePicture(shown, DrawnByReset());
}

// Undo and redo over the opening go from one problem to the other, each drawn on a white
// picture.
TEST_F(AnotherProblemTest, UndoAndRedoOverAnOpenedFileDrawOnAWhitePicture) {
  const std::string file = OtherProblemFile();
  Open(file);
  ShowGraph();
  const QImage other = picture().Drawing();  // on the new control's white picture
  WorkedExample();
  ShowGraph();
  const QImage workedExample = picture().Drawing();  // the first tableau's
  Choose("mnu_optimaliseren");
  Open(file);
  ShowGraph();
  ASSERT_TRUE(UndoStep(control()));
  ASSERT_EQ(model().intTableauNr, 2);
  ASSERT_TRUE(graph().isVisible());
  ExpectSamePicture(picture().Drawing(), workedExample);
  ASSERT_TRUE(RedoStep(control()));
  ASSERT_EQ(model().intTableauNr, 3);
  ExpectSamePicture(picture().Drawing(), other);
}

TEST_F(GraphTest, UndoingASweepPaintsOverThePictureOfItsProblem) {
  WorkedExample();
  Choose("mnu_optimaliseren");
  SweepColumnOne();
  ShowGraph();
  const QPoint corner{0, 0};
  picture().Drawing().setPixelColor(corner, Qt::red);
  ASSERT_TRUE(UndoStep(control()));
  ASSERT_EQ(model().intTableauNr, 2);
  EXPECT_EQ(ColourAt(picture().Drawing(), corner), kRed);
}

TEST_F(GraphTest, OpeningAFileHidesTheGraph) {
  WorkedExample();
  ShowGraph();
  ASSERT_EQ(control().OpenTableauFile(EXAMPLES_DIR "/werkvoorbeeld.tbl").status,
            FileResult::Status::kOk);
  EXPECT_FALSE(graph().isVisible());
  EXPECT_FALSE(Item("mnu_Grafiek").isChecked());
}

// ---- Dragging the cross ----

// The worked example with the cross on its first basic solution, the origin; pressed in its
// middle. 40 pixels are 600 units, 1.4 on axes of 7.
class CrossDragTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    WorkedExample();
    ShowGraph();
  }
  QPoint Middle() { return {7, 7}; }
};

TEST_F(CrossDragTest, PastEachEdgeTheCrossStopsOnTheBorderAndShowsItsValues) {
  const struct {
    const char* edge;
    QPoint by;
    double x1, x2;
    const char *f, *v1, *v2;
  } cases[] = {
      {"right", {400, -40}, 7, 1.4, " 23.8", " 7", " 1.4"},
      {"top", {40, -400}, 1.4, 7, " 18.2", " 1.4", " 7"},
      {"left and below", {-400, 400}, 0, 0, " 0", " 0", " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    Choose("mnu_Grafiek");
    Choose("mnu_Grafiek");
    Drag(graph().Cross(), Middle(), c.by);
    EXPECT_EQ(CrossMiddle(), PixelAt(c.x1, c.x2));
    EXPECT_EQ(text("lblDoelfunctie").toStdString(), c.f);
    EXPECT_EQ(text("lblValX1").toStdString(), c.v1);
    EXPECT_EQ(text("lblValX2").toStdString(), c.v2);
  }
}

TEST_F(CrossDragTest, TheLevelLineFollowsTheCrossAndTheModelStays) {
  const Tableau before = model();
  Drag(graph().Cross(), Middle(), {40, -40});  // 600 units: (1.4, 1.4)
  EXPECT_EQ(text("lblValX1"), " 1.4");
  EXPECT_EQ(text("lblValX2"), " 1.4");
  EXPECT_EQ(text("lblDoelfunctie"), " 7");
  ASSERT_TRUE(picture().Line());
  // 3x1 + 2x2 = 7 from (0, 3.5) to (7/3, 0).
  EXPECT_NEAR(picture().Line()->from.y, 3.5 / 7 * 3000, 1e-6);
  EXPECT_NEAR(picture().Line()->to.x, 7.0 / 3 / 7 * 3000, 1e-6);
  EXPECT_EQ(model().dblFRL, before.dblFRL);
  EXPECT_EQ(model().intBasis, before.intBasis);
}

TEST_F(CrossDragTest, APressOutsideTheBandOrWithAnotherButtonStartsNoDrag) {
  const QPoint start = graph().Cross().pos();
  const struct {
    const char* name;
    QPoint at;
    Qt::MouseButton button;
  } presses[] = {
      {"on the top row", {7, 0}, Qt::LeftButton},
      {"with the right button", {7, 7}, Qt::RightButton},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.name);
    Drag(graph().Cross(), p.at, {60, -60}, p.button);
    EXPECT_EQ(graph().Cross().pos(), start);
    EXPECT_EQ(text("lblValX1"), " 0");
  }
}

TEST_F(CrossDragTest, ResetPutsTheCrossBackWithTheValuesInTheDisplayMode) {
  Choose("mnu_Breuken");
  SweepColumnOne();
  ASSERT_EQ(text("lblValX1"), " 4");
  Drag(graph().Cross(), Middle(), {-25, 20});  // left of 4 by 375 units, 0.875
  ASSERT_EQ(text("lblValX1"), " 3.1");
  button("cmdReset").click();
  EXPECT_EQ(CrossMiddle(), PixelAt(4, 0));
  EXPECT_EQ(text("lblValX1"), " 4");
  EXPECT_TRUE(graph().isVisible());
  EXPECT_TRUE(Item("mnu_Grafiek").isChecked());
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

TEST_F(CrossDragTest, ResetBringsBackFractionTexts) {
  // 3/2 in x1 after normalising row 1 of x1 + x2 <= 4 by 2x1 + 2x2 <= 3.
  model().dblBeginTableau[1][1] = 2;
  model().dblBeginTableau[1][2] = 2;
  model().dblBeginRL[1] = 3;
  model().dblTableau[1][1] = 2;
  model().dblTableau[1][2] = 2;
  model().dblRL[1] = 3;
  Choose("mnu_Breuken");
  SweepColumnOne();
  ASSERT_EQ(text("lblValX1"), " 1+1/2");
  Drag(graph().Cross(), Middle(), {10, 0});
  ASSERT_EQ(text("lblValX1").toStdString().find('/'), std::string::npos);
  button("cmdReset").click();
  EXPECT_EQ(text("lblValX1"), " 1+1/2");
}

// ---- Dragging the frame ----

TEST_F(GraphTest, TheFrameStaysInsideTheControlAndGoesDownToItsHandle) {
  WorkedExample();
  ShowGraph();
  const struct {
    const char* name;
    QPoint by;
    FramePlace expected;
  } cases[] = {
      {"far right", {600, 0}, {3195, 420}},
      {"far up", {0, -600}, {3195, 10}},
      {"far down", {0, 900}, {3195, 4240}},
      {"far left", {-600, 0}, {0, 4240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drag(graph().Handle(), {200, 6}, c.by);
    EXPECT_EQ(graph().Position().left, c.expected.left);
    EXPECT_EQ(graph().Position().top, c.expected.top);
    EXPECT_EQ(graph().pos(), TwipsPoint(c.expected.left, c.expected.top));
    EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  }
}

TEST_F(GraphTest, APressOnTheHandlesTopRowMovesNothing) {
  WorkedExample();
  ShowGraph();
  const QPoint start = graph().pos();
  Drag(graph().Handle(), {200, 0}, {60, 60});
  EXPECT_EQ(graph().pos(), start);
  Drag(graph().Handle(), {200, 6}, {60, 60}, Qt::RightButton);
  EXPECT_EQ(graph().pos(), start);
}

// ---- Sluiten and Kopiëren ----

TEST_F(GraphTest, SluitenHidesTheGraphAndParksTheFocus) {
  WorkedExample();
  ShowGraph();
  QTest::mouseClick(&button("cmdSluiten"), Qt::LeftButton);
  EXPECT_FALSE(graph().isVisible());
  EXPECT_FALSE(Item("mnu_Grafiek").isChecked());
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

TEST_F(GraphTest, KopierenPutsThePlotWithTheLevelLineAndTheCrossOnTheClipboard) {
  WorkedExample();
  Choose("mnu_optimaliseren");
  ShowGraph();
  QTest::mouseClick(&button("cmdKopieren"), Qt::LeftButton);
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  const QImage copy = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copy.size(), QSize(243, 243));
  EXPECT_EQ(copy, graph().LastCopy());
  EXPECT_EQ(ColourAt(copy, PixelAt(0.5, 0.5)), kYellow);
  EXPECT_GT(Count(copy, kBlue), 100) << "the level line";
  // The cross by AND: red where it is red, and the plot under its white.
  const QPoint middle = PixelAt(4, 0);
  EXPECT_EQ(ColourAt(copy, middle + QPoint(0, -6)), kRed);
  EXPECT_EQ(ColourAt(copy, middle + QPoint(-3, -2)), kYellow);
  EXPECT_EQ(ColourAt(copy, middle + QPoint(3, -2)), kWhite);
}

TEST_F(GraphTest, KopierenWithTheLevelLineHiddenCopiesThePlotAndTheCross) {
  // max 3x1 with the cross on x1 = 0: the vertical level line at 0 is hidden.
  WorkedExample();
  ApplyText(ParameterText::kDLfunctie, " -3, 0");
  ShowGraph();
  ASSERT_FALSE(picture().Line());
  button("cmdKopieren").click();
  const QImage copy = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Count(copy, kBlue), 0);
  EXPECT_GT(Count(copy, kRed), 20);
}

}  // namespace
}  // namespace tablaris
