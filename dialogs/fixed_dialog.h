#pragma once

#include <QDialog>
#include <vector>

#include "dialogs/count_keys.h"
#include "numbers/exported.h"

class QLineEdit;
class QPushButton;

namespace tablaris {

// A modal window of fixed size, designed in twips, whose keyboard focus rests in a tiny box
// txtFocus that stays empty: typing changes nothing. No button is made the default one, whose
// thicker frame would change the designed face; the window itself takes Enter as OK (or as the
// button that has the focus) and Escape as Annuleren, or as OK where there is no Annuleren.
class TABLARIS_EXPORT FixedDialog : public QDialog {
  Q_OBJECT

 public:
  FixedDialog(QWidget* owner, const char* name, const char* caption, int clientWidthTwips,
              int clientHeightTwips);

  QLineEdit& TxtFocus() { return *txtFocus_; }

 protected:
  // OKButton and CancelButton at (left, top) twips, of the common size.
  QPushButton* AddOkButton(int left, int top);
  QPushButton* AddCancelButton(int left, int top);
  // The widget passes the keyboard focus on to txtFocus whenever it receives it.
  void PassFocusOn(QWidget& widget);
  // The value box of a spin's count, added after the buttons: Tab and Backtab reach it, in the
  // order the counts are added after Annuleren (or OK), and it hands Up and Down on as presses
  // of the spin's arrows. Every other way in, a click included, passes the focus on as before.
  void AddCountKeys(QWidget& box, CountKeys::Press press);
  void FocusTxtFocus();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, const char* caption, int left, int top);
  // Tab through the buttons and the counts as the dialogs' rules order them (TabOrderOf).
  void ApplyTabOrder();
  bool KeepsFocus(QObject* watched, QEvent* event) const;

  QLineEdit* txtFocus_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::vector<QWidget*> countBoxes_;
};

}  // namespace tablaris
