#pragma once

#include <QPixmap>
#include <string>

#include "numbers/exported.h"

class QDialog;
class QLabel;
class QPushButton;

namespace tablaris {

// The warning triangle of the message windows, drawn for the given device pixel ratio.
TABLARIS_EXPORT QPixmap WarningPicture(qreal devicePixelRatio);

// What both message windows are made of: the picture imgWarning, the message lblMelding and
// the button cmdOK, which Enter and Escape both press. The client area is designed in twips
// and grows when a message needs more room, so no message is ever cut.
class MessageWindowFace {
 public:
  MessageWindowFace(QDialog& window, int designedWidthTwips);

  // Titles the window and shows text with its left edge at labelLeftTwips.
  void Show(const std::string& text, bool withPicture, int labelLeftTwips);

 private:
  void FitWindow();

  QDialog& window_;
  const int designed_width_twips_;
  QLabel* picture_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tablaris
