/*
 * Draws and sizes the shared content of the message windows. The constructor creates the picture,
 * label and button as children of the window; each Show then replaces the text and lets FitWindow
 * derive the button's position and the window's size from the label's geometry.
 */
#include "dialogs/message_window.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// The designed client area of both windows, in twips.
constexpr int kClientHeight = 1290;

// 35 x 36 pixels.
constexpr int kPictureLeft = 120;
constexpr int kPictureTop = 120;
constexpr int kPictureWidth = 525;
constexpr int kPictureHeight = 540;

constexpr int kLabelTop = 330;
// Room kept right of the message when it widens the window.
constexpr int kLabelRightMargin = 150;

constexpr int kOkBottomMargin = 120;
constexpr int kOkTop = kClientHeight - kOkBottomMargin - kButtonHeight;
// Room kept between a message of several lines and the button below it.
constexpr int kOkGapAboveButton = 120;

const QColor kWarningYellow{255, 214, 0};

}  // namespace

QPixmap WarningPicture(qreal devicePixelRatio) {
  const QSize size = TwipsSize(kPictureWidth, kPictureHeight);
  // The pixmap is allocated in device pixels but painted in logical ones: at a ratio of 2 it holds
  // 70 x 72 pixels, while the drawing below still works in 35 x 36.
  QPixmap picture(size * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);

  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal width = size.width();
  const qreal height = size.height();
  const qreal inset = 1.5;  // keeps the outline's antialiasing inside the picture
  const QPolygonF triangle{
      {width / 2, inset}, {width - inset, height - inset}, {inset, height - inset}};
  painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kWarningYellow);
  painter.drawPolygon(triangle);

  // The exclamation mark scales with the picture: its bar runs from 30% to 68% of the height, and
  // its dot is centred at 80%.
  const qreal stroke = width / 9;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRoundedRect(QRectF(width / 2 - stroke / 2, height * 0.3, stroke, height * 0.38),
                          stroke / 2, stroke / 2);
  painter.drawEllipse(QPointF(width / 2, height * 0.8), stroke * 0.55, stroke * 0.55);
  return picture;
}

MessageWindowFace::MessageWindowFace(QDialog& window, int designedWidthTwips)
    : window_(window), designed_width_twips_(designedWidthTwips) {
  window_.setModal(true);
  window_.setFont(FaceFont());

  picture_ = new QLabel(&window_);
  picture_->setObjectName("imgWarning");
  picture_->setGeometry(TwipsRect(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
  picture_->setPixmap(WarningPicture(window_.devicePixelRatioF()));

  label_ = new QLabel(&window_);
  label_->setObjectName("lblMelding");
  // A message is shown as written, never as markup.
  label_->setTextFormat(Qt::PlainText);
  label_->move(TwipsPoint(0, kLabelTop));
  label_->adjustSize();

  // FitWindow reads both label_ and ok_, so they have to exist before it runs. Calling it here
  // gives the window its designed size even before the first Show.
  ok_ = AddCloseButton(window_);
  FitWindow();
}

void MessageWindowFace::Show(const std::string& text, bool withPicture, int labelLeftTwips) {
  window_.setWindowTitle(QString::fromUtf8(window_texts::kMeldingTitle));
  picture_->setVisible(withPicture);
  label_->setText(QString::fromStdString(text));
  // Resize and move the label before FitWindow; otherwise the window would be fitted to the
  // previous message.
  label_->adjustSize();
  label_->move(TwipsPoint(labelLeftTwips, kLabelTop));
  FitWindow();
}

// Starts from the designed size on each call, so a window that grew for a long message shrinks
// again for a short one.
void MessageWindowFace::FitWindow() {
  const QSize designed = TwipsSize(designed_width_twips_, kClientHeight);
  const QRect label = label_->geometry();
  const QSize button = ok_->size();
  // QRect::right() is the last pixel inside the label, hence the + 1. In twips, a label at 840
  // that is 2000 wide needs 840 + 2000 + 150 = 2990, which widens a window designed at 2520.
  const int width =
      std::max(designed.width(), label.right() + 1 + TwipsToPixels(kLabelRightMargin));
  const int buttonTop =
      std::max(TwipsToPixels(kOkTop), label.bottom() + 1 + TwipsToPixels(kOkGapAboveButton));
  const int height =
      std::max(designed.height(), buttonTop + button.height() + TwipsToPixels(kOkBottomMargin));
  ok_->move((width - button.width()) / 2, buttonTop);
  window_.setFixedSize(width, height);
}

}  // namespace tablaris
