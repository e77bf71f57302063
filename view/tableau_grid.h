#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "engine/common_steps.h"
#include "engine/tableau.h"
#include "view/cell_box.h"

namespace tablaris {

// The fixed grid of the face: 5 variable columns and 7 rows of text boxes with their labels,
// the two scroll bars and the static bars. Refresh writes the visible window from the model.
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
  struct Window {
    int firstColumn, lastColumn, firstRow, lastRow;
  };

  void CreateCells(QWidget& parent, FaceEvents& events);
  void CreateLabels(QWidget& parent);
  void CreateBars(QWidget& parent);

  Window ShowWindowShape(const Tableau& t, int firstColumn, int firstRow);
  void HideColumn(int j);
  void HideRow(int i);
  void ShowRow(const Tableau& t, Bool16 blnInvullen, int r, int i);
  void ShowCell(const Tableau& t, int r, int c, int i, int j);
  void ShowColumn(const Tableau& t, Bool16 blnInvullen, const Window& w, int c, int j);
  void MarkPivot(const Tableau& t, const Window& w);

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
