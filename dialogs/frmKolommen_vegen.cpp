/*
 * Builds the column-choice window for sweeping: to the base class's window for the kVegen choice
 * it adds a caption and a number field for the row.
 */
#include "dialogs/frmKolommen_vegen.h"

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"

namespace tablaris {

namespace {

constexpr int kVegenCaptionWidth = 1260;  // twips

}  // namespace

frmKolommen_vegen::frmKolommen_vegen(Tableau& tableau, QWidget* owner)
    : ColumnChoiceDialog(tableau, ColumnChoiceModel::Choice::kVegen, owner, "frmKolommen_vegen",
                         window_texts::kVegenCaption) {
  AddCaption("Label1", window_texts::kVegenMetRij, kVegenCaptionWidth, kLeftAligned);
  AddNumber(ColumnChoiceModel::Number::kRow, "txtRij", "VScrollRij");
}

}  // namespace tablaris
