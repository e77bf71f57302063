#include "dialogs/frmFoutmelding.h"

#include "face/result_windows.h"

namespace tablaris {

namespace {

// Designed client width and the message's left edge, in twips.
constexpr int kClientWidth = 2520;
constexpr int kLabelLeft = 840;

}  // namespace

frmFoutmelding::frmFoutmelding(const Tableau& tableau, QWidget* owner)
    : QDialog(owner), tableau_(tableau), face_(*this, kClientWidth) {
  setObjectName("frmFoutmelding");
}

void frmFoutmelding::showEvent(QShowEvent* event) {
  // Laid out before QDialog places the window, so it is centred at its final size.
  const MessageContent message = FoutmeldingOf(tableau_);
  face_.Show(message.text, message.WithPicture(), kLabelLeft);
  QDialog::showEvent(event);
}

}  // namespace tablaris
