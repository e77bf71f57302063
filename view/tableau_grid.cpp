#include "view/tableau_grid.h"

#include <QPainter>

#include "view/face_style.h"
#include "view/kind_look.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// Geometry of the grid, in twips.
constexpr int kCellLeft = 1920;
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

constexpr std::array<int, TableauGrid::kColumns + 1> kColumnNumberLeft{0,    2220, 3270,
                                                                       4350, 5430, 6510};
constexpr std::array<int, TableauGrid::kColumns + 1> kColumnHeaderLeft{0,    1920, 2985,
                                                                       4065, 5145, 6225};
constexpr std::array<int, TableauGrid::kColumns + 1> kColumnHeaderWidth{0,    1095, 1110,
                                                                        1110, 1110, 1095};

constexpr int RowTop(int i) {
  return kFirstRowTop + kRowPitch * (i - 1);
}
constexpr int CellLeft(int j) {
  return kCellLeft + kCellPitchX * (j - 1);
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

// The narrow bars at the borders of the basis, F and right-hand-side columns.
constexpr int kBarWidth = 75;
constexpr int kBarHeight = 2655;
constexpr struct {
  const char* name;
  int left;
} kBars[] = {{"Command1", 1380}, {"Command2", 750}, {"Command3", 7350}};

const QColor kCounterText{0, 128, 0};
constexpr char kFTooltip[] = " Doelfunctie die geoptimaliseerd moet worden ";

// Every write below compares first, so a redraw only touches what changed.
void SetBackground(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  if (widget.palette().color(role) == colour) return;
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

void SetLabelColour(QLabel& label, Colour colour) {
  SetBackground(label, QPalette::Window, ToQColor(colour));
}

void SetTip(QWidget& widget, const std::string& tip) {
  const QString shown = QString::fromStdString(tip);
  if (widget.toolTip() != shown) widget.setToolTip(shown);
}

void Show(QWidget& widget, bool shown) {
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
  if (cell.text() != shown) cell.setText(shown);
  if (look.background) SetBackground(cell, QPalette::Base, ToQColor(*look.background));
  if (look.tooltip) SetTip(cell, *look.tooltip);
  if (cell.isReadOnly() != look.locked) cell.setReadOnly(look.locked);
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QRect& twips, const QString& caption,
                  FontStyle style = FontStyle::kRegular) {
  auto* label = new QLabel(caption, &parent);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  label->setFont(FaceFont(style));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  SetLabelColour(*label, kGridGrey);
  return label;
}

QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

TableauGrid::TableauGrid(QWidget& parent, FaceEvents& events) {
  CreateLabels(parent);
  CreateCells(parent, events);
  CreateBars(parent);
}

void TableauGrid::CreateCells(QWidget& parent, FaceEvents& events) {
  auto make = [&](CellArray array, int index, const QRect& twips) {
    auto* cell = new CellBox({array, index}, events, &parent);
    cell->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    cell->setFont(FaceFont());
    return cell;
  };
  for (int j = 1; j <= kColumns; ++j) {
    rijF_[j] = make(CellArray::kRijF, j, {CellLeft(j), kFRowTop, kCellWidth, kRowHeight});
  }
  for (int i = 1; i <= kRows; ++i) {
    for (int j = 1; j <= kColumns; ++j) {
      const int k = CoefficientIndex(i, j);
      tableau_[k] = make(CellArray::kTableau, k, {CellLeft(j), RowTop(i), kCellWidth, kRowHeight});
    }
    rl_[i] = make(CellArray::kRL, i, {kRlLeft, RowTop(i), kCellWidth, kRowHeight});
  }
}

void TableauGrid::CreateLabels(QWidget& parent) {
  for (int j = 1; j <= kColumns; ++j) {
    lblKLM_[j] = MakeLabel(parent, Indexed("lblKLM", j),
                           {kColumnNumberLeft[j], kColumnNumberTop, kColumnNumberWidth, kRowHeight},
                           QStringLiteral("1"));
    lblKolom_[j] = MakeLabel(parent, Indexed("lblKolom", j),
                             {kColumnHeaderLeft[j], kHeaderTop, kColumnHeaderWidth[j], kRowHeight},
                             QStringLiteral("x %1").arg(j));
  }
  lblKolom_[0] = MakeLabel(parent, Indexed("lblKolom", 0),
                           {kFColumnLeft, kHeaderTop, kFColumnWidth, kRowHeight}, kObjectiveCaption,
                           FontStyle::kItalic);
  lblKolom_[0]->setToolTip(kFTooltip);

  lblRij_[0] = MakeLabel(parent, Indexed("lblRij", 0),
                         {kRowLabelLeft, kHeaderTop, kRowLabelWidth, kRowHeight}, "Rij ");
  lblBasis_[0] =
      MakeLabel(parent, Indexed("lblBasis", 0), {kBasisLeft, kFRowTop, kBasisWidth, kRowHeight},
                kObjectiveCaption, FontStyle::kItalic);
  SetLabelColour(*lblBasis_[0], kObjectiveCyan);
  lblBasis_[0]->setToolTip(kFTooltip);
  lblRij_F_[0] = MakeLabel(parent, Indexed("lblRij_F", 0),
                           {kFColumnLeft, kFRowTop, kFColumnWidth, kRowHeight}, kFColumnOfF);
  for (int i = 1; i <= kRows; ++i) {
    lblRij_[i] = MakeLabel(parent, Indexed("lblRij", i),
                           {kRowLabelLeft, RowTop(i), kRowLabelWidth, kRowHeight},
                           QStringLiteral("Rij %1").arg(i));
    lblBasis_[i] =
        MakeLabel(parent, Indexed("lblBasis", i), {kBasisLeft, RowTop(i), kBasisWidth, kRowHeight},
                  QStringLiteral("x  %1").arg(i));
    lblRij_F_[i] = MakeLabel(parent, Indexed("lblRij_F", i),
                             {kFColumnLeft, RowTop(i), kFColumnWidth, kRowHeight}, kFColumnOfRow);
  }
  MakeLabel(parent, Indexed("lblRL", 0), {kRlLeft, kHeaderTop, kCellWidth, kRowHeight},
            kRightHandSideCaption);
  lblFRL_ = MakeLabel(parent, "lblFRL", {kRlLeft, kFRowTop, kCellWidth, kRowHeight}, " 0");
  lblFRL_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetLabelColour(*lblFRL_, kObjectiveCyan);
  lblFRL_->setToolTip(kFrlTooltip);
  MakeLabel(parent, "Label1", {kBasisLeft, kHeaderTop, kBasisWidth, kRowHeight}, kBasisCaption);
  MakeLabel(parent, "Label2", {kBasisLeft, kColumnNumberTop, 1035, kRowHeight}, kColumnCaption);
  MakeLabel(parent, "Label3", {kRowLabelLeft, kFRowTop, kRowLabelWidth, kRowHeight},
            kObjectiveCaption, FontStyle::kItalic);

  lblNRTableau_ = MakeLabel(parent, "lblNRTableau", {150, 360, 8565, 285},
                            QStringLiteral("1") + kCounterSuffix);
  lblNRTableau_->setFont(FaceFont(FontStyle::kBold));
  lblNRTableau_->setFrameStyle(QFrame::NoFrame);
  SetLabelColour(*lblNRTableau_, kCounterBackground);
  QPalette palette = lblNRTableau_->palette();
  palette.setColor(QPalette::WindowText, kCounterText);
  lblNRTableau_->setPalette(palette);
}

void TableauGrid::CreateBars(QWidget& parent) {
  for (const auto& bar : kBars) {
    auto* button = new QPushButton(&parent);
    button->setObjectName(bar.name);
    button->setGeometry(TwipsRect(bar.left, kHeaderTop, kBarWidth, kBarHeight));
    button->setFocusPolicy(Qt::NoFocus);
  }
  hScroll_ = new QScrollBar(Qt::Horizontal, &parent);
  hScroll_->setObjectName("HScroll");
  hScroll_->setGeometry(TwipsRect(1920, 3810, 5445, 255));
  vScroll_ = new QScrollBar(Qt::Vertical, &parent);
  vScroll_->setObjectName("VScroll");
  vScroll_->setGeometry(TwipsRect(8580, 1710, 255, 2055));
  for (QScrollBar* bar : {hScroll_, vScroll_}) {
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::ClickFocus);
    bar->hide();
  }
}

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
  QPainter painter(&surface);
  painter.setPen(QPen(Qt::black, 1));
  for (const Line& line : kVerticalLines) {
    const int x = TwipsToPixels(line.at);
    painter.drawLine(x, TwipsToPixels(line.from), x, TwipsToPixels(line.to));
  }
  for (const Line& line : kHorizontalLines) {
    const int y = TwipsToPixels(line.at);
    painter.drawLine(TwipsToPixels(line.from), y, TwipsToPixels(line.to), y);
  }
}

void TableauGrid::Refresh(const Tableau& t, Bool16 blnInvullen, int firstColumn, int firstRow) {
  Paint(PictureGrid(t, blnInvullen, firstColumn, firstRow));
}

template <typename Visit>
void TableauGrid::ForEachPictured(const GridPicture& picture, Visit visit) {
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
    if (!look.visible) Show(widget, false);
  });
  ForEachPictured(picture, [](auto& widget, const auto& look) {
    if (look.visible) PaintShown(widget, look);
  });
}

}  // namespace tablaris
