/*
 * Builds the column-choice window for normalising: the base class sets up the window for the
 * kNormeren choice, and this constructor adds only the left-aligned caption.
 */
#include "dialogs/frmKolommen_normeren.h"

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"

namespace tablaris {

namespace {

constexpr int kNormerenCaptionWidth = 1200;  // twips

}  // namespace

frmKolommen_normeren::frmKolommen_normeren(Tableau& tableau, QWidget* owner)
    : ColumnChoiceDialog(tableau, ColumnChoiceModel::Choice::kNormeren, owner,
                         "frmKolommen_normeren", window_texts::kNormerenCaption) {
  AddCaption("Label1", window_texts::kNormeren, kNormerenCaptionWidth, kLeftAligned);
}

}  // namespace tablaris
