#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tablaris {

// A modal window of fixed size, designed in twips, whose keyboard focus rests in a tiny box
// txtFocus that stays empty: typing changes nothing, and Escape does not close the window
// (none of its buttons is the cancel button, and none is the default button either).
class FixedDialog : public QDialog {
  Q_OBJECT

 public:
  FixedDialog(QWidget* owner, const char* name, const char* caption, int clientWidthTwips,
              int clientHeightTwips);

  QLineEdit& TxtFocus() { return *txtFocus_; }

 protected:
  // OKButton and CancelButton at (left, top) twips, of the common size; Enter never presses
  // them on its own.
  QPushButton* AddOkButton(int left, int top);
  QPushButton* AddCancelButton(int left, int top);
  // The widget passes the keyboard focus on to txtFocus whenever it receives it.
  void PassFocusOn(QWidget& widget);
  void FocusTxtFocus();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, const char* caption, int left, int top);

  QLineEdit* txtFocus_ = nullptr;
};

}  // namespace tablaris
