#pragma once

#include "dialogs/new_problem_dialog.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

class QLabel;

namespace tablaris {

// The size of a new Big-M problem: decision variables, <=, >= and = constraints (2 to 10 in
// all) and the value of M, with the slack, surplus and artificial variables that follow. The
// view of NewProblemModel's Big-M method.
class TABLARIS_EXPORT frmNieuw_Big_M : public NewProblemDialog {
  Q_OBJECT

 public:
  frmNieuw_Big_M(Tableau& tableau, QWidget* owner);

 private:
  void ShowDerivedCounts() override;

  QLabel* lblNrSlackVar_ = nullptr;
  QLabel* lblNrSurplusVar_ = nullptr;
  QLabel* lblNrKunstmatigeVar_ = nullptr;
  QLabel* lblNrKunstmatigeVarA_ = nullptr;
};

}  // namespace tablaris
