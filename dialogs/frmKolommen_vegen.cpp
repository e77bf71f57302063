#include "dialogs/frmKolommen_vegen.h"

#include <cstdint>

#include "dialogs/dialog_controls.h"
#include "dialogs/reversed_spin.h"

namespace tablaris {

namespace {

constexpr int kVegenCaptionWidth = 1260;  // twips

}  // namespace

frmKolommen_vegen::frmKolommen_vegen(Tableau& tableau, QWidget* owner)
    : ColumnChoiceDialog(tableau, owner, "frmKolommen_vegen", " Kolom vegen met een rij") {
  AddCaption("Label1", "vegen met rij :", kVegenCaptionWidth, kLeftAligned);
  // Only the constraint rows: the objective row is never swept with.
  rij_ = &AddNumber("txtRij", "VScrollRij", HighestRow(tableau));
}

void frmKolommen_vegen::Store(Tableau& tableau) const {
  tableau.intPivotKolom = static_cast<std::int16_t>(ChosenColumn());
  tableau.intPivotRij = static_cast<std::int16_t>(rij_->Value());
}

}  // namespace tablaris
