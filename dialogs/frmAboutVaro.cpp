/*
 * Stacks the texts of the About box by their measured heights and sizes the window to fit. The
 * labels start with an empty geometry; PlaceText then positions each one and returns the row for
 * the next, so top runs down the window as a pixel cursor. Fonts have to be set before that,
 * because the heights depend on them. The button goes last, at its designed place or below the
 * texts.
 */
#include "dialogs/frmAboutVaro.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"
#include "numbers/version.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {

namespace {

constexpr double kTitlePoints = 12;

// In twips. The texts stand one below the other at the height they need; the window grows
// down when they need more than the designed client area.
constexpr int kClientWidth = 4920;
constexpr int kClientHeight = 3885;
constexpr int kMargin = 240;
constexpr int kTextWidth = kClientWidth - 2 * kMargin;
constexpr int kGap = 120;
constexpr int kRuleMargin = 120;
constexpr int kRuleHeight = 30;

constexpr int kOkLeft = kClientWidth - kMargin - kButtonWidth;
constexpr int kOkTop = kClientHeight - kMargin - kButtonHeight;

// Places a word-wrapped text at top (pixels) and gives the pixel row below it.
int PlaceText(QLabel& label, int top) {
  // Wrapping is turned on first, since the height asked for below depends on it. The returned row
  // already includes the gap.
  label.setWordWrap(true);
  const int width = TwipsToPixels(kTextWidth);
  label.setGeometry(TwipsToPixels(kMargin), top, width, label.heightForWidth(width));
  return top + label.height() + TwipsToPixels(kGap);
}

}  // namespace

frmAboutVaro::frmAboutVaro(QWidget* owner) : QDialog(owner) {
  setObjectName("frmAboutVaro");
  setWindowTitle(QString::fromUtf8(window_texts::kAboutCaption));
  setModal(true);
  setFont(FaceFont());

  QLabel* title = AddLabel(*this, "lblTitle", QString::fromUtf8(kVersionCaption), 0, 0, 0, 0);
  QFont titleFont = FaceFont(FontStyle::kBold);
  titleFont.setPointSizeF(kTitlePoints);
  title->setFont(titleFont);
  QLabel* version =
      AddLabel(*this, "lblVersion", QString::fromUtf8(window_texts::kVersionNotice), 0, 0, 0, 0);
  QLabel* description =
      AddLabel(*this, "lblDescription", QString::fromUtf8(window_texts::kDescription), 0, 0, 0, 0);
  auto* rule = new QFrame(this);
  rule->setObjectName("Line1");
  // A frame without a shape draws nothing; the filled background is what makes the line visible.
  rule->setAutoFillBackground(true);
  QPalette white = rule->palette();
  white.setColor(QPalette::Window, Qt::white);
  rule->setPalette(white);
  QLabel* disclaimer =
      AddLabel(*this, "lblDisclaimer", QString::fromUtf8(window_texts::kDisclaimer), 0, 0, 0, 0);

  int top = TwipsToPixels(kMargin);
  top = PlaceText(*title, top);
  top = PlaceText(*version, top);
  top = PlaceText(*description, top);
  rule->setGeometry(TwipsToPixels(kRuleMargin), top, TwipsToPixels(kClientWidth - 2 * kRuleMargin),
                    TwipsToPixels(kRuleHeight));
  top += rule->height() + TwipsToPixels(kGap);
  top = PlaceText(*disclaimer, top);

  QPushButton* ok = AddCloseButton(*this);
  // The designed top is 3885 - 240 - 375 = 3270 twips; longer texts push the button down.
  ok->move(TwipsToPixels(kOkLeft), std::max(TwipsToPixels(kOkTop), top));
  const QSize designed = TwipsSize(kClientWidth, kClientHeight);
  // QRect::bottom() is the last row inside, so + 1 gives the row below: a button at 300 and 25
  // high ends at 324, and the margin starts at 325.
  setFixedSize(designed.width(),
               std::max(designed.height(), ok->geometry().bottom() + 1 + TwipsToPixels(kMargin)));
}

}  // namespace tablaris
