#pragma once

#include <QDialog>

#include "dialogs/message_window.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The modal error window: strFoutmelding beside the warning picture. It reads the model each
// time it is shown and never changes it.
class TABLARIS_EXPORT frmFoutmelding : public QDialog {
  Q_OBJECT

 public:
  frmFoutmelding(const Tableau& tableau, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const Tableau& tableau_;
  MessageWindowFace face_;
};

}  // namespace tablaris
