#pragma once

#include "dialogs/column_choice_dialog.h"
#include "numbers/exported.h"

namespace tablaris {

// Chooses the column that SweepColumn sweeps and the row it sweeps with: intPivotKolom and
// intPivotRij, written on OK.
class TABLARIS_EXPORT frmKolommen_vegen : public ColumnChoiceDialog {
  Q_OBJECT

 public:
  frmKolommen_vegen(Tableau& tableau, QWidget* owner);
};

}  // namespace tablaris
