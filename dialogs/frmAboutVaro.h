#pragma once

#include <QDialog>

namespace tablaris {

// The About box. cmdOK is the default and the cancel button, so Enter and Escape close it.
class frmAboutVaro : public QDialog {
  Q_OBJECT

 public:
  explicit frmAboutVaro(QWidget* owner);
};

}  // namespace tablaris
