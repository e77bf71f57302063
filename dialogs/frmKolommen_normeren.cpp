#include "dialogs/frmKolommen_normeren.h"

#include <cstdint>

#include "dialogs/dialog_controls.h"

namespace tablaris {

namespace {

constexpr int kNormerenCaptionWidth = 1200;  // twips

}  // namespace

frmKolommen_normeren::frmKolommen_normeren(Tableau& tableau, QWidget* owner)
    : ColumnChoiceDialog(tableau, owner, "frmKolommen_normeren", " Kolom normeren") {
  AddCaption("Label1", "normeren", kNormerenCaptionWidth, kLeftAligned);
}

void frmKolommen_normeren::Store(Tableau& tableau) const {
  tableau.intNormeerKolom = static_cast<std::int16_t>(ChosenColumn());
}

}  // namespace tablaris
