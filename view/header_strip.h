#pragma once

#include <QFrame>
#include <QPushButton>
#include <array>

#include "face/keys.h"
#include "numbers/bool16.h"
#include "numbers/exported.h"
#include "view/face_events.h"

namespace tablaris {

// FrameHead: the strip across the top of the control with the menu buttons and the version
// label. Its colour shows whether the control is active; a click on it is told to the face.
class TABLARIS_EXPORT HeaderStrip : public QFrame {
  Q_OBJECT

 public:
  HeaderStrip(QWidget& control, FaceEvents& events);

  // True: active colour; False: inactive; any other value leaves it.
  void SetHeaderActive(Bool16 blnActief);

  QPushButton& Button(MenuButton button) { return *buttons_[static_cast<int>(button)]; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  FaceEvents& events_;
  std::array<QPushButton*, std::size(kMenuButtons)> buttons_{};
};

}  // namespace tablaris
