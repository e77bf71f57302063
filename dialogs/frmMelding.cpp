#include "dialogs/frmMelding.h"

#include "face/result_windows.h"

namespace tablaris {

namespace {

// Designed client width, in twips.
constexpr int kClientWidth = 2760;

// Left edge of the message, in twips: right of the picture when it is shown.
constexpr int kLabelLeftPlain = 150;
constexpr int kLabelLeftInvoerfout = 810;
constexpr int kLabelLeftModelfout = 840;

int LabelLeft(MessageLook look) {
  switch (look) {
    case MessageLook::kInvoerfout:
      return kLabelLeftInvoerfout;
    case MessageLook::kModelfout:
      return kLabelLeftModelfout;
    default:
      return kLabelLeftPlain;
  }
}

}  // namespace

frmMelding::frmMelding(const Tableau& tableau, QWidget* owner)
    : QDialog(owner), tableau_(tableau), face_(*this, kClientWidth) {
  setObjectName("frmMelding");
}

void frmMelding::showEvent(QShowEvent* event) {
  // Laid out before QDialog places the window, so it is centred at its final size.
  const MessageContent message = MeldingOf(tableau_);
  face_.Show(message.text, message.WithPicture(), LabelLeft(message.look));
  QDialog::showEvent(event);
}

}  // namespace tablaris
