/*
 * Shows the row and column of the pivot element in two captioned boxes above a single OK button.
 * The constructor reads the tableau once and copies the texts into labels, so an open window does
 * not follow later changes to the tableau.
 */
#include "dialogs/frmPivot_element.h"

#include <QPushButton>

#include "dialogs/dialog_controls.h"
#include "face/result_windows.h"
#include "face/window_texts.h"

namespace tablaris {

namespace {

// In twips.
constexpr int kClientWidth = 2115;
constexpr int kClientHeight = 1230;

constexpr int kCaptionLeft = 90;
constexpr int kCaptionWidth = 1185;
constexpr int kValueLeft = 1335;
constexpr int kValueWidth = 660;
constexpr int kLineHeight = 285;
constexpr int kRijTop = 90;
// The second row starts 330 twips below the first, which leaves 45 between boxes that are 285
// high.
constexpr int kKolomTop = 420;

constexpr int kOkLeft = (kClientWidth - kButtonWidth) / 2;
constexpr int kOkBottomMargin = 60;
// Measured up from the bottom edge, so changing the client height moves the button but not the two
// rows.
constexpr int kOkTop = kClientHeight - kOkBottomMargin - kButtonHeight;

}  // namespace

frmPivot_element::frmPivot_element(const Tableau& tableau, QWidget* owner)
    : FixedDialog(owner, "frmPivot_element", window_texts::kPivotCaption, kClientWidth,
                  kClientHeight) {
  const PivotElementContent pivot = PivotElementOf(tableau);
  AddLabel(*this, "Label2", QString::fromUtf8(window_texts::kPivotRij), kCaptionLeft, kRijTop,
           kCaptionWidth, kLineHeight);
  AddBorderedLabel(*this, "lblPivot_rij", QString::fromStdString(pivot.row), kValueLeft, kRijTop,
                   kValueWidth, kLineHeight, kCentred);
  AddLabel(*this, "Label1", QString::fromUtf8(window_texts::kPivotKolom), kCaptionLeft, kKolomTop,
           kCaptionWidth, kLineHeight);
  AddBorderedLabel(*this, "lblPivot_kolom", QString::fromStdString(pivot.column), kValueLeft,
                   kKolomTop, kValueWidth, kLineHeight, kCentred);
  QPushButton* ok = AddOkButton(kOkLeft, kOkTop);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tablaris
