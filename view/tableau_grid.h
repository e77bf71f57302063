#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "engine/model/tableau.h"
#include "view/cell_box.h"
#include "view/grid_picture.h"

namespace tablaris {

// The fixed grid of the face: 5 variable columns and 7 rows of text boxes with their labels,
// the two scroll bars and the static bars. Refresh paints the window's picture of the model.
class TableauGrid {
 public:
  static constexpr int kColumns = kVisibleColumns;
  static constexpr int kRows = kVisibleRows;

  TableauGrid(QWidget& parent, FaceEvents& events);

  // The redraw of the window whose first column and row are given (1 where the tableau fits).
  // Reads only the model's texts; never moves the focus or the scroll bars.
  void Refresh(const Tableau& t, Bool16 blnInvullen, int firstColumn, int firstRow);

  // Indexes count from 1, as the cells' arrays do.
  CellBox& RijF(int j) { return *rijF_[j]; }
  CellBox& Coefficient(int k) { return *tableau_[k]; }
  CellBox& RL(int i) { return *rl_[i]; }
  CellBox& Cell(CellRef ref);

  QScrollBar& HScroll() { return *hScroll_; }
  QScrollBar& VScroll() { return *vScroll_; }

  // The static frame lines, in pixels, for the control to paint.
  static void PaintLines(QWidget& surface);

 private:
  void CreateCells(QWidget& parent, FaceEvents& events);
  void CreateLabels(QWidget& parent);
  void CreateBars(QWidget& parent);

  // Writes only what differs from what the widgets show, so a redraw touches only what changed.
  void Paint(const GridPicture& picture);
  // Every pictured label and cell with its widget, in the order of the grid.
  template <typename Visit>
  void ForEachPictured(const GridPicture& picture, Visit visit);

  std::array<CellBox*, kRows * kColumns + 1> tableau_{};
  std::array<CellBox*, kColumns + 1> rijF_{};
  std::array<CellBox*, kRows + 1> rl_{};

  std::array<QLabel*, kColumns + 1> lblKLM_{};
  std::array<QLabel*, kColumns + 1> lblKolom_{};
  std::array<QLabel*, kRows + 1> lblRij_{};
  std::array<QLabel*, kRows + 1> lblBasis_{};
  std::array<QLabel*, kRows + 1> lblRij_F_{};
  QLabel* lblFRL_ = nullptr;
  QLabel* lblNRTableau_ = nullptr;

  QScrollBar* hScroll_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
};

}  // namespace tablaris
