#pragma once

#include <string>
#include <vector>

#include "engine/model/tableau.h"
#include "face/count_spin.h"

namespace tablaris {

// The model of the two column windows: frmKolommen_normeren chooses the column that
// NormalizeColumn normalises (intNormeerKolom), frmKolommen_vegen the column that SweepColumn
// sweeps and the row it sweeps with (intPivotKolom, intPivotRij). Opening lowers blnUitvoeren
// and starts every number at 1; OK writes the chosen numbers and raises blnUitvoeren; Annuleren
// and the window's close button write nothing and leave blnUitvoeren lowered.
class ColumnChoiceModel {
 public:
  enum class Choice { kNormeren, kVegen };
  // The numbers of the window's line, from left to right.
  enum class Number { kColumn, kRow };

  ColumnChoiceModel(Tableau& tableau, Choice choice);

  Choice Of() const { return choice_; }
  // Whether the window chooses this number: only frmKolommen_vegen chooses a row.
  bool Has(Number number) const;
  const CountSpin& Spin(Number number) const;
  // The text of the number's locked box: the number alone ("3").
  std::string Text(Number number) const;

  // The learner moves a spin: to a number (kept within its limits), or by one press of an
  // arrow (Up and Down in its value box are those presses too). A number the window lacks is left
  // alone.
  void Set(Number number, int value);
  void Press(Number number, CountPress press);

  void Ok();
  void Cancel();

 private:
  Tableau& tableau_;
  Choice choice_;
  CountSpin column_;
  CountSpin row_;
};

// The highest column and row to choose from: the model's counts, which a script may have set
// to anything, kept within one position and the arrays. Only the constraint rows: the
// objective row is never swept with.
int HighestColumn(const Tableau& tableau);
int HighestRow(const Tableau& tableau);

}  // namespace tablaris
