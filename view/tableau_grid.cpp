/*
 * Creates the grid's widgets once and afterwards only repaints them. The constructor makes them as
 * children of the parent, which owns them, and files the ones that change in arrays whose slot 0
 * stays unused. Refresh turns the model into a GridPicture, and Paint carries that over to the
 * widgets in two passes of ForEachPictured, the first hiding and the second writing.
 */
#include "view/tableau_grid.h"

#include <QPainter>

#include "view/face_style.h"
#include "view/grid_layout.h"
#include "view/kind_look.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// Every write below compares first, so a redraw only touches what changed.
void SetBackground(QWidget& widget, QPalette::ColorRole role, Colour colour) {
  // The widget's own palette is the thing compared with, so no copy of the last picture has to be
  // kept in step.
  if (widget.palette().color(role) != ToQColor(colour)) SetPaletteColour(widget, role, colour);
}

void SetLabelColour(QLabel& label, Colour colour) {
  SetBackground(label, QPalette::Window, colour);
}

void SetTip(QWidget& widget, const std::string& tip) {
  const QString shown = QString::fromStdString(tip);
  if (widget.toolTip() != shown) widget.setToolTip(shown);
}

void Show(QWidget& widget, bool shown) {
  // isHidden() tells the widget's own state. isVisible() is also false while the parent isn't
  // shown, and would misjudge a cell that only waits for its window.
  if (widget.isHidden() == shown) widget.setVisible(shown);
}

void PaintShown(QLabel& label, const LabelPicture& look) {
  Show(label, true);
  if (look.caption) {
    const QString shown = QString::fromStdString(*look.caption);
    if (label.text() != shown) label.setText(shown);
  }
  if (look.background) SetLabelColour(label, *look.background);
  if (look.tooltip) SetTip(label, *look.tooltip);
}

void PaintShown(CellBox& cell, const CellPicture& look) {
  Show(cell, true);
  const QString shown = QString::fromStdString(look.text);
  // A box whose text already matches isn't written again, which leaves its cursor and selection
  // alone.
  if (cell.text() != shown) cell.setText(shown);
  if (look.background) SetBackground(cell, QPalette::Base, *look.background);
  if (look.tooltip) SetTip(cell, *look.tooltip);
  if (cell.isReadOnly() != look.locked) cell.setReadOnly(look.locked);
}

QLabel* MakeLabel(QWidget& parent, const LabelDesign& design) {
  auto* label = new QLabel(QString::fromStdString(design.caption), &parent);
  label->setObjectName(QString::fromStdString(LabelName(design.label, design.index)));
  label->setGeometry(TwipsRect(design.box));
  label->setFont(FaceFont(design.style));
  if (design.framed) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
  }
  label->setAlignment(QtAlignment(design.alignment));
  // A label paints its Window colour only with this fill on; the colours of later redraws depend
  // on it too.
  label->setAutoFillBackground(true);
  SetLabelColour(*label, design.background);
  if (design.text) SetPaletteColour(*label, QPalette::WindowText, *design.text);
  if (!design.tooltip.empty()) label->setToolTip(QString::fromStdString(design.tooltip));
  return label;
}

}  // namespace

TableauGrid::TableauGrid(QWidget& parent, FaceEvents& events) {
  // Qt stacks a later child above an earlier one, so the order of these calls decides what lies on
  // top where widgets overlap.
  CreateLabels(parent);
  CreateCells(parent, events);
  CreateBars(parent);
}

void TableauGrid::CreateCells(QWidget& parent, FaceEvents& events) {
  auto make = [&](CellArray array, int index) {
    const CellRef ref{array, index};
    auto* cell = new CellBox(ref, events, &parent);
    // The place is used without a test, so each ref made here must be one the layout knows.
    cell->setGeometry(TwipsRect(*CellPlace(ref)));
    cell->setFont(FaceFont());
    return cell;
  };
  // Creation order is Qt's default tab order: the F row first, then each row's coefficients from
  // left to right, followed by its right-hand side.
  for (int j = 1; j <= kColumns; ++j) {
    rijF_[j] = make(CellArray::kRijF, j);
  }
  for (int i = 1; i <= kRows; ++i) {
    for (int j = 1; j <= kColumns; ++j) {
      const int k = CoefficientIndex(i, j);
      tableau_[k] = make(CellArray::kTableau, k);
    }
    rl_[i] = make(CellArray::kRL, i);
  }
}

void TableauGrid::CreateLabels(QWidget& parent) {
  for (const LabelDesign& design : GridLabels()) {
    QLabel* label = MakeLabel(parent, design);
    const auto j = static_cast<std::size_t>(design.index);
    switch (design.label) {
      case GridLabel::kKLM:
        // at() throws on an index beyond the array, so a layout that disagrees with the grid's
        // size fails at construction instead of writing elsewhere.
        lblKLM_.at(j) = label;
        break;
      case GridLabel::kKolom:
        lblKolom_.at(j) = label;
        break;
      case GridLabel::kRij:
        lblRij_.at(j) = label;
        break;
      case GridLabel::kBasis:
        lblBasis_.at(j) = label;
        break;
      case GridLabel::kRij_F:
        lblRij_F_.at(j) = label;
        break;
      case GridLabel::kFRL:
        lblFRL_ = label;
        break;
      case GridLabel::kNRTableau:
        lblNRTableau_ = label;
        break;
      // GridPicture has no entry for these, so no pointer is kept; they stay as MakeLabel made
      // them.
      case GridLabel::kRL:
      case GridLabel::kLabel1:
      case GridLabel::kLabel2:
      case GridLabel::kLabel3:
        break;
    }
  }
}

void TableauGrid::CreateBars(QWidget& parent) {
  for (const NamedBox& bar : kGridBars) {
    auto* button = new QPushButton(&parent);
    button->setObjectName(bar.name);
    button->setGeometry(TwipsRect(bar.box));
    // A click on a static bar leaves the focus in the cell that has it.
    button->setFocusPolicy(Qt::NoFocus);
  }
  hScroll_ = new QScrollBar(Qt::Horizontal, &parent);
  hScroll_->setObjectName(kHScroll.name);
  hScroll_->setGeometry(TwipsRect(kHScroll.box));
  vScroll_ = new QScrollBar(Qt::Vertical, &parent);
  vScroll_->setObjectName(kVScroll.name);
  vScroll_->setGeometry(TwipsRect(kVScroll.box));
  for (QScrollBar* bar : {hScroll_, vScroll_}) {
    bar->setSingleStep(kScrollStep);
    bar->setPageStep(kScrollStep);
    bar->setFocusPolicy(Qt::ClickFocus);
    // Paint shows them when the picture asks for it: a tableau of 6 columns on the grid's 5 brings
    // up the horizontal one.
    bar->hide();
  }
}

// The index isn't checked. It runs from 1 to kColumns in the F row, to kRows for the right-hand
// sides and to kRows * kColumns, 35, for the coefficients.
CellBox& TableauGrid::Cell(CellRef ref) {
  switch (ref.array) {
    case CellArray::kRijF:
      return RijF(ref.index);
    case CellArray::kRL:
      return RL(ref.index);
    case CellArray::kTableau:
      break;
  }
  return Coefficient(ref.index);
}

void TableauGrid::PaintLines(QWidget& surface) {
  // A widget may be painted on only during its paint event, so the surface has to call this from
  // there.
  QPainter painter(&surface);
  painter.setPen(QPen(Qt::black, 1));
  for (const FrameLine& line : GridLines()) {
    painter.drawLine(TwipsPoint(line.from), TwipsPoint(line.to));
  }
}

void TableauGrid::Refresh(const Tableau& t, Bool16 blnInvullen, int firstColumn, int firstRow) {
  Paint(PictureGrid(t, blnInvullen, firstColumn, firstRow));
}

// The visitor gets labels with a LabelPicture and text boxes with a CellPicture, so it must accept
// both pairs.
template <typename Visit>
void TableauGrid::ForEachPictured(const GridPicture& picture, Visit visit) {
  // The pointers are followed without a test, so GridLabels() has to supply both these labels and
  // every index of the label arrays below.
  visit(*lblNRTableau_, picture.lblNRTableau);
  visit(*lblFRL_, picture.lblFRL);
  for (int j = 1; j <= kColumns; ++j) {
    visit(*lblKLM_[j], picture.lblKLM[j]);
    visit(*lblKolom_[j], picture.lblKolom[j]);
    visit(*rijF_[j], picture.txtRij_F[j]);
  }
  for (int i = 1; i <= kRows; ++i) {
    visit(*lblRij_[i], picture.lblRij[i]);
    visit(*lblBasis_[i], picture.lblBasis[i]);
    visit(*lblRij_F_[i], picture.lblRij_F[i]);
    for (int j = 1; j <= kColumns; ++j) {
      const int k = CoefficientIndex(i, j);
      visit(*tableau_[k], picture.txtTableau[k]);
    }
    visit(*rl_[i], picture.txtRL[i]);
  }
}

// Everything hidden goes first, as a hidden cell that had the focus hands it on to a cell that
// stays.
void TableauGrid::Paint(const GridPicture& picture) {
  Show(*hScroll_, picture.hScrollVisible);
  Show(*vScroll_, picture.vScrollVisible);
  ForEachPictured(picture, [](QWidget& widget, const auto& look) {
    // With 3 columns in the tableau, slots 4 and 5 of the column arrays keep visible = false and
    // are hidden here, their last text and colour left in place.
    if (!look.visible) Show(widget, false);
  });
  // auto& keeps the widget's own type, by which the label or the text box version of PaintShown is
  // chosen; hiding needs only a QWidget.
  ForEachPictured(picture, [](auto& widget, const auto& look) {
    if (look.visible) PaintShown(widget, look);
  });
}

}  // namespace tablaris
