#pragma once

#include <QDialog>

#include "dialogs/message_window.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The modal message window: the message of intMeldingNr, with the warning picture for the
// errors. It reads the model each time it is shown and never changes it.
class TABLARIS_EXPORT frmMelding : public QDialog {
  Q_OBJECT

 public:
  frmMelding(const Tableau& tableau, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const Tableau& tableau_;
  MessageWindowFace face_;
};

}  // namespace tablaris
