#pragma once

#include <Qt>
#include <vector>

#include "dialogs/fixed_dialog.h"
#include "engine/model/tableau.h"
#include "face/column_choice_model.h"

class QLineEdit;

namespace tablaris {

class ReversedSpin;

// What the two column dialogs share: one line read from left to right, of captions and of
// numbers that each show in a locked box beside the spin that chooses them, with Cancel and
// OK below. The line starts with the column: "Kolom :", txtKolom and VScrollKolom. A view of
// ColumnChoiceModel: it shows the model's numbers and hands every move of a spin, OK and
// Annuleren to the model.
class ColumnChoiceDialog : public FixedDialog {
  Q_OBJECT

 public:
  // Cancel, and the window's close button.
  void reject() override;

 protected:
  ColumnChoiceDialog(Tableau& tableau, ColumnChoiceModel::Choice choice, QWidget* owner,
                     const char* name, const char* caption);

  // The next caption of the line, widthTwips wide.
  void AddCaption(const char* name, const char* text, int widthTwips, Qt::Alignment alignment);
  // The next number of the line: its box, then its spin.
  void AddNumber(ColumnChoiceModel::Number number, const char* boxName, const char* spinName);

 private:
  struct NumberView {
    ColumnChoiceModel::Number number;
    QLineEdit* box;
    ReversedSpin* spin;
  };

  void Confirm();
  void ShowModel();

  ColumnChoiceModel model_;
  int next_left_;  // twips
  std::vector<NumberView> numbers_;
};

}  // namespace tablaris
