#include "dialogs/column_choice_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "dialogs/reversed_spin.h"

namespace tablaris {

namespace {

// Both dialogs, in twips.
constexpr int kClientWidth = 5070;
constexpr int kClientHeight = 1530;

constexpr int kLineLeft = 120;
constexpr int kLineTop = 240;
constexpr int kLineHeight = 315;
constexpr int kGap = 60;
constexpr int kBoxWidth = 495;
constexpr int kSpinSize = 315;
constexpr int kKolomCaptionWidth = 720;

constexpr int kButtonGap = 120;
constexpr int kButtonTop = kClientHeight - kButtonGap - kButtonHeight;
constexpr int kOkLeft = kClientWidth - kButtonGap - kButtonWidth;
constexpr int kCancelLeft = kOkLeft - kButtonGap - kButtonWidth;

}  // namespace

ColumnChoiceDialog::ColumnChoiceDialog(Tableau& tableau, QWidget* owner, const char* name,
                                       const char* caption)
    : FixedDialog(owner, name, caption, kClientWidth, kClientHeight),
      tableau_(tableau),
      next_left_(kLineLeft) {
  tableau_.blnUitvoeren = kFalse;
  QPushButton* cancel = AddCancelButton(kCancelLeft, kButtonTop);
  QPushButton* ok = AddOkButton(kOkLeft, kButtonTop);
  QWidget::setTabOrder(ok, cancel);
  connect(ok, &QPushButton::clicked, this, &ColumnChoiceDialog::Confirm);
  connect(cancel, &QPushButton::clicked, this, &ColumnChoiceDialog::reject);

  AddCaption("Label2", "Kolom :", kKolomCaptionWidth, kRightAligned);
  kolom_ = &AddNumber("txtKolom", "VScrollKolom", HighestColumn(tableau_));
}

void ColumnChoiceDialog::AddCaption(const char* name, const char* text, int widthTwips,
                                    Qt::Alignment alignment) {
  AddLabel(*this, name, QString::fromUtf8(text), next_left_, kLineTop, widthTwips, kLineHeight,
           alignment);
  next_left_ += widthTwips + kGap;
}

ReversedSpin& ColumnChoiceDialog::AddNumber(const char* boxName, const char* spinName,
                                            int highest) {
  QLineEdit* box = AddLockedBox(*this, boxName, next_left_, kLineTop, kBoxWidth, kLineHeight);
  auto* spin =
      new ReversedSpin(this, spinName, next_left_ + kBoxWidth, kLineTop, kSpinSize, kSpinSize);
  next_left_ += kBoxWidth + kSpinSize + kGap;
  AddCountKeys(*box, *spin);
  PassFocusOn(*spin);
  connect(spin, &ReversedSpin::countChanged, box,
          [box](int count) { box->setText(QString::number(count)); });

  spin->setEnabled(false);
  spin->SetSteps(1, 1);
  spin->SetTop(highest);
  spin->SetBottom(1);
  spin->SetValue(1);
  spin->setEnabled(true);
  box->setText(QString::number(spin->Value()));
  return *spin;
}

int ColumnChoiceDialog::ChosenColumn() const {
  return kolom_->Value();
}

void ColumnChoiceDialog::Confirm() {
  Store(tableau_);
  tableau_.blnUitvoeren = kTrue;
  accept();
}

void ColumnChoiceDialog::reject() {
  tableau_.blnUitvoeren = kFalse;
  FixedDialog::reject();
}

int HighestColumn(const Tableau& tableau) {
  return std::clamp(tableau.NrKolommen(), 1, kMaxColumns);
}

int HighestRow(const Tableau& tableau) {
  return std::clamp(tableau.NrVglen(), 1, kMaxRows);
}

}  // namespace tablaris
