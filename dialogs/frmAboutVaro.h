#pragma once

#include <QDialog>

#include "numbers/exported.h"

namespace tablaris {

// The About box. cmdOK is the default and the cancel button, so Enter and Escape close it.
class TABLARIS_EXPORT frmAboutVaro : public QDialog {
  Q_OBJECT

 public:
  explicit frmAboutVaro(QWidget* owner);
};

}  // namespace tablaris
