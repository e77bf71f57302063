#include "dialogs/frmBasis_Oplossing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_controls.h"
#include "view/kind_look.h"

namespace tablaris {

namespace {

// In twips.
constexpr int kClientWidth = 3075;
constexpr int kClientHeight = 3720;
constexpr int kMargin = 120;

constexpr int kFTop = 60;
constexpr int kFHeight = 285;
constexpr int kFCaptionWidth = 1215;
constexpr int kFrlLeft = kMargin + kFCaptionWidth + 60;
constexpr int kFrlWidth = kClientWidth - kMargin - kFrlLeft;

constexpr int kFirstRowTop = 420;
constexpr int kRowPitch = 270;
constexpr int kRowHeight = 255;
constexpr int kNameWidth = 735;
constexpr int kGelijkLeft = kMargin + kNameWidth;
constexpr int kGelijkWidth = 300;
constexpr int kRlLeft = kGelijkLeft + kGelijkWidth;
constexpr int kRlWidth = kClientWidth - kMargin - kRlLeft;

constexpr int kOkLeft = (kClientWidth - kButtonWidth) / 2;
constexpr int kOkTop = kClientHeight - kMargin - kButtonHeight;

constexpr char kDesignedName[] = "basisvar";
constexpr Colour kFrlCyan{0xC0, 0xFF, 0xFF};

constexpr int RowTop(int i) {
  return kFirstRowTop + kRowPitch * (i - 1);
}

QString Indexed(const char* name, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// The basic variable in column c by the column blocks in tableau order; the artificial
// variables of the >= rows are as many as the surplus variables. kNone when c lies in no block.
// Not ClassifyColumn: that counts them by NrGroterGelijkVglen, and a file or a script can set
// NrSurplusVar apart from it.
ColumnClass BasisVariable(const Tableau& tableau, int c) {
  const int d = tableau.NrBeslisVar;
  const int s = tableau.NrSlackVar;
  const int u = tableau.NrSurplusVar;
  const int a = tableau.NrKunstmatigeVar;
  // The blocks are tested in this order, so with odd counts the first that holds c wins.
  if (c >= 1 && c <= d) return {ColumnKind::kDecision, c};
  if (c >= d + 1 && c <= d + s) return {ColumnKind::kSlack, c};
  if (c >= d + s + 1 && c <= d + s + u) return {ColumnKind::kSurplus, c - d - s};
  if (c >= d + s + u + 1 && c <= d + s + 2 * u) {
    return {ColumnKind::kArtificialGreater, c - d - s - u};
  }
  if (c >= d + s + 2 * u + 1 && c <= d + s + u + a) {
    return {ColumnKind::kArtificialEqual, c - d - s - 2 * u};
  }
  return {};
}

}  // namespace

frmBasis_Oplossing::frmBasis_Oplossing(Tableau& tableau, QWidget* owner)
    : FixedDialog(owner, "frmBasis_Oplossing", " Basis oplossing", kClientWidth, kClientHeight),
      tableau_(tableau) {
  AddLabel(*this, "Label3", QStringLiteral("Doelfunctie F ="), kMargin, kFTop, kFCaptionWidth,
           kFHeight);
  lblFRL_ = AddBorderedLabel(*this, "lblFRL", QString(), kFrlLeft, kFTop, kFrlWidth, kFHeight,
                             kLeftAligned);
  SetLabelBackground(*lblFRL_, kFrlCyan);
  lblFRL_->setToolTip(QString::fromUtf8(kFrlTooltip));
  CreateRows();
  QPushButton* ok = AddOkButton(kOkLeft, kOkTop);
  connect(ok, &QPushButton::clicked, this, &frmBasis_Oplossing::Confirm);
  Load();
}

void frmBasis_Oplossing::CreateRows() {
  for (int i = 1; i <= kMaxRows; ++i) {
    lblBasisVar_[i] =
        AddBorderedLabel(*this, Indexed("lblBasisVar", i), QString::fromUtf8(kDesignedName),
                         kMargin, RowTop(i), kNameWidth, kRowHeight, kRightAligned);
    lblGelijk_[i] = AddLabel(*this, Indexed("lblGelijk", i), QStringLiteral("="), kGelijkLeft,
                             RowTop(i), kGelijkWidth, kRowHeight, kCentred);
    txtRL_[i] = AddLockedBox(*this, Indexed("txtRL", i), kRlLeft, RowTop(i), kRlWidth, kRowHeight);
    PassFocusOn(*txtRL_[i]);
  }
}

void frmBasis_Oplossing::Load() {
  tableau_.blnUitvoeren = kFalse;
  lblFRL_->setText(QString::fromStdString(tableau_.strFRL));
  const int rows = tableau_.NrVglen();
  for (int i = 1; i <= kMaxRows; ++i) {
    const bool shown = i <= rows;
    lblBasisVar_[i]->setVisible(shown);
    lblGelijk_[i]->setVisible(shown);
    txtRL_[i]->setVisible(shown);
  }
  for (int i = 1; i <= kMaxRows; ++i) {
    const ColumnClass basis = BasisVariable(tableau_, tableau_.intBasis[i]);
    if (basis.kind != ColumnKind::kNone) {
      const ColumnLook& look = LookOf(basis.kind);
      QLabel& name = *lblBasisVar_[i];
      name.setText(QString::fromStdString(VariableName(basis)));
      SetLabelBackground(name, look.colour);
      name.setToolTip(QString::fromUtf8(look.headerTooltip));
      SetBoxBackground(*txtRL_[i], look.colour);
    }
    txtRL_[i]->setText(QString::fromStdString(tableau_.strRL[i]));
  }
}

void frmBasis_Oplossing::Confirm() {
  tableau_.blnUitvoeren = kTrue;
  accept();
}

}  // namespace tablaris
