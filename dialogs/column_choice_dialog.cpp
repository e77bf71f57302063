/*
 * Lays out one line of captions and numbers from left to right and keeps it in step with a model.
 * next_left_ is the shared cursor: AddCaption and AddNumber place their controls there and move it
 * on, so the order of calls is the order on screen. Key presses and spin moves go to the model
 * first, after which ShowModel writes the model's state back to the controls.
 */
#include "dialogs/column_choice_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_controls.h"
#include "dialogs/reversed_spin.h"
#include "face/window_texts.h"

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
// Works out at 1530 - 120 - 375 = 1035, with OK at 5070 - 120 - 1095 = 3855 and Annuleren at 3855
// - 120 - 1095 = 2640.
constexpr int kButtonTop = kClientHeight - kButtonGap - kButtonHeight;
constexpr int kOkLeft = kClientWidth - kButtonGap - kButtonWidth;
constexpr int kCancelLeft = kOkLeft - kButtonGap - kButtonWidth;

}  // namespace

ColumnChoiceDialog::ColumnChoiceDialog(Tableau& tableau, ColumnChoiceModel::Choice choice,
                                       QWidget* owner, const char* name, const char* caption)
    : FixedDialog(owner, name, caption, kClientWidth, kClientHeight),
      model_(tableau, choice),
      next_left_(kLineLeft) {
  // The buttons come before the first number, because AddNumber sets the tab order and a button
  // that does not exist yet is left out of it.
  QPushButton* cancel = AddCancelButton(kCancelLeft, kButtonTop);
  QPushButton* ok = AddOkButton(kOkLeft, kButtonTop);
  connect(ok, &QPushButton::clicked, this, &ColumnChoiceDialog::Confirm);
  connect(cancel, &QPushButton::clicked, this, &ColumnChoiceDialog::reject);

  AddCaption("Label2", window_texts::kKolom, kKolomCaptionWidth, kRightAligned);
  AddNumber(ColumnChoiceModel::Number::kColumn, "txtKolom", "VScrollKolom");
}

void ColumnChoiceDialog::AddCaption(const char* name, const char* text, int widthTwips,
                                    Qt::Alignment alignment) {
  AddLabel(*this, name, QString::fromUtf8(text), next_left_, kLineTop, widthTwips, kLineHeight,
           alignment);
  next_left_ += widthTwips + kGap;
}

void ColumnChoiceDialog::AddNumber(ColumnChoiceModel::Number number, const char* boxName,
                                   const char* spinName) {
  QLineEdit* box = AddLockedBox(*this, boxName, next_left_, kLineTop, kBoxWidth, kLineHeight);
  auto* spin =
      new ReversedSpin(this, spinName, next_left_ + kBoxWidth, kLineTop, kSpinSize, kSpinSize);
  // After the column caption next_left_ is 120 + 720 + 60 = 900, so the first box starts there,
  // its spin at 1395 and the next control at 1770.
  next_left_ += kBoxWidth + kSpinSize + kGap;
  AddCountKeys(*box, [this, number](CountPress press) {
    model_.Press(number, press);
    ShowModel();
  });
  PassFocusOn(*spin);
  connect(spin, &ReversedSpin::countChanged, this, [this, number](int value) {
    model_.Set(number, value);
    ShowModel();
  });
  // Stored before ShowModel, which fills in just the stored views; otherwise the new box would
  // stay empty.
  numbers_.push_back({number, box, spin});
  ShowModel();
}

void ColumnChoiceDialog::ShowModel() {
  for (const NumberView& view : numbers_) {
    view.spin->Mirror(model_.Spin(view.number));
    view.box->setText(QString::fromStdString(model_.Text(view.number)));
  }
}

void ColumnChoiceDialog::Confirm() {
  model_.Ok();
  accept();
}

void ColumnChoiceDialog::reject() {
  model_.Cancel();
  FixedDialog::reject();
}

}  // namespace tablaris
