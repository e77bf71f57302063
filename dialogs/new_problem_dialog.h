#pragma once

#include <vector>

#include "dialogs/fixed_dialog.h"
#include "engine/model/tableau.h"
#include "face/new_problem_model.h"
#include "numbers/exported.h"
#include "view/colour.h"

class QLabel;

namespace tablaris {

class ReversedSpin;

// Background of the value boxes of counts the learner sets.
constexpr Colour kValueBoxWhite{0xFF, 0xFF, 0xFF};

// What frmNieuw_Simplex and frmNieuw_Big_M share: the yellow title, rows of a right-aligned
// caption, a bordered value box and a spin right of it, the decision-variable row, and the
// buttons OK and Annuleren. A view of NewProblemModel: it shows the model's spins and counts
// and hands every move of a spin, by the mouse or the keys, to the model. Geometry is in twips;
// every row shares the same columns.
class TABLARIS_EXPORT NewProblemDialog : public FixedDialog {
  Q_OBJECT

 protected:
  NewProblemDialog(Tableau& tableau, NewProblemModel::Method method, QWidget* owner,
                   const char* name, int clientHeightTwips, const char* titleName,
                   const char* titleText);

  QLabel* AddCaption(const char* name, const char* text, int top);
  // "Aantal", a sign picture and "restricties :", read as one right-aligned caption.
  void AddSignCaption(const char* wordName, const char* signName, const char* restName,
                      const char* sign, int top);
  QLabel* AddValueBox(const char* name, int top);
  QLabel* AddValueBox(const char* name, int top, Colour background);
  // A count's value box with its spin right of it, the box the keyboard's way to the count;
  // the spin never keeps the keyboard focus.
  void AddCountRow(ProblemCount count, const char* boxName, const char* spinName, int top,
                   Colour background);
  // A captionless colour strip right of the row's spin.
  QLabel* AddStrip(const char* name, int top, Colour colour);

  void AddDecisionRow(int top);
  // Shows every spin and count of the model, then the counts derived from them.
  void ShowModel();
  virtual void ShowDerivedCounts() = 0;
  // A value box shows its count with the sign position in front (" 3").
  static void ShowCount(QLabel& box, int count);

  const NewProblemModel& Model() const { return model_; }

 private:
  struct CountRow {
    ProblemCount count;
    QLabel* box;
    ReversedSpin* spin;
  };

  void OKButton_Click();

  NewProblemModel model_;
  std::vector<CountRow> rows_;
};

}  // namespace tablaris
