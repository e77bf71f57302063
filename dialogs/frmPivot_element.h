#pragma once

#include "dialogs/fixed_dialog.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// Shows the pivot element the search found: intPivotRij and intPivotKolom, read on loading.
// OK is its one button, which Enter and Escape both press.
class TABLARIS_EXPORT frmPivot_element : public FixedDialog {
  Q_OBJECT

 public:
  frmPivot_element(const Tableau& tableau, QWidget* owner);
};

}  // namespace tablaris
