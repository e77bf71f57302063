#include "dialogs/frmMelding.h"

#include "engine/messages.h"

namespace tablaris {

namespace {

// Designed client width, in twips.
constexpr int kClientWidth = 2760;

// Left edge of the message, in twips: right of the picture when it is shown.
constexpr int kLabelLeftPlain = 150;
constexpr int kLabelLeftInvoerfout = 810;
constexpr int kLabelLeftModelfout = 840;

}  // namespace

frmMelding::frmMelding(const Tableau& tableau, QWidget* owner)
    : QDialog(owner), tableau_(tableau), face_(*this, kClientWidth) {
  setObjectName("frmMelding");
}

void frmMelding::showEvent(QShowEvent* event) {
  // Laid out before QDialog places the window, so it is centred at its final size.
  switch (tableau_.intMeldingNr) {
    case kMeldingInvoerfout:
      face_.Show(MeldingText(tableau_), true, kLabelLeftInvoerfout);
      break;
    case kMeldingModelfout:
      face_.Show(MeldingText(tableau_), true, kLabelLeftModelfout);
      break;
    default:
      face_.Show(MeldingText(tableau_), false, kLabelLeftPlain);
      break;
  }
  QDialog::showEvent(event);
}

}  // namespace tablaris
