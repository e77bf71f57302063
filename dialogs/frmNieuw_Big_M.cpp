#include "dialogs/frmNieuw_Big_M.h"

#include "dialogs/dialog_controls.h"

#include <QLabel>
#include <algorithm>
#include <initializer_list>

#include "dialogs/reversed_spin.h"
#include "view/kind_look.h"
#include "view/twips.h"

namespace tablaris {

namespace {

constexpr char kTitle[] = "De \"Big-M\"-methode";

// Designed client height and row tops, in twips.
constexpr int kClientHeight = 3540;
constexpr int kDecisionTop = 420;
constexpr int kLessEqualTop = 780;
constexpr int kGreaterEqualTop = 1095;
constexpr int kEqualTop = 1410;
constexpr int kSlackTop = 1770;
constexpr int kSurplusTop = 2085;
constexpr int kArtificialTop = 2400;
constexpr int kBigMTop = 2760;

// The narrow marker inside the artificial count's box.
constexpr int kMarkerInset = 30;
constexpr int kMarkerWidth = 405;
constexpr int kMarkerHeight = 120;

// Each constraint kind is tinted with the extra variables it brings. The constraint kinds and
// the surplus variables wear the grid's colours of the same kinds; the slack box is a darker
// blue than the grid's slack columns, and the artificial box counts the artificial variables of
// both >= and = rows, which the grid tells apart.
const Colour kLessEqualBlue = LookOf(RowKind::kLessEqual).colour;
const Colour kGreaterEqualGreen = LookOf(RowKind::kGreaterEqual).colour;
const Colour kEqualPink = LookOf(RowKind::kEqual).colour;
const Colour kSurplusGreen = LookOf(ColumnKind::kSurplus).colour;
constexpr Colour kSlackBlue{0xC0, 0xC0, 0xFF};
constexpr Colour kArtificialRed{0xFF, 0xC0, 0xC0};
constexpr Colour kMarkerGreen{0x00, 0xFF, 0x00};

constexpr int kFewestM = 5;
constexpr int kMostM = 1000;
constexpr int kMStep = 5;

// A spin's limits when the other two kinds hold a and b constraints.
int TopBeside(int a, int b) {
  return kMostConstraints - a - b;
}
int BottomBeside(int a, int b) {
  return std::max(0, kFewestConstraints - a - b);
}

struct ConstraintCounts {
  int lessEqual;
  int greaterEqual;
  int equal;
};

// The model's counts within the spins' reach: scripts may have set any value.
ConstraintCounts IntoRange(const Tableau& tableau) {
  ConstraintCounts counts{std::clamp<int>(tableau.NrKleinerGelijkVglen, 0, kMostConstraints),
                          std::clamp<int>(tableau.NrGroterGelijkVglen, 0, kMostConstraints),
                          std::clamp<int>(tableau.NrGelijkVglen, 0, kMostConstraints)};
  // Too many in total: the = rows give way first, the <= rows last.
  int excess = counts.lessEqual + counts.greaterEqual + counts.equal - kMostConstraints;
  for (int* count : {&counts.equal, &counts.greaterEqual, &counts.lessEqual}) {
    const int cut = std::clamp(excess, 0, *count);
    *count -= cut;
    excess -= cut;
  }
  const int total = counts.lessEqual + counts.greaterEqual + counts.equal;
  if (total < kFewestConstraints) counts.lessEqual += kFewestConstraints - total;
  return counts;
}

}  // namespace

frmNieuw_Big_M::frmNieuw_Big_M(Tableau& tableau, QWidget* owner)
    : NewProblemDialog(owner, "frmNieuw_Big_M", kClientHeight, "Label6", kTitle),
      tableau_(tableau) {
  AddDecisionRow(kDecisionTop);

  AddSignCaption("Label3", "Image1", "Label1", kLessEqualSign, kLessEqualTop);
  const CountRow lessEqual =
      AddCountRow("lblNrKleinerGelijkVglenM", "VScroll_NrKleinerGelijkVglenM", kLessEqualTop,
                  kLessEqualBlue, 0, kMostConstraints);
  lblNrKleinerGelijkVglenM_ = lessEqual.box;
  VScroll_NrKleinerGelijkVglenM_ = lessEqual.spin;
  AddStrip("Label5", kLessEqualTop, kLessEqualBlue);

  AddSignCaption("Label8", "Image2", "Label11", kGreaterEqualSign, kGreaterEqualTop);
  const CountRow greaterEqual =
      AddCountRow("lblNrGroterGelijkVglenM", "VScroll_NrGroterGelijkVglenM", kGreaterEqualTop,
                  kGreaterEqualGreen, 0, kMostConstraints);
  lblNrGroterGelijkVglenM_ = greaterEqual.box;
  VScroll_NrGroterGelijkVglenM_ = greaterEqual.spin;
  AddStrip("Label7", kGreaterEqualTop, kGreaterEqualGreen);

  AddCaption("Label16", "Aantal = restricties :", kEqualTop);
  const CountRow equal = AddCountRow("lblNrGelijkVglenM", "VScroll_NrGelijkVglenM", kEqualTop,
                                     kEqualPink, 0, kMostConstraints);
  lblNrGelijkVglenM_ = equal.box;
  VScroll_NrGelijkVglenM_ = equal.spin;
  AddStrip("Label10", kEqualTop, kEqualPink);

  AddCaption("Label4", "Aantal spelingsvariabelen :", kSlackTop);
  lblNrSlackVar_ = AddValueBox("lblNrSlackVar", kSlackTop, kSlackBlue);
  AddCaption("Label9", "Aantal surplusvariabelen :", kSurplusTop);
  lblNrSurplusVar_ = AddValueBox("lblNrSurplusVar", kSurplusTop, kSurplusGreen);
  AddCaption("Label12", "Aantal kunstmatige variabelen :", kArtificialTop);
  lblNrKunstmatigeVar_ = AddValueBox("lblNrKunstmatigeVar", kArtificialTop, kArtificialRed);
  lblNrKunstmatigeVarA_ = new QLabel(this);
  lblNrKunstmatigeVarA_->setObjectName("lblNrKunstmatigeVarA");
  lblNrKunstmatigeVarA_->setGeometry(
      TwipsRect(0, 0, kMarkerWidth, kMarkerHeight)
          .translated(lblNrKunstmatigeVar_->pos() + TwipsPoint(kMarkerInset, kMarkerInset)));
  lblNrKunstmatigeVarA_->setTextFormat(Qt::PlainText);
  SetLabelBackground(*lblNrKunstmatigeVarA_, kMarkerGreen);

  AddCaption("Label14", "Big M = ", kBigMTop);
  const CountRow bigM =
      AddCountRow("lblNrBigMM", "VScroll_NrBigMM", kBigMTop, kValueBoxWhite, kFewestM, kMostM);
  lblNrBigMM_ = bigM.box;
  VScroll_NrBigMM_ = bigM.spin;
  VScroll_NrBigMM_->SetSteps(kMStep, kMStep);

  connect(VScroll_NrKleinerGelijkVglenM_, &ReversedSpin::countChanged, this,
          &frmNieuw_Big_M::VScroll_NrKleinerGelijkVglenM_Change);
  connect(VScroll_NrGroterGelijkVglenM_, &ReversedSpin::countChanged, this,
          &frmNieuw_Big_M::VScroll_NrGroterGelijkVglenM_Change);
  connect(VScroll_NrGelijkVglenM_, &ReversedSpin::countChanged, this,
          &frmNieuw_Big_M::VScroll_NrGelijkVglenM_Change);
  connect(VScroll_NrBigMM_, &ReversedSpin::countChanged, this,
          &frmNieuw_Big_M::VScroll_NrBigMM_Change);

  Open();
}

void frmNieuw_Big_M::Open() {
  tableau_.blnUitvoeren = kFalse;
  // The derived counts follow from the constraint counts, whatever the model held.
  const ConstraintCounts counts = IntoRange(tableau_);
  NrKleinerGelijkVglen_ = static_cast<std::int16_t>(counts.lessEqual);
  NrGroterGelijkVglen_ = static_cast<std::int16_t>(counts.greaterEqual);
  NrGelijkVglen_ = static_cast<std::int16_t>(counts.equal);
  BigM_ = static_cast<std::int16_t>(std::clamp<int>(tableau_.BigM, kFewestM, kMostM));

  ShowCount(*lblNrKleinerGelijkVglenM_, NrKleinerGelijkVglen_);
  ShowCount(*lblNrGroterGelijkVglenM_, NrGroterGelijkVglen_);
  ShowCount(*lblNrGelijkVglenM_, NrGelijkVglen_);
  ShowDerivedCounts();
  ShowCount(*lblNrBigMM_, BigM_);

  OpenDecisionCount(tableau_.NrBeslisVar);

  ReversedSpin& lessEqual = *VScroll_NrKleinerGelijkVglenM_;
  ReversedSpin& greaterEqual = *VScroll_NrGroterGelijkVglenM_;
  ReversedSpin& equal = *VScroll_NrGelijkVglenM_;
  for (ReversedSpin* spin : {&lessEqual, &greaterEqual, &equal})
    spin->setEnabled(false);
  // Each bound may move a spin, whose change re-limits the others: read the working values
  // afresh every time.
  lessEqual.SetTop(TopBeside(NrGroterGelijkVglen_, NrGelijkVglen_));
  lessEqual.SetBottom(BottomBeside(NrGroterGelijkVglen_, NrGelijkVglen_));
  greaterEqual.SetTop(TopBeside(NrKleinerGelijkVglen_, NrGelijkVglen_));
  greaterEqual.SetBottom(BottomBeside(NrKleinerGelijkVglen_, NrGelijkVglen_));
  equal.SetTop(TopBeside(NrGroterGelijkVglen_, NrKleinerGelijkVglen_));
  equal.SetBottom(BottomBeside(NrGroterGelijkVglen_, NrKleinerGelijkVglen_));
  lessEqual.SetValue(counts.lessEqual);
  greaterEqual.SetValue(counts.greaterEqual);
  equal.SetValue(counts.equal);
  for (ReversedSpin* spin : {&lessEqual, &greaterEqual, &equal})
    spin->setEnabled(true);

  SetWhileDisabled(*VScroll_NrBigMM_, BigM_);
}

void frmNieuw_Big_M::ShowDerivedCounts() {
  const DerivedCounts derived =
      DerivedCountsOf(NrKleinerGelijkVglen_, NrGroterGelijkVglen_, NrGelijkVglen_);
  ShowCount(*lblNrSlackVar_, derived.slack);
  ShowCount(*lblNrSurplusVar_, derived.surplus);
  ShowCount(*lblNrKunstmatigeVar_, derived.artificial);
  ShowCount(*lblNrKunstmatigeVarA_, derived.artificial);
}

void frmNieuw_Big_M::VScroll_NrKleinerGelijkVglenM_Change(int value) {
  NrKleinerGelijkVglen_ = static_cast<std::int16_t>(value);
  ShowCount(*lblNrKleinerGelijkVglenM_, NrKleinerGelijkVglen_);
  ShowDerivedCounts();
  VScroll_NrGroterGelijkVglenM_->SetTop(TopBeside(NrKleinerGelijkVglen_, NrGelijkVglen_));
  VScroll_NrGelijkVglenM_->SetTop(TopBeside(NrGroterGelijkVglen_, NrKleinerGelijkVglen_));
  VScroll_NrGroterGelijkVglenM_->SetBottom(BottomBeside(NrKleinerGelijkVglen_, NrGelijkVglen_));
  VScroll_NrGelijkVglenM_->SetBottom(BottomBeside(NrGroterGelijkVglen_, NrKleinerGelijkVglen_));
}

void frmNieuw_Big_M::VScroll_NrGroterGelijkVglenM_Change(int value) {
  NrGroterGelijkVglen_ = static_cast<std::int16_t>(value);
  ShowCount(*lblNrGroterGelijkVglenM_, NrGroterGelijkVglen_);
  ShowDerivedCounts();
  VScroll_NrGelijkVglenM_->SetTop(TopBeside(NrGroterGelijkVglen_, NrKleinerGelijkVglen_));
  VScroll_NrKleinerGelijkVglenM_->SetTop(TopBeside(NrGroterGelijkVglen_, NrGelijkVglen_));
  VScroll_NrGelijkVglenM_->SetBottom(BottomBeside(NrGroterGelijkVglen_, NrKleinerGelijkVglen_));
  VScroll_NrKleinerGelijkVglenM_->SetBottom(BottomBeside(NrGroterGelijkVglen_, NrGelijkVglen_));
}

void frmNieuw_Big_M::VScroll_NrGelijkVglenM_Change(int value) {
  NrGelijkVglen_ = static_cast<std::int16_t>(value);
  ShowCount(*lblNrGelijkVglenM_, NrGelijkVglen_);
  ShowDerivedCounts();
  VScroll_NrGroterGelijkVglenM_->SetTop(TopBeside(NrKleinerGelijkVglen_, NrGelijkVglen_));
  VScroll_NrKleinerGelijkVglenM_->SetTop(TopBeside(NrGroterGelijkVglen_, NrGelijkVglen_));
  VScroll_NrGroterGelijkVglenM_->SetBottom(BottomBeside(NrKleinerGelijkVglen_, NrGelijkVglen_));
  VScroll_NrKleinerGelijkVglenM_->SetBottom(BottomBeside(NrGroterGelijkVglen_, NrGelijkVglen_));
}

void frmNieuw_Big_M::VScroll_NrBigMM_Change(int value) {
  BigM_ = static_cast<std::int16_t>(value);
  ShowCount(*lblNrBigMM_, BigM_);
}

void frmNieuw_Big_M::OKButton_Click() {
  StoreCounts(tableau_, NrKleinerGelijkVglen_, NrGroterGelijkVglen_, NrGelijkVglen_);
  tableau_.BigM = BigM_;
  accept();
}

}  // namespace tablaris
