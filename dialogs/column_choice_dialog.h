#pragma once

#include <Qt>

#include "dialogs/fixed_dialog.h"
#include "engine/tableau.h"

namespace tablaris {

class ReversedSpin;

// What the two column dialogs share: one line read from left to right, of captions and of
// numbers that each show in a locked box beside the spin that chooses them, with Cancel and
// OK below. The line starts with the column: "Kolom :", txtKolom and VScrollKolom. Opening lowers
// blnUitvoeren and starts every number at 1; only OK writes the chosen numbers, and then raises
// blnUitvoeren.
class ColumnChoiceDialog : public FixedDialog {
  Q_OBJECT

 public:
  // Cancel, and the window's close button.
  void reject() override;

 protected:
  ColumnChoiceDialog(Tableau& tableau, QWidget* owner, const char* name, const char* caption);

  // The next caption of the line, widthTwips wide.
  void AddCaption(const char* name, const char* text, int widthTwips, Qt::Alignment alignment);
  // The next number of the line: its box, then its spin, running from 1 to highest.
  ReversedSpin& AddNumber(const char* boxName, const char* spinName, int highest);

  // OK: the chosen numbers into the model.
  virtual void Store(Tableau& tableau) const = 0;

  int ChosenColumn() const;

 private:
  void Confirm();

  Tableau& tableau_;
  int next_left_;  // twips
  ReversedSpin* kolom_ = nullptr;
};

// The highest column and row to choose from: the model's counts, which a script may have set
// to anything, kept within one position and the arrays.
int HighestColumn(const Tableau& tableau);
int HighestRow(const Tableau& tableau);

}  // namespace tablaris
