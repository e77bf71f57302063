#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/commands/cell_entry.h"
#include "engine/commands/common_steps.h"
#include "engine/model/tableau.h"
#include "numbers/bool16.h"
#include "view/colour.h"
#include "view/grid_layout.h"

namespace tablaris {

// What the grid shows of the model, decided apart from the widgets that show it: every text,
// colour, tooltip, lock and visibility of the window's cells and labels. Indexes count from 1,
// as the grid's arrays do.

inline constexpr Colour kObjectiveCyan{128, 255, 255};
inline constexpr Colour kCounterBackground{255, 255, 192};
inline constexpr Colour kCounterText{0, 128, 0};
inline constexpr char kCounterSuffix[] = "-e Simplex-tableau";
// The grid's captions, which the handout repeats.
inline constexpr char kColumnCaption[] = "Kolom";
inline constexpr char kBasisCaption[] = "Basis";
inline constexpr char kObjectiveCaption[] = "F";
inline constexpr char kRightHandSideCaption[] = "RL";
// The F column's entries: 1 in the F row, 0 in every constraint row.
inline constexpr char kFColumnOfF[] = "1";
inline constexpr char kFColumnOfRow[] = "0";

// A text box. A hidden one keeps everything else as it was; so does a visible one for every
// field left empty (nullopt).
struct CellPicture {
  bool visible = false;
  std::string text;
  std::optional<Colour> background;
  std::optional<std::string> tooltip;
  bool locked = true;
};

// A label. A hidden one keeps everything else as it was; so does a visible one for every
// field left empty (nullopt).
struct LabelPicture {
  bool visible = false;
  std::optional<std::string> caption;
  std::optional<Colour> background;
  std::optional<std::string> tooltip;
};

struct GridPicture {
  GridWindow window;
  bool hScrollVisible = false;
  bool vScrollVisible = false;

  LabelPicture lblNRTableau;
  LabelPicture lblFRL;
  std::array<LabelPicture, kVisibleColumns + 1> lblKLM;
  std::array<LabelPicture, kVisibleColumns + 1> lblKolom;
  std::array<LabelPicture, kVisibleRows + 1> lblRij;
  std::array<LabelPicture, kVisibleRows + 1> lblBasis;
  std::array<LabelPicture, kVisibleRows + 1> lblRij_F;

  std::array<CellPicture, kVisibleColumns + 1> txtRij_F;
  std::array<CellPicture, kVisibleRows * kVisibleColumns + 1> txtTableau;
  std::array<CellPicture, kVisibleRows + 1> txtRL;

  // The txtTableau index of the pivot element, 0 when it lies outside the window or is unset.
  int pivotCell = 0;
};

// The picture of the window that starts at the given column and row, kept inside the tableau
// (at column 1 / row 1 where the tableau fits), in fill-in mode or not.
GridPicture PictureGrid(const Tableau& t, Bool16 blnInvullen, int firstColumn, int firstRow);

// The tooltip of a text box the mouse moves over: a locked right-hand side inside the tableau
// shows its full value, any other right-hand side none (""); the other boxes keep the one the
// redraw gave them (nothing).
std::optional<std::string> TooltipOnMouseMove(const Tableau& t, CellRef cell, bool locked);

}  // namespace tablaris
