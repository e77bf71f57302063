#pragma once

#include <cstdint>

#include "dialogs/fixed_dialog.h"
#include "engine/tableau.h"
#include "numbers/exported.h"
#include "view/colour.h"

class QLabel;

namespace tablaris {

class ReversedSpin;

// Background of the value boxes of counts the learner sets.
constexpr Colour kValueBoxWhite{0xFF, 0xFF, 0xFF};

// Limits of the number of decision variables, and of the constraints: of the <= rows in
// frmNieuw_Simplex, of all rows together in frmNieuw_Big_M.
constexpr int kFewestDecisionVariables = 2;
constexpr int kMostDecisionVariables = 10;
constexpr int kFewestConstraints = 2;
constexpr int kMostConstraints = 10;
static_assert(kMostConstraints <= kMaxRows);
// Decision, surplus and artificial columns at their most.
static_assert(kMostDecisionVariables + 2 * kMostConstraints <= kMaxColumns);

constexpr char kLessEqualSign[] = "\u2264";
constexpr char kGreaterEqualSign[] = "\u2265";

// What frmNieuw_Simplex and frmNieuw_Big_M share: the yellow title, rows of a right-aligned
// caption, a bordered value box and a spin right of it, the decision-variable row, and the
// buttons OK and Annuleren (Annuleren closes the window and leaves the model alone).
// Geometry is in twips; every row shares the same columns.
class TABLARIS_EXPORT NewProblemDialog : public FixedDialog {
  Q_OBJECT

 protected:
  NewProblemDialog(QWidget* owner, const char* name, int clientHeightTwips, const char* titleName,
                   const char* titleText);

  // Writes the working values into the model and closes the window.
  virtual void OKButton_Click() = 0;

  QLabel* AddCaption(const char* name, const char* text, int top);
  // "Aantal", a sign picture and "restricties :", read as one right-aligned caption.
  void AddSignCaption(const char* wordName, const char* signName, const char* restName,
                      const char* sign, int top);
  QLabel* AddValueBox(const char* name, int top);
  QLabel* AddValueBox(const char* name, int top, Colour background);
  // A spin right of the row's value box; it never keeps the keyboard focus.
  ReversedSpin* AddSpin(const char* name, int top, int lowest, int highest);
  // A value box with its spin, the box the keyboard's way to the count.
  struct CountRow {
    QLabel* box;
    ReversedSpin* spin;
  };
  CountRow AddCountRow(const char* boxName, const char* spinName, int top, Colour background,
                       int lowest, int highest);
  // A captionless colour strip right of the row's spin.
  QLabel* AddStrip(const char* name, int top, Colour colour);

  void AddDecisionRow(int top);
  // Brings the model's count into range first: scripts may have set any value.
  void OpenDecisionCount(std::int16_t modelCount);
  static void SetWhileDisabled(ReversedSpin& spin, int count);
  // A value box shows its count with the sign position in front (" 3").
  static void ShowCount(QLabel& box, int count);

  // OK's writing: the decision and constraint counts, the counts the model derives from
  // them, and the raised go-ahead flag.
  void StoreCounts(Tableau& tableau, std::int16_t kleinerGelijk, std::int16_t groterGelijk,
                   std::int16_t gelijk) const;

  std::int16_t NrBeslisVar_ = 0;

 private:
  void VScroll_NrBeslisVarM_Change(int value);

  QLabel* lblNrBeslisVarM_ = nullptr;
  ReversedSpin* VScroll_NrBeslisVarM_ = nullptr;
};

}  // namespace tablaris
