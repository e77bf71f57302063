#pragma once

#include "dialogs/column_choice_dialog.h"
#include "numbers/exported.h"

namespace tablaris {

// Chooses the column that NormalizeColumn normalises: intNormeerKolom, written on OK.
class TABLARIS_EXPORT frmKolommen_normeren : public ColumnChoiceDialog {
  Q_OBJECT

 public:
  frmKolommen_normeren(Tableau& tableau, QWidget* owner);
};

}  // namespace tablaris
