/*
 * Builds the common frame of the new-problem windows and keeps it in step with a NewProblemModel.
 * A derived constructor adds its rows and then calls ShowModel. From then on a key press or a spin
 * move goes to the model first, and ShowModel refreshes the rows from it, so the boxes show what
 * the model accepted rather than what was asked for.
 */
#include "dialogs/new_problem_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "dialogs/dialog_controls.h"
#include "dialogs/reversed_spin.h"
#include "face/window_texts.h"
#include "view/twips.h"

namespace tablaris {

namespace {

constexpr int kClientWidth = 5070;

constexpr int kTitleHeight = 330;
constexpr Colour kTitleYellow{0xFF, 0xFF, 0xC0};

// The columns of a row: caption, value box, spin, colour strip.
constexpr int kRowHeight = 285;
constexpr int kCaptionLeft = 240;
constexpr int kCaptionRight = 2955;
constexpr int kBoxLeft = 3060;
constexpr int kBoxWidth = 690;
constexpr int kSpinLeft = kBoxLeft + kBoxWidth;
constexpr int kSpinWidth = 315;
// Works out at 3750 + 315 + 75 = 4140. The strip then ends at 4830, which leaves the same 240
// twips at the right edge as kCaptionLeft leaves at the left.
constexpr int kStripLeft = kSpinLeft + kSpinWidth + 75;
constexpr int kStripWidth = 690;

// The sign caption, right to left: "restricties :", the 7 x 18 pixel sign, a blank, "Aantal".
constexpr int kRestWidth = 855;
constexpr int kRestLeft = kCaptionRight - kRestWidth;
constexpr int kSignWidth = 105;
constexpr int kSignHeight = 270;
constexpr int kSignLeft = kRestLeft - kSignWidth;
// The 45 twips stand for the blank between the word and the sign. The chain runs back from
// kCaptionRight: 2955 - 855 = 2100, less 105 is 1995, less 45 is 1950.
constexpr int kWordRight = kSignLeft - 45;

constexpr int kButtonGap = 120;
constexpr int kButtonBottomMargin = 90;
// Centres the two buttons and the gap between them as one group, with the cancel button on the
// left.
constexpr int kCancelLeft = (kClientWidth - 2 * kButtonWidth - kButtonGap) / 2;
constexpr int kOkLeft = kCancelLeft + kButtonWidth + kButtonGap;

}  // namespace

// Leaves the rows to the derived constructor. ShowModel cannot be called from here, because it
// ends in ShowDerivedCounts, which is still pure virtual at this point.
NewProblemDialog::NewProblemDialog(Tableau& tableau, NewProblemModel::Method method, QWidget* owner,
                                   const char* name, int clientHeightTwips, const char* titleName,
                                   const char* titleText)
    : FixedDialog(owner, name, window_texts::kNieuwCaption, kClientWidth, clientHeightTwips),
      model_(tableau, method) {
  QLabel* title = AddBorderedLabel(*this, titleName, QString::fromUtf8(titleText), 0, 0,
                                   kClientWidth, kTitleHeight, kCentred);
  SetLabelBackground(*title, kTitleYellow);

  const int buttonTop = clientHeightTwips - kButtonBottomMargin - kButtonHeight;
  QPushButton* ok = AddOkButton(kOkLeft, buttonTop);
  QPushButton* cancel = AddCancelButton(kCancelLeft, buttonTop);
  connect(ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  // Cancelling goes straight to reject, so the model's Ok is not called.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLabel* NewProblemDialog::AddCaption(const char* name, const char* text, int top) {
  return AddLabel(*this, name, QString::fromUtf8(text), kCaptionLeft, top,
                  kCaptionRight - kCaptionLeft, kRowHeight, kRightAligned);
}

void NewProblemDialog::AddSignCaption(const char* wordName, const char* signName,
                                      const char* restName, const char* sign, int top) {
  AddLabel(*this, wordName, QString::fromUtf8(window_texts::kAantal), kCaptionLeft, top,
           kWordRight - kCaptionLeft, kRowHeight, kRightAligned);
  QLabel* picture = AddLabel(*this, signName, QString::fromUtf8(sign), kSignLeft, top, kSignWidth,
                             kSignHeight, kCentred);
  // Changes a copy of the palette and sets it back, so that the sign is black whatever text colour
  // the label had.
  QPalette palette = picture->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  picture->setPalette(palette);
  AddLabel(*this, restName, QString::fromUtf8(window_texts::kRestricties), kRestLeft, top,
           kRestWidth, kRowHeight, kRightAligned);
}

QLabel* NewProblemDialog::AddValueBox(const char* name, int top) {
  return AddBorderedLabel(*this, name, QString(), kBoxLeft, top, kBoxWidth, kRowHeight,
                          kLeftAligned);
}

QLabel* NewProblemDialog::AddValueBox(const char* name, int top, Colour background) {
  QLabel* box = AddValueBox(name, top);
  SetLabelBackground(*box, background);
  return box;
}

void NewProblemDialog::AddCountRow(ProblemCount count, const char* boxName, const char* spinName,
                                   int top, Colour background) {
  QLabel* box = AddValueBox(boxName, top, background);
  auto* spin = new ReversedSpin(this, spinName, kSpinLeft, top, kSpinWidth, kRowHeight);
  PassFocusOn(*spin);
  // The handlers capture the count by value and not a CountRow, since rows_ may move its elements
  // as further rows are added.
  AddCountKeys(*box, [this, count](CountPress press) {
    model_.Press(count, press);
    ShowModel();
  });
  connect(spin, &ReversedSpin::countChanged, this, [this, count](int value) {
    model_.Set(count, value);
    // This does not loop back into the handler: Mirror blocks the spin's signals while it loads
    // the model's values.
    ShowModel();
  });
  rows_.push_back({count, box, spin});
}

QLabel* NewProblemDialog::AddStrip(const char* name, int top, Colour colour) {
  QLabel* strip = AddLabel(*this, name, QString(), kStripLeft, top, kStripWidth, kRowHeight);
  SetLabelBackground(*strip, colour);
  return strip;
}

void NewProblemDialog::AddDecisionRow(int top) {
  AddCaption("Label2", window_texts::kBeslisVar, top);
  AddCountRow(ProblemCount::kDecision, "lblNrBeslisVarM", "VScroll_NrBeslisVarM", top,
              kValueBoxWhite);
}

// Refreshes all rows, not just the one that changed, so that a limit or count the model adjusts
// elsewhere is shown too. It needs the derived class's boxes to exist already.
void NewProblemDialog::ShowModel() {
  for (const CountRow& row : rows_) {
    row.spin->Mirror(model_.Spin(row.count));
    ShowCount(*row.box, model_.Count(row.count));
  }
  ShowDerivedCounts();
}

void NewProblemDialog::ShowCount(QLabel& box, int count) {
  box.setText(QString::fromStdString(NewProblemModel::CountText(count)));
}

void NewProblemDialog::OKButton_Click() {
  // Runs before accept, so the model has finished its work by the time the dialog reports that it
  // was accepted.
  model_.Ok();
  accept();
}

}  // namespace tablaris
