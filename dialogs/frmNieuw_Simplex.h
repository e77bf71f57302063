#pragma once

#include <cstdint>

#include "dialogs/new_problem_dialog.h"
#include "engine/tableau.h"
#include "numbers/exported.h"

class QLabel;

namespace tablaris {

class ReversedSpin;

// The size of a new standard simplex problem: decision variables and <= constraints, each of
// which brings a slack variable. Reads the model when made, writes it only on OK.
class TABLARIS_EXPORT frmNieuw_Simplex : public NewProblemDialog {
  Q_OBJECT

 public:
  frmNieuw_Simplex(Tableau& tableau, QWidget* owner);

 private:
  void Open();
  // The slack count that follows from the working <= count.
  void ShowSlack();
  void VScroll_NrKleinerGelijkVglenM_Change(int value);
  void OKButton_Click() override;

  Tableau& tableau_;
  std::int16_t NrKleinerGelijkVglen_ = 0;

  QLabel* lblNrKleinerGelijkVglenM_ = nullptr;
  QLabel* lblNrSlackVar_ = nullptr;
  ReversedSpin* VScroll_NrKleinerGelijkVglenM_ = nullptr;
};

}  // namespace tablaris
