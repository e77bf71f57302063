#pragma once

#include <cstdint>

#include "dialogs/new_problem_dialog.h"
#include "engine/tableau.h"
#include "numbers/exported.h"

class QLabel;

namespace tablaris {

class ReversedSpin;

// The size of a new Big-M problem: decision variables, <=, >= and = constraints (2 to 10 in
// all) and the value of M, with the slack, surplus and artificial variables that follow.
// Reads the model when made, writes it only on OK.
class TABLARIS_EXPORT frmNieuw_Big_M : public NewProblemDialog {
  Q_OBJECT

 public:
  frmNieuw_Big_M(Tableau& tableau, QWidget* owner);

 private:
  void Open();
  // The slack, surplus and artificial counts that follow from the working constraint counts.
  void ShowDerivedCounts();
  void VScroll_NrKleinerGelijkVglenM_Change(int value);
  void VScroll_NrGroterGelijkVglenM_Change(int value);
  void VScroll_NrGelijkVglenM_Change(int value);
  void VScroll_NrBigMM_Change(int value);
  void OKButton_Click() override;

  Tableau& tableau_;
  std::int16_t NrKleinerGelijkVglen_ = 0;
  std::int16_t NrGroterGelijkVglen_ = 0;
  std::int16_t NrGelijkVglen_ = 0;
  std::int16_t BigM_ = 0;

  QLabel* lblNrKleinerGelijkVglenM_ = nullptr;
  QLabel* lblNrGroterGelijkVglenM_ = nullptr;
  QLabel* lblNrGelijkVglenM_ = nullptr;
  QLabel* lblNrSlackVar_ = nullptr;
  QLabel* lblNrSurplusVar_ = nullptr;
  QLabel* lblNrKunstmatigeVar_ = nullptr;
  QLabel* lblNrKunstmatigeVarA_ = nullptr;
  QLabel* lblNrBigMM_ = nullptr;
  ReversedSpin* VScroll_NrKleinerGelijkVglenM_ = nullptr;
  ReversedSpin* VScroll_NrGroterGelijkVglenM_ = nullptr;
  ReversedSpin* VScroll_NrGelijkVglenM_ = nullptr;
  ReversedSpin* VScroll_NrBigMM_ = nullptr;
};

}  // namespace tablaris
