#pragma once

#include "dialogs/new_problem_dialog.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

class QLabel;

namespace tablaris {

// The size of a new standard simplex problem: decision variables and <= constraints, each of
// which brings a slack variable. The view of NewProblemModel's standard method.
class TABLARIS_EXPORT frmNieuw_Simplex : public NewProblemDialog {
  Q_OBJECT

 public:
  frmNieuw_Simplex(Tableau& tableau, QWidget* owner);

 private:
  void ShowDerivedCounts() override;

  QLabel* lblNrSlackVar_ = nullptr;
};

}  // namespace tablaris
