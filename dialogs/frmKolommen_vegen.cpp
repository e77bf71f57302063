#include "dialogs/frmKolommen_vegen.h"

#include "dialogs/dialog_controls.h"

namespace tablaris {

namespace {

constexpr int kVegenCaptionWidth = 1260;  // twips

}  // namespace

frmKolommen_vegen::frmKolommen_vegen(Tableau& tableau, QWidget* owner)
    : ColumnChoiceDialog(tableau, ColumnChoiceModel::Choice::kVegen, owner, "frmKolommen_vegen",
                         " Kolom vegen met een rij") {
  AddCaption("Label1", "vegen met rij :", kVegenCaptionWidth, kLeftAligned);
  AddNumber(ColumnChoiceModel::Number::kRow, "txtRij", "VScrollRij");
}

}  // namespace tablaris
