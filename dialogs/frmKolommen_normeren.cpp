#include "dialogs/frmKolommen_normeren.h"

#include "dialogs/dialog_controls.h"

namespace tablaris {

namespace {

constexpr int kNormerenCaptionWidth = 1200;  // twips

}  // namespace

frmKolommen_normeren::frmKolommen_normeren(Tableau& tableau, QWidget* owner)
    : ColumnChoiceDialog(tableau, ColumnChoiceModel::Choice::kNormeren, owner,
                         "frmKolommen_normeren", " Kolom normeren") {
  AddCaption("Label1", "normeren", kNormerenCaptionWidth, kLeftAligned);
}

}  // namespace tablaris
