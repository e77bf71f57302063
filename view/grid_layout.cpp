/*
 * Computes where the grid's text boxes, labels and frame lines stand and maps model elements to
 * the text boxes that show them. CellShowing turns a model row and column into a slot of the
 * window, and CellPlace turns that slot into a box in twips. Slots count from 1 and pass through
 * RowTop and CellLeft, so cells and row labels line up. The labels and lines are built once, on
 * first use, and then shared by reference.
 */
#include "view/grid_layout.h"

#include <utility>

#include "engine/commands/common_steps.h"
#include "view/grid_picture.h"
#include "view/kind_look.h"

namespace tablaris {

namespace {

constexpr int kCellLeft = 1920;
// Pitch equals width, so neighbouring cells touch; rows have a pitch of 300 and a height of 255,
// which leaves 45 twips, or 3 pixels, between them.
constexpr int kCellPitchX = 1080;
constexpr int kCellWidth = 1080;
constexpr int kRowHeight = 255;
constexpr int kFirstRowTop = 1710;
constexpr int kRowPitch = 300;
constexpr int kFRowTop = 1410;
constexpr int kHeaderTop = 1110;
constexpr int kColumnNumberTop = 780;
constexpr int kRlLeft = 7455;
constexpr int kRowLabelLeft = 195;
constexpr int kRowLabelWidth = 525;
constexpr int kBasisLeft = 840;
constexpr int kBasisWidth = 510;
constexpr int kFColumnLeft = 1470;
constexpr int kFColumnWidth = 405;
constexpr int kColumnNumberWidth = 525;
constexpr int kColumnCaptionWidth = 1035;
constexpr TwipsBox kCounterBox{150, 360, 8565, 285};

// Entry 0 is a filler, so that the slot number is the index. The steps are uneven, 1050 from 2220
// to 3270 and 1080 after that, so no pitch can replace the tables. A change of kVisibleColumns
// needs new entries here, as missing ones would be 0.
constexpr int kColumnNumberLeft[kVisibleColumns + 1]{0, 2220, 3270, 4350, 5430, 6510};
constexpr int kColumnHeaderLeft[kVisibleColumns + 1]{0, 1920, 2985, 4065, 5145, 6225};
constexpr int kColumnHeaderWidth[kVisibleColumns + 1]{0, 1095, 1110, 1110, 1110, 1095};

// Row 1 stands at 1710 and row 3 at 1710 + 300 * 2 = 2310.
constexpr int RowTop(int i) {
  return kFirstRowTop + kRowPitch * (i - 1);
}
constexpr int CellLeft(int j) {
  return kCellLeft + kCellPitchX * (j - 1);
}
constexpr TwipsBox InRow(int left, int width, int top) {
  return {left, top, width, kRowHeight};
}

bool InSlots(int index, int count) {
  return index >= 1 && index <= count;
}

// Frame lines: x or y, and the span along the other axis.
struct Line {
  int at, from, to;
};
constexpr Line kVerticalLines[] = {
    {150, 750, 3930},   {780, 750, 3930},  {1890, 750, 3930}, {7380, 750, 3930}, {8700, 750, 3930},
    {1410, 1050, 3930}, {3000, 750, 1050}, {4080, 750, 1050}, {5160, 750, 1050}, {6240, 750, 1050}};
constexpr Line kHorizontalLines[] = {
    {750, 150, 8700}, {1050, 150, 8700}, {1380, 150, 8700}, {1680, 150, 8700}, {3930, 150, 8700}};

// The values follow the order of LabelDesign's fields, so a field moved there must move here too.
// These are the common looks: regular, centred, framed, grey, with the face's text colour and no
// tooltip; callers change what differs.
LabelDesign Plain(GridLabel label, int index, TwipsBox box, std::string caption) {
  return {label,
          index,
          box,
          std::move(caption),
          FontStyle::kRegular,
          TextAlignment::kCentre,
          true,
          kGridGrey,
          std::nullopt,
          {}};
}

LabelDesign ObjectiveF(GridLabel label, int index, TwipsBox box) {
  LabelDesign design = Plain(label, index, box, kObjectiveCaption);
  design.style = FontStyle::kItalic;
  return design;
}

// The order of the calls is the stacking order of the labels, so moving one can change which of
// two overlapping labels is on top.
std::vector<LabelDesign> DesignLabels() {
  std::vector<LabelDesign> labels;
  for (int j = 1; j <= kVisibleColumns; ++j) {
    labels.push_back(Plain(GridLabel::kKLM, j,
                           InRow(kColumnNumberLeft[j], kColumnNumberWidth, kColumnNumberTop), "1"));
    labels.push_back(Plain(GridLabel::kKolom, j,
                           InRow(kColumnHeaderLeft[j], kColumnHeaderWidth[j], kHeaderTop),
                           "x " + std::to_string(j)));
  }
  // The reference holds only until the vector grows, so a label must be finished before the next
  // one is added. The same goes for fBasis, frl and counter below.
  LabelDesign& fColumn = labels.emplace_back(
      ObjectiveF(GridLabel::kKolom, 0, InRow(kFColumnLeft, kFColumnWidth, kHeaderTop)));
  fColumn.tooltip = kObjectiveTooltip;
  labels.push_back(
      Plain(GridLabel::kRij, 0, InRow(kRowLabelLeft, kRowLabelWidth, kHeaderTop), "Rij "));
  LabelDesign& fBasis = labels.emplace_back(
      ObjectiveF(GridLabel::kBasis, 0, InRow(kBasisLeft, kBasisWidth, kFRowTop)));
  fBasis.background = kObjectiveCyan;
  fBasis.tooltip = kObjectiveTooltip;
  labels.push_back(
      Plain(GridLabel::kRij_F, 0, InRow(kFColumnLeft, kFColumnWidth, kFRowTop), kFColumnOfF));
  for (int i = 1; i <= kVisibleRows; ++i) {
    labels.push_back(Plain(GridLabel::kRij, i, InRow(kRowLabelLeft, kRowLabelWidth, RowTop(i)),
                           "Rij " + std::to_string(i)));
    labels.push_back(Plain(GridLabel::kBasis, i, InRow(kBasisLeft, kBasisWidth, RowTop(i)),
                           "x  " + std::to_string(i)));
    labels.push_back(
        Plain(GridLabel::kRij_F, i, InRow(kFColumnLeft, kFColumnWidth, RowTop(i)), kFColumnOfRow));
  }
  labels.push_back(
      Plain(GridLabel::kRL, 0, InRow(kRlLeft, kCellWidth, kHeaderTop), kRightHandSideCaption));
  LabelDesign& frl =
      labels.emplace_back(Plain(GridLabel::kFRL, 0, InRow(kRlLeft, kCellWidth, kFRowTop), " 0"));
  frl.alignment = TextAlignment::kLeft;
  frl.background = kObjectiveCyan;
  frl.tooltip = kFrlTooltip;
  labels.push_back(
      Plain(GridLabel::kLabel1, 0, InRow(kBasisLeft, kBasisWidth, kHeaderTop), kBasisCaption));
  labels.push_back(Plain(GridLabel::kLabel2, 0,
                         InRow(kBasisLeft, kColumnCaptionWidth, kColumnNumberTop), kColumnCaption));
  labels.push_back(
      ObjectiveF(GridLabel::kLabel3, 0, InRow(kRowLabelLeft, kRowLabelWidth, kFRowTop)));
  LabelDesign& counter = labels.emplace_back(
      Plain(GridLabel::kNRTableau, 0, kCounterBox, std::string("1") + kCounterSuffix));
  counter.style = FontStyle::kBold;
  counter.framed = false;
  counter.background = kCounterBackground;
  counter.text = kCounterText;
  return labels;
}

}  // namespace

// Slots are the distance from the window's first row or column plus 1. With first row 2 and first
// column 3, row 4 and column 5 give i = 3 and j = 3.
std::optional<CellRef> CellShowing(const GridWindow& window, int row, int column) {
  const bool fRow = row == 0;
  const bool rightHandSide = column == 0;
  const bool rowShown = row >= window.firstRow && row <= window.lastRow;
  const bool columnShown = column >= window.firstColumn && column <= window.lastColumn;
  const int i = row - window.firstRow + 1;
  const int j = column - window.firstColumn + 1;
  // The F row needs only its column in the window and the right-hand side only its row. In a
  // window that starts at 1 or later, row 0 with column 0 passes none of the tests: the value of F
  // has a label, not a text box.
  if (fRow && columnShown) return CellRef{CellArray::kRijF, j};
  if (rowShown && rightHandSide) return CellRef{CellArray::kRL, i};
  if (rowShown && columnShown) return CellRef{CellArray::kTableau, CoefficientIndex(i, j)};
  return std::nullopt;
}

std::optional<TwipsBox> CellPlace(CellRef cell) {
  const int k = cell.index;
  switch (cell.array) {
    case CellArray::kRijF:
      if (!InSlots(k, kVisibleColumns)) return std::nullopt;
      return InRow(CellLeft(k), kCellWidth, kFRowTop);
    case CellArray::kRL:
      if (!InSlots(k, kVisibleRows)) return std::nullopt;
      return InRow(kRlLeft, kCellWidth, RowTop(k));
    case CellArray::kTableau:
      break;
  }
  // The range is checked before the arithmetic, because k = 0 would give column slot 0, left of
  // the first cell.
  if (!InSlots(k, kVisibleRows * kVisibleColumns)) return std::nullopt;
  // The index runs along a row before it goes down. With five columns k = 8 gives column 7 % 5 + 1
  // = 3 and row 7 / 5 + 1 = 2, so the box stands at left 4080 and top 2010.
  return InRow(CellLeft((k - 1) % kVisibleColumns + 1), kCellWidth,
               RowTop((k - 1) / kVisibleColumns + 1));
}

const std::vector<LabelDesign>& GridLabels() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<LabelDesign> labels = DesignLabels();
  return labels;
}

// Labels that belong to an array carry the index in brackets, even when it is 0; for the others
// the index is ignored.
std::string LabelName(GridLabel label, int index) {
  const auto indexed = [index](const char* name) {
    return std::string(name) + "(" + std::to_string(index) + ")";
  };
  switch (label) {
    case GridLabel::kKLM:
      return indexed("lblKLM");
    case GridLabel::kKolom:
      return indexed("lblKolom");
    case GridLabel::kRij:
      return indexed("lblRij");
    case GridLabel::kBasis:
      return indexed("lblBasis");
    case GridLabel::kRij_F:
      return indexed("lblRij_F");
    case GridLabel::kRL:
      return indexed("lblRL");
    case GridLabel::kFRL:
      return "lblFRL";
    case GridLabel::kNRTableau:
      return "lblNRTableau";
    case GridLabel::kLabel1:
      return "Label1";
    case GridLabel::kLabel2:
      return "Label2";
    case GridLabel::kLabel3:
      break;
  }
  return "Label3";
}

const std::vector<FrameLine>& GridLines() {
  static const std::vector<FrameLine> lines = [] {
    std::vector<FrameLine> all;
    // A vertical line has its fixed value as x: {150, 750, 3930} runs from (150, 750) to (150,
    // 3930). A horizontal one has it as y: {750, 150, 8700} runs from (150, 750) to (8700, 750),
    // so the two meet in the frame's top left corner.
    for (const Line& line : kVerticalLines)
      all.push_back({{line.at, line.from}, {line.at, line.to}});
    for (const Line& line : kHorizontalLines) {
      all.push_back({{line.from, line.at}, {line.to, line.at}});
    }
    return all;
  }();
  return lines;
}

}  // namespace tablaris
