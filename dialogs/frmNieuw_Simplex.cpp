#include "dialogs/frmNieuw_Simplex.h"

#include <QLabel>
#include <algorithm>

#include "dialogs/reversed_spin.h"

namespace tablaris {

namespace {

constexpr char kTitle[] = "De Standaard Simplex-methode";

// Designed client height and row tops, in twips.
constexpr int kClientHeight = 1935;
constexpr int kDecisionTop = 450;
constexpr int kLessEqualTop = 810;
constexpr int kSlackTop = 1170;

}  // namespace

frmNieuw_Simplex::frmNieuw_Simplex(Tableau& tableau, QWidget* owner)
    : NewProblemDialog(owner, "frmNieuw_Simplex", kClientHeight, "Label5", kTitle),
      tableau_(tableau) {
  AddDecisionRow(kDecisionTop);

  AddSignCaption("Label3", "Image1", "Label1", kLessEqualSign, kLessEqualTop);
  const CountRow lessEqual =
      AddCountRow("lblNrKleinerGelijkVglenM", "VScroll_NrKleinerGelijkVglenM", kLessEqualTop,
                  kValueBoxWhite, kFewestConstraints, kMostConstraints);
  lblNrKleinerGelijkVglenM_ = lessEqual.box;
  VScroll_NrKleinerGelijkVglenM_ = lessEqual.spin;
  connect(VScroll_NrKleinerGelijkVglenM_, &ReversedSpin::countChanged, this,
          &frmNieuw_Simplex::VScroll_NrKleinerGelijkVglenM_Change);

  AddCaption("Label4", "Aantal spelingsvariabelen :", kSlackTop);
  lblNrSlackVar_ = AddValueBox("lblNrSlackVar", kSlackTop);

  Open();
}

void frmNieuw_Simplex::Open() {
  tableau_.blnUitvoeren = kFalse;
  OpenDecisionCount(tableau_.NrBeslisVar);
  // After a Big-M problem the model may hold fewer than two <= constraints.
  NrKleinerGelijkVglen_ = static_cast<std::int16_t>(
      std::clamp<int>(tableau_.NrKleinerGelijkVglen, kFewestConstraints, kMostConstraints));
  ShowCount(*lblNrKleinerGelijkVglenM_, NrKleinerGelijkVglen_);
  ShowSlack();
  SetWhileDisabled(*VScroll_NrKleinerGelijkVglenM_, NrKleinerGelijkVglen_);
}

void frmNieuw_Simplex::VScroll_NrKleinerGelijkVglenM_Change(int value) {
  NrKleinerGelijkVglen_ = static_cast<std::int16_t>(value);
  ShowCount(*lblNrKleinerGelijkVglenM_, NrKleinerGelijkVglen_);
  ShowSlack();
}

void frmNieuw_Simplex::ShowSlack() {
  ShowCount(*lblNrSlackVar_, DerivedCountsOf(NrKleinerGelijkVglen_, 0, 0).slack);
}

void frmNieuw_Simplex::OKButton_Click() {
  StoreCounts(tableau_, NrKleinerGelijkVglen_, 0, 0);
  accept();
}

}  // namespace tablaris
