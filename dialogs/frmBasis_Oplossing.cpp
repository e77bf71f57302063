/*
 * Lists the basis solution of a tableau as rows of a name and a locked value, under a line with
 * the model's F. The constructor makes the controls for all kMaxRows rows once; ShowModel then
 * fills them from the model and hides the rows the model does not show. Control arrays and model
 * rows share one index, counted from 1.
 */
#include "dialogs/frmBasis_Oplossing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"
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
// Fills what is left up to the right margin: 3075 - 120 - 1395 = 1560. kRlWidth is found the same
// way: 3075 - 120 - 1155 = 1800.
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

constexpr Colour kFrlCyan{0xC0, 0xFF, 0xFF};

constexpr int RowTop(int i) {
  // Row 1 is at 420 and row 2 at 690; with a height of 255 that leaves 15 twips between rows.
  return kFirstRowTop + kRowPitch * (i - 1);
}

// Gives a control its name with the row's index, as in "lblBasisVar(3)".
QString Indexed(const char* name, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

}  // namespace

frmBasis_Oplossing::frmBasis_Oplossing(Tableau& tableau, QWidget* owner)
    : FixedDialog(owner, "frmBasis_Oplossing", window_texts::kBasisCaption, kClientWidth,
                  kClientHeight),
      model_(tableau) {
  AddLabel(*this, "Label3", QString::fromUtf8(window_texts::kDoelfunctie), kMargin, kFTop,
           kFCaptionWidth, kFHeight);
  lblFRL_ = AddBorderedLabel(*this, "lblFRL", QString(), kFrlLeft, kFTop, kFrlWidth, kFHeight,
                             kLeftAligned);
  SetLabelBackground(*lblFRL_, kFrlCyan);
  lblFRL_->setToolTip(QString::fromUtf8(kFrlTooltip));
  CreateRows();
  QPushButton* ok = AddOkButton(kOkLeft, kOkTop);
  // Enter and Escape come through here too: this window has no Annuleren, and FixedDialog then
  // clicks OK for both.
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.Ok();
    accept();
  });
  // Comes last, because it writes to the labels and boxes made above.
  ShowModel();
}

void frmBasis_Oplossing::CreateRows() {
  for (int i = 1; i <= kMaxRows; ++i) {
    lblBasisVar_[i] =
        AddBorderedLabel(*this, Indexed("lblBasisVar", i), QString::fromUtf8(kBasisVarDesignedName),
                         kMargin, RowTop(i), kNameWidth, kRowHeight, kRightAligned);
    lblGelijk_[i] =
        AddLabel(*this, Indexed("lblGelijk", i), QString::fromUtf8(window_texts::kGelijk),
                 kGelijkLeft, RowTop(i), kGelijkWidth, kRowHeight, kCentred);
    txtRL_[i] = AddLockedBox(*this, Indexed("txtRL", i), kRlLeft, RowTop(i), kRlWidth, kRowHeight);
    // A read-only box can still take the focus, so each one hands it on to txtFocus.
    PassFocusOn(*txtRL_[i]);
  }
}

void frmBasis_Oplossing::ShowModel() {
  lblFRL_->setText(QString::fromStdString(model_.F()));
  for (int i = 1; i <= kMaxRows; ++i) {
    const BasisRowContent& row = model_.Rows()[i];
    lblBasisVar_[i]->setVisible(row.shown);
    lblGelijk_[i]->setVisible(row.shown);
    txtRL_[i]->setVisible(row.shown);
    // A row without a name keeps the text and colours it had, at first kBasisVarDesignedName on
    // the default background. Its value is still written below.
    if (row.Named()) {
      const ColumnLook& look = LookOf(row.variable.kind);
      QLabel& name = *lblBasisVar_[i];
      name.setText(QString::fromStdString(VariableName(row.variable)));
      SetLabelBackground(name, look.colour);
      name.setToolTip(QString::fromUtf8(look.headerTooltip));
      SetBoxBackground(*txtRL_[i], look.colour);
    }
    txtRL_[i]->setText(QString::fromStdString(row.value));
  }
}

}  // namespace tablaris
