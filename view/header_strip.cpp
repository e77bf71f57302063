/*
 * Builds the strip as a frame with a push button for each entry of kMenuButtons and a version
 * label, all placed from designs in twips. Construction leaves it in the inactive colour;
 * SetHeaderActive changes that later, and a mouse press that reaches the frame is passed on to the
 * face's events.
 */
#include "view/header_strip.h"

#include <QLabel>
#include <QMouseEvent>

#include "numbers/version.h"
#include "view/control_layout.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// The strip's children are designed in the control's twips.
QRect InStrip(const TwipsBox& box) {
  return TwipsRect(box.Within(kHeaderStrip.box.TopLeft()));
}

}  // namespace

HeaderStrip::HeaderStrip(QWidget& control, FaceEvents& events) : QFrame(&control), events_(events) {
  setObjectName(kHeaderStrip.name);
  setGeometry(TwipsRect(kHeaderStrip.box));
  setFrameStyle(QFrame::NoFrame);
  // A child frame paints its Window colour only with this fill on; without it neither the colour
  // set next nor SetHeaderActive would show.
  setAutoFillBackground(true);
  SetPaletteColour(*this, QPalette::Window, kHeaderInactive);

  for (MenuButton b : kMenuButtons) {
    const MenuButtonDesign& design = DesignOf(b);
    auto* button = new QPushButton(QString::fromUtf8(design.caption), this);
    button->setObjectName(design.name);
    button->setGeometry(InStrip(design.box));
    button->setFont(FaceFont());
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::ClickFocus);
    // Button() looks a button up by the same enumerator value, so the values in kMenuButtons must
    // start at 0 and stay below their count.
    buttons_[static_cast<std::size_t>(b)] = button;
  }

  auto* matrixId = new QLabel(kVersionCaption, this);
  matrixId->setObjectName(kVersionLabel.name);
  matrixId->setGeometry(InStrip(kVersionLabel.box));
  matrixId->setFont(FaceFont());
  matrixId->setAlignment(QtAlignment(kVersionAlignment));
}

void HeaderStrip::SetHeaderActive(Bool16 blnActief) {
  if (const auto colour = HeaderColour(blnActief))
    SetPaletteColour(*this, QPalette::Window, *colour);
}

void HeaderStrip::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  events_.HeaderClicked();
}

}  // namespace tablaris
