#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/commands/cell_entry.h"
#include "view/colour.h"
#include "view/face_font.h"
#include "view/geometry.h"

namespace tablaris {

// Where every element of the grid stands in the control, in twips, and how its fixed labels
// look: the same for every face. The text boxes and labels of a column or row of the window
// are slots, counted from 1 as the grid's arrays are; the picture (view/grid_picture.h) says
// what each slot shows.

// The model columns and rows the window holds; an empty range where the tableau has none.
struct GridWindow {
  int firstColumn = 1;
  int lastColumn = 0;
  int firstRow = 1;
  int lastRow = 0;

  bool Holds(int row, int column) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
};

// The text box of the window that shows model row r and column c (row 0 is the F row, column
// 0 the right-hand side), as ModelCellOf reads it back; nothing for an element outside the
// window.
std::optional<CellRef> CellShowing(const GridWindow& window, int row, int column);

// A text box's place; nothing for an index outside its array.
std::optional<TwipsBox> CellPlace(CellRef cell);

enum class GridLabel {
  kKLM,        // a column's number
  kKolom,      // a column's variable; 0: the F column
  kRij,        // a row's number; 0: the caption of the numbers
  kBasis,      // a row's basic variable; 0: the F row's
  kRij_F,      // the F column of a row; 0: of the F row
  kRL,         // 0: the right-hand sides' caption
  kFRL,        // the value of F
  kNRTableau,  // the tableau's counter
  kLabel1,     // "Basis"
  kLabel2,     // "Kolom"
  kLabel3,     // the F row's "F"
};

struct LabelDesign {
  GridLabel label;
  int index;  // in its array; 0 for a label of its own
  TwipsBox box;
  std::string caption;  // until the first redraw writes the model's
  FontStyle style;
  TextAlignment alignment;
  bool framed;
  Colour background;
  std::optional<Colour> text;  // nothing: the face's text colour
  std::string tooltip;
};

// Every label of the grid in the order a face makes them: a later one lies above an earlier.
const std::vector<LabelDesign>& GridLabels();

// "lblKLM(3)", "lblFRL", "Label1": the name a face gives the label.
std::string LabelName(GridLabel label, int index);

struct NamedBox {
  const char* name;
  TwipsBox box;
};

// The narrow bars at the borders of the basis, F and right-hand-side columns, from the headers'
// top down to the last row; they never take the focus.
constexpr TwipsBox GridBarAt(int left) {
  return {left, 1110, 75, 2655};
}
inline constexpr NamedBox kGridBars[] = {
    {"Command1", GridBarAt(1380)}, {"Command2", GridBarAt(750)}, {"Command3", GridBarAt(7350)}};

// The scroll bars move the window by one column or row at a click, on the arrows and the track
// alike; which are shown is the picture's.
inline constexpr NamedBox kHScroll{"HScroll", {1920, 3810, 5445, 255}};
inline constexpr NamedBox kVScroll{"VScroll", {8580, 1710, 255, 2055}};
inline constexpr int kScrollStep = 1;

// The grid's black frame lines, one pixel wide.
struct FrameLine {
  TwipsPosition from;
  TwipsPosition to;
};
const std::vector<FrameLine>& GridLines();

}  // namespace tablaris
