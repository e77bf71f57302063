// Where the control's elements stand, in twips and in pixels, without a widget: the rounding,
// the grid's boxes at the bounds of their arrays, its labels lined up with its cells, and the
// header strip with its buttons, their Alt keys and where their menus pop up.
#include "view/grid_layout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/commands/common_steps.h"
#include "face/keys.h"
#include "face/menu_design.h"
#include "tests/support/colour_printer.h"
#include "view/control_layout.h"

namespace tablaris {

// GoogleTest finds PrintTo by argument-dependent lookup in the type's own namespace, so both
// printers stand in tablaris and not in the unnamed namespace below. Without them a failed
// comparison would show a box as raw bytes.
void PrintTo(const TwipsBox& box, std::ostream* out) {
  *out << "{" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << "}";
}

void PrintTo(const PixelBox& box, std::ostream* out) {
  *out << "{" << box.x << ", " << box.y << ", " << box.width << ", " << box.height << "}";
}

namespace {

// A pixel is 15 twips here: 4440 twips are 296 pixels. Since 15 is odd, no whole number of twips
// lies halfway between two pixels, so the turning points are 7 and 8, 22 and 23, 1087 and 1088.
// Adding half a pixel and letting integer division cut towards zero would give 0 for -8 instead of
// -1.
TEST(TwipsToPixels, RoundsToTheNearestPixelAlikeOnBothSidesOfZero) {
  const struct {
    int twips, pixels;
  } cases[] = {{0, 0},      {7, 0},      {8, 1},    {15, 1},     {22, 1},    {23, 2},
               {-7, 0},     {-8, -1},    {-22, -1}, {-23, -2},   {-90, -6},  {4440, 296},
               {9000, 600}, {8985, 599}, {255, 17}, {-255, -17}, {1087, 72}, {1088, 73}};
  for (const auto& c : cases) {
    EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
  }
}

// Corner and size are rounded separately, so x plus width need not be the rounded right edge. In
// the first case the edge is at 7 + 22 = 29 twips, which alone would round to 2 pixels, while the
// box gives 0 + 1 = 1.
TEST(TwipsToPixels, ABoxRoundsItsCornerAndItsSizeEachByItself) {
  const struct {
    TwipsBox twips;
    PixelBox pixels;
  } cases[] = {
      {{7, 8, 22, 23}, {0, 1, 1, 2}},
      // The fifth F-row cell: its right edge (7320 twips, 488 pixels) is not rounded itself.
      {{6240, 1410, 1080, 255}, {416, 94, 72, 17}},
      {{0, -90, 8985, 435}, {0, -6, 599, 29}},
      {{-8, -7, -23, 0}, {-1, 0, -2, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToPixels(c.twips), c.pixels);
  }
  EXPECT_EQ(ToPixels(TwipsPosition{-8, 23}), (PixelPosition{-1, 2}));
  // Within subtracts the given origin from the corner, 45 - (-90) = 135 for the top, and keeps the
  // size.
  EXPECT_EQ((TwipsBox{45, 45, 1095, 255}.Within({0, -90})), (TwipsBox{45, 135, 1095, 255}));
}

// Indices start at 1 and coefficients run row by row, five to a row, with columns 1080 twips apart
// and rows 300. Coefficient 6 therefore starts row 2 at 1710 + 300 = 2010, and 35 ends row 7 at
// left 1920 + 4 * 1080 = 6240. An index outside its array must give nullopt, not a box further
// along the same spacing.
TEST(GridLayoutCells, EachTextBoxStandsInItsColumnAndRowAndNoneOutsideItsArray) {
  const struct {
    const char* name;
    CellRef cell;
    std::optional<TwipsBox> box;
  } cases[] = {
      {"first F-row cell", {CellArray::kRijF, 1}, TwipsBox{1920, 1410, 1080, 255}},
      {"last F-row cell", {CellArray::kRijF, kVisibleColumns}, TwipsBox{6240, 1410, 1080, 255}},
      {"first coefficient", {CellArray::kTableau, 1}, TwipsBox{1920, 1710, 1080, 255}},
      {"end of the first row", {CellArray::kTableau, 5}, TwipsBox{6240, 1710, 1080, 255}},
      {"start of the second row", {CellArray::kTableau, 6}, TwipsBox{1920, 2010, 1080, 255}},
      {"last coefficient", {CellArray::kTableau, 35}, TwipsBox{6240, 3510, 1080, 255}},
      {"first right-hand side", {CellArray::kRL, 1}, TwipsBox{7455, 1710, 1080, 255}},
      {"last right-hand side", {CellArray::kRL, kVisibleRows}, TwipsBox{7455, 3510, 1080, 255}},
      {"F-row cell 0", {CellArray::kRijF, 0}, std::nullopt},
      {"F-row cell past the window", {CellArray::kRijF, 6}, std::nullopt},
      {"coefficient 0", {CellArray::kTableau, 0}, std::nullopt},
      {"coefficient past the window", {CellArray::kTableau, 36}, std::nullopt},
      {"a negative coefficient", {CellArray::kTableau, -3}, std::nullopt},
      {"right-hand side past the window", {CellArray::kRL, 8}, std::nullopt},
      {"a negative right-hand side", {CellArray::kRL, -1}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellPlace(c.cell), c.box);
  }
}

// Edges count as inside, so a box that touches the outer border passes.
bool Inside(const TwipsBox& inner, const TwipsBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// The comparisons are strict, so boxes that only share an edge do not overlap: the first F-row
// cell ends at 1920 + 1080 = 3000, where the second may begin.
bool Overlap(const TwipsBox& a, const TwipsBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// The map holds pointers to the designs that GridLabels() yields, so these must live on after the
// loop. A name that occurs twice fails the running test, and emplace keeps the first design.
std::map<std::string, const LabelDesign*> LabelsByName() {
  std::map<std::string, const LabelDesign*> labels;
  for (const LabelDesign& design : GridLabels()) {
    EXPECT_TRUE(labels.emplace(LabelName(design.label, design.index), &design).second)
        << LabelName(design.label, design.index) << " twice";
  }
  return labels;
}

// The map is built on the first call and kept for later ones. An unknown name is a non-fatal
// failure: the first label is returned so that the caller still has a valid reference.
const LabelDesign& Label(const std::string& name) {
  static const auto labels = LabelsByName();
  const auto found = labels.find(name);
  if (found == labels.end()) {
    ADD_FAILURE() << "no " << name;
    return GridLabels().front();
  }
  return *found->second;
}

std::string Indexed(const char* name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

// The names are compared as whole sets, so an extra label fails as much as a missing one: 6 fixed
// names, 5 lblKLM, 6 lblKolom and 3 * 8 row labels make 41. The positions are then held against
// CellPlace, so a cell moved without its labels fails.
TEST(GridLayoutLabels, EverySlotHasItsLabelsLinedUpWithItsCells) {
  std::set<std::string> expected = {"lblFRL", "lblNRTableau", "Label1",
                                    "Label2", "Label3",       "lblRL(0)"};
  for (int j = 0; j <= kVisibleColumns; ++j) {
    if (j > 0) expected.insert(Indexed("lblKLM", j));
    expected.insert(Indexed("lblKolom", j));
  }
  for (int i = 0; i <= kVisibleRows; ++i) {
    for (const char* name : {"lblRij", "lblBasis", "lblRij_F"})
      expected.insert(Indexed(name, i));
  }
  std::set<std::string> made;
  for (const auto& [name, design] : LabelsByName())
    made.insert(name);
  EXPECT_EQ(made, expected);

  for (int j = 1; j <= kVisibleColumns; ++j) {
    SCOPED_TRACE(testing::Message() << "column " << j);
    const TwipsBox fCell = *CellPlace({CellArray::kRijF, j});
    const TwipsBox& header = Label(Indexed("lblKolom", j)).box;
    const TwipsBox& number = Label(Indexed("lblKLM", j)).box;
    // The header is at least as wide as the cell and the number strictly narrower. From top to
    // bottom stand number, header and F-row cell, with a gap between them.
    EXPECT_LE(header.left, fCell.left);
    EXPECT_GE(header.left + header.width, fCell.left + fCell.width);
    EXPECT_GT(number.left, fCell.left);
    EXPECT_LT(number.left + number.width, fCell.left + fCell.width);
    EXPECT_LT(number.top + number.height, header.top);
    EXPECT_LT(header.top + header.height, fCell.top);
  }
  for (int i = 1; i <= kVisibleRows; ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    const TwipsBox rl = *CellPlace({CellArray::kRL, i});
    EXPECT_EQ(CellPlace({CellArray::kTableau, CoefficientIndex(i, 1)})->top, rl.top);
    for (const char* name : {"lblRij", "lblBasis", "lblRij_F"}) {
      const TwipsBox& label = Label(Indexed(name, i)).box;
      EXPECT_EQ(label.top, rl.top) << name;
      EXPECT_EQ(label.height, rl.height) << name;
      // The label of a row and its caption above stand in one column.
      EXPECT_EQ(label.left, Label(Indexed(name, 0)).box.left) << name;
    }
  }
  const TwipsBox& rlCaption = Label("lblRL(0)").box;
  EXPECT_EQ(rlCaption.left, CellPlace({CellArray::kRL, 1})->left);
  EXPECT_EQ(Label("lblFRL").box.top, CellPlace({CellArray::kRijF, 1})->top);
}

// Strings are compared whole, so blanks count: the caption of lblKolom(3) has one, that of
// lblBasis(7) two. An empty text entry is nullopt, a label without a text colour of its own.
TEST(GridLayoutLabels, TheFixedLabelsShowTheirDesignedLook) {
  const Colour grey{224, 224, 224};
  const Colour cyan{128, 255, 255};
  const char* objective = " Doelfunctie die geoptimaliseerd moet worden ";
  const struct {
    const char* name;
    const char* caption;
    FontStyle style;
    TextAlignment alignment;
    bool framed;
    Colour background;
    std::optional<Colour> text;
    const char* tooltip;
  } cases[] = {
      {"lblKolom(0)", "F", FontStyle::kItalic, TextAlignment::kCentre, true, grey, {}, objective},
      {"lblBasis(0)", "F", FontStyle::kItalic, TextAlignment::kCentre, true, cyan, {}, objective},
      {"Label3", "F", FontStyle::kItalic, TextAlignment::kCentre, true, grey, {}, ""},
      {"lblRij(0)", "Rij ", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"lblRij_F(0)", "1", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"lblRij_F(4)", "0", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"lblRL(0)", "RL", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"Label1", "Basis", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"Label2", "Kolom", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"lblFRL",
       " 0",
       FontStyle::kRegular,
       TextAlignment::kLeft,
       true,
       cyan,
       {},
       " Waarde van de doelfunctie F "},
      {"lblNRTableau", "1-e Simplex-tableau", FontStyle::kBold, TextAlignment::kCentre, false,
       Colour{255, 255, 192}, Colour{0, 128, 0}, ""},
      {"lblKolom(3)", "x 3", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
      {"lblBasis(7)", "x  7", FontStyle::kRegular, TextAlignment::kCentre, true, grey, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LabelDesign& design = Label(c.name);
    EXPECT_EQ(design.caption, c.caption);
    EXPECT_EQ(design.style, c.style);
    EXPECT_EQ(design.alignment, c.alignment);
    EXPECT_EQ(design.framed, c.framed);
    EXPECT_EQ(design.background, c.background);
    EXPECT_EQ(design.text, c.text);
    EXPECT_EQ(design.tooltip, c.tooltip);
  }
}

// The loops stay within 1 and the size of each array, which is what allows the results of
// CellPlace to be dereferenced; outside that range they are empty.
TEST(GridLayoutBars, TheGridAndItsBarsStayInsideTheControlAndClearOfTheScrollBars) {
  std::vector<TwipsBox> grid;
  for (const LabelDesign& design : GridLabels())
    grid.push_back(design.box);
  for (const NamedBox& bar : kGridBars)
    grid.push_back(bar.box);
  for (int k = 1; k <= kVisibleRows * kVisibleColumns; ++k)
    grid.push_back(*CellPlace({CellArray::kTableau, k}));
  for (int i = 1; i <= kVisibleRows; ++i)
    grid.push_back(*CellPlace({CellArray::kRL, i}));
  for (int j = 1; j <= kVisibleColumns; ++j)
    grid.push_back(*CellPlace({CellArray::kRijF, j}));
  for (const TwipsBox& box : grid) {
    SCOPED_TRACE(testing::PrintToString(box));
    EXPECT_TRUE(Inside(box, kControlBox));
    EXPECT_FALSE(Overlap(box, kHScroll.box));
    EXPECT_FALSE(Overlap(box, kVScroll.box));
  }
  for (const FrameLine& line : GridLines()) {
    EXPECT_TRUE(line.from.x == line.to.x || line.from.y == line.to.y);
    EXPECT_TRUE(Inside({line.from.x, line.from.y, line.to.x - line.from.x, line.to.y - line.from.y},
                       kControlBox));
  }
}

// The place of a menu can depend on how it is opened: Opties pops up at 2530 after a click but at
// 2295 after its Alt key, while Bestand and Bewerken have one place for both.
TEST(HeaderLayout, EachButtonOpensItsMenuByTheAltKeyOfItsMnemonic) {
  const struct {
    MenuButton button;
    TwipsPosition onClick, onAltKey;
  } cases[] = {
      {MenuButton::kBestand, {105, 285}, {105, 285}},
      {MenuButton::kBewerken, {1200, 285}, {1200, 285}},
      {MenuButton::kOpties, {2530, 285}, {2295, 285}},
      {MenuButton::kHelp, {3645, 285}, {3390, 285}},
  };
  for (const auto& c : cases) {
    const MenuButtonDesign& design = DesignOf(c.button);
    SCOPED_TRACE(design.name);
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    const int key = std::toupper(static_cast<unsigned char>(Mnemonic(design.caption)));
    EXPECT_EQ(AltMenuKey(key, kAltBit), c.button);
    EXPECT_TRUE(Inside(design.box, kHeaderStrip.box));
    EXPECT_FALSE(Overlap(design.box, kVersionLabel.box));
    EXPECT_EQ(PopUpOnClick(c.button), c.onClick);
    EXPECT_EQ(PopUpOnAltKey(c.button), c.onAltKey);
  }
  EXPECT_TRUE(Inside(kVersionLabel.box, kHeaderStrip.box));
}

// A 16-bit flag can hold more than two values. A plain non-zero test would colour the strip as
// active for 1 and -2; here these must yield no colour.
TEST(HeaderLayout, OnlyTrueAndFalseColourTheStrip) {
  const struct {
    Bool16 blnActief;
    std::optional<Colour> colour;
  } cases[] = {{kTrue, Colour{0, 192, 192}},
               {kFalse, Colour{192, 192, 192}},
               {Bool16{1}, std::nullopt},
               {Bool16{-2}, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(HeaderColour(c.blnActief), c.colour) << c.blnActief;
  }
}

}  // namespace
}  // namespace tablaris
