#pragma once

#include <array>

#include "dialogs/fixed_dialog.h"
#include "engine/model/tableau.h"
#include "face/result_windows.h"
#include "numbers/exported.h"

class QLabel;
class QLineEdit;

namespace tablaris {

// The current basic solution: for each constraint row the name of its basic variable and its
// value, and the value of F. The view of BasisSolutionModel, which reads them on loading.
class TABLARIS_EXPORT frmBasis_Oplossing : public FixedDialog {
  Q_OBJECT

 public:
  frmBasis_Oplossing(Tableau& tableau, QWidget* owner);

 private:
  void CreateRows();
  void ShowModel();

  BasisSolutionModel model_;
  QLabel* lblFRL_ = nullptr;
  // Index 0 unused, as in the model.
  std::array<QLabel*, kMaxRows + 1> lblBasisVar_{};
  std::array<QLabel*, kMaxRows + 1> lblGelijk_{};
  std::array<QLineEdit*, kMaxRows + 1> txtRL_{};
};

}  // namespace tablaris
