/*
 * Lays out the new-problem window of the standard simplex method, with two counts to set and a
 * slack count that is only shown. The base class passes each change to the model and then calls
 * ShowDerivedCounts to refresh the slack box.
 */
#include "dialogs/frmNieuw_Simplex.h"

#include <QLabel>

#include "face/window_texts.h"

namespace tablaris {

namespace {

// Designed client height and row tops, in twips.
constexpr int kClientHeight = 1935;
constexpr int kDecisionTop = 450;
constexpr int kLessEqualTop = 810;
constexpr int kSlackTop = 1170;

}  // namespace

frmNieuw_Simplex::frmNieuw_Simplex(Tableau& tableau, QWidget* owner)
    : NewProblemDialog(tableau, NewProblemModel::Method::kSimplex, owner, "frmNieuw_Simplex",
                       kClientHeight, "Label5", window_texts::kNieuwSimplexTitle) {
  AddDecisionRow(kDecisionTop);

  AddSignCaption("Label3", "Image1", "Label1", window_texts::kLessEqualSign, kLessEqualTop);
  AddCountRow(ProblemCount::kLessEqual, "lblNrKleinerGelijkVglenM", "VScroll_NrKleinerGelijkVglenM",
              kLessEqualTop, kValueBoxWhite);

  AddCaption("Label4", window_texts::kSlackVar, kSlackTop);
  lblNrSlackVar_ = AddValueBox("lblNrSlackVar", kSlackTop);

  // Must come last: it calls ShowDerivedCounts, which dereferences lblNrSlackVar_.
  ShowModel();
}

void frmNieuw_Simplex::ShowDerivedCounts() {
  ShowCount(*lblNrSlackVar_, Model().Derived().slack);
}

}  // namespace tablaris
