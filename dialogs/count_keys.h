#pragma once

#include <QObject>
#include <functional>

#include "face/dialog_keys.h"

class QKeyEvent;
class QWidget;

namespace tablaris {

// A Qt key as the dialogs' rules name it, read as the control reads its keys
// (view/key_translation.h).
DialogKey DialogKeyOf(const QKeyEvent& event);

// The keyboard's way to a spin: the value box beside it hands Up and Down, as the dialogs'
// rules read them, to its window as presses of the spin's arrows, and shows a dotted focus
// mark while it holds the focus. Which ways the box may take the focus is its window's
// business.
class CountKeys : public QObject {
  Q_OBJECT

 public:
  using Press = std::function<void(CountPress)>;
  CountKeys(QWidget& box, Press press);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Press press_;
  QWidget* mark_ = nullptr;
};

}  // namespace tablaris
