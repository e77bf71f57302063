#include "view/header_strip.h"

#include <QLabel>
#include <QMouseEvent>

#include "numbers/version.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// The strip in the control, in twips; its children are placed in the control's twips too.
constexpr int kStripLeft = 0;
constexpr int kStripTop = -90;
constexpr int kStripWidth = 8985;
constexpr int kStripHeight = 435;

// The menu buttons; lower than the dialogs' command buttons.
constexpr int kMenuButtonTop = 45;
constexpr int kMenuButtonWidth = 1095;
constexpr int kMenuButtonHeight = 255;
constexpr struct {
  const char* name;
  const char* caption;
  int left;
} kButtons[] = {{"cmd_Bestand", "&Bestand", 45},
                {"cmd_Bewerken", "Be&werken", 1140},
                {"cmd_Opties", "&Opties", 2235},
                {"cmd_Help", "&Help", 3330}};

const QColor kActive{0, 192, 192};
const QColor kInactive{192, 192, 192};

QRect InStrip(int left, int top, int width, int height) {
  return TwipsRect(left - kStripLeft, top - kStripTop, width, height);
}

void SetStripColour(QFrame& strip, const QColor& colour) {
  QPalette palette = strip.palette();
  palette.setColor(QPalette::Window, colour);
  strip.setPalette(palette);
}

}  // namespace

HeaderStrip::HeaderStrip(QWidget& control, FaceEvents& events) : QFrame(&control), events_(events) {
  setObjectName("FrameHead");
  setGeometry(TwipsRect(kStripLeft, kStripTop, kStripWidth, kStripHeight));
  setFrameStyle(QFrame::NoFrame);
  setAutoFillBackground(true);
  SetStripColour(*this, kInactive);

  for (std::size_t b = 0; b < buttons_.size(); ++b) {
    auto* button = new QPushButton(QString::fromUtf8(kButtons[b].caption), this);
    button->setObjectName(kButtons[b].name);
    button->setGeometry(
        InStrip(kButtons[b].left, kMenuButtonTop, kMenuButtonWidth, kMenuButtonHeight));
    button->setFont(FaceFont());
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::ClickFocus);
    buttons_[b] = button;
  }

  auto* matrixId = new QLabel(kVersionCaption, this);
  matrixId->setObjectName("lblMatrixID");
  matrixId->setGeometry(InStrip(6165, 75, 2640, 195));
  matrixId->setFont(FaceFont());
  matrixId->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void HeaderStrip::SetHeaderActive(Bool16 blnActief) {
  if (blnActief == kTrue) SetStripColour(*this, kActive);
  if (blnActief == kFalse) SetStripColour(*this, kInactive);
}

bool HeaderStrip::IsActive() const {
  return palette().color(QPalette::Window) == kActive;
}

int HeaderStrip::ButtonLeftTwips(MenuButton button) {
  return kButtons[static_cast<int>(button)].left;
}

void HeaderStrip::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  events_.HeaderClicked();
}

}  // namespace tablaris
