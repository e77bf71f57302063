#include "dialogs/frmNieuw_Big_M.h"

#include <QLabel>

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"
#include "view/kind_look.h"
#include "view/twips.h"

namespace tablaris {

namespace {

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

}  // namespace

frmNieuw_Big_M::frmNieuw_Big_M(Tableau& tableau, QWidget* owner)
    : NewProblemDialog(tableau, NewProblemModel::Method::kBigM, owner, "frmNieuw_Big_M",
                       kClientHeight, "Label6", window_texts::kNieuwBigMTitle) {
  AddDecisionRow(kDecisionTop);

  AddSignCaption("Label3", "Image1", "Label1", window_texts::kLessEqualSign, kLessEqualTop);
  AddCountRow(ProblemCount::kLessEqual, "lblNrKleinerGelijkVglenM", "VScroll_NrKleinerGelijkVglenM",
              kLessEqualTop, kLessEqualBlue);
  AddStrip("Label5", kLessEqualTop, kLessEqualBlue);

  AddSignCaption("Label8", "Image2", "Label11", window_texts::kGreaterEqualSign, kGreaterEqualTop);
  AddCountRow(ProblemCount::kGreaterEqual, "lblNrGroterGelijkVglenM",
              "VScroll_NrGroterGelijkVglenM", kGreaterEqualTop, kGreaterEqualGreen);
  AddStrip("Label7", kGreaterEqualTop, kGreaterEqualGreen);

  AddCaption("Label16", window_texts::kGelijkVglen, kEqualTop);
  AddCountRow(ProblemCount::kEqual, "lblNrGelijkVglenM", "VScroll_NrGelijkVglenM", kEqualTop,
              kEqualPink);
  AddStrip("Label10", kEqualTop, kEqualPink);

  AddCaption("Label4", window_texts::kSlackVar, kSlackTop);
  lblNrSlackVar_ = AddValueBox("lblNrSlackVar", kSlackTop, kSlackBlue);
  AddCaption("Label9", window_texts::kSurplusVar, kSurplusTop);
  lblNrSurplusVar_ = AddValueBox("lblNrSurplusVar", kSurplusTop, kSurplusGreen);
  AddCaption("Label12", window_texts::kKunstmatigeVar, kArtificialTop);
  lblNrKunstmatigeVar_ = AddValueBox("lblNrKunstmatigeVar", kArtificialTop, kArtificialRed);
  lblNrKunstmatigeVarA_ = new QLabel(this);
  lblNrKunstmatigeVarA_->setObjectName("lblNrKunstmatigeVarA");
  lblNrKunstmatigeVarA_->setGeometry(
      TwipsRect(0, 0, kMarkerWidth, kMarkerHeight)
          .translated(lblNrKunstmatigeVar_->pos() + TwipsPoint(kMarkerInset, kMarkerInset)));
  lblNrKunstmatigeVarA_->setTextFormat(Qt::PlainText);
  SetLabelBackground(*lblNrKunstmatigeVarA_, kMarkerGreen);

  AddCaption("Label14", window_texts::kBigM, kBigMTop);
  AddCountRow(ProblemCount::kBigM, "lblNrBigMM", "VScroll_NrBigMM", kBigMTop, kValueBoxWhite);

  ShowModel();
}

void frmNieuw_Big_M::ShowDerivedCounts() {
  const DerivedCounts derived = Model().Derived();
  ShowCount(*lblNrSlackVar_, derived.slack);
  ShowCount(*lblNrSurplusVar_, derived.surplus);
  ShowCount(*lblNrKunstmatigeVar_, derived.artificial);
  ShowCount(*lblNrKunstmatigeVarA_, derived.artificial);
}

}  // namespace tablaris
