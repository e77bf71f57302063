/*
 * Builds the labels, locked boxes and buttons that the windows share, converting twips to pixels
 * as it sizes them. Each control is a child of the window passed in, which therefore deletes it;
 * the returned pointer is for further set-up.
 */
#include "dialogs/dialog_controls.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include "face/window_texts.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {

QLabel* AddLabel(QWidget& window, const QString& name, const QString& text, int left, int top,
                 int width, int height, Qt::Alignment alignment) {
  auto* label = new QLabel(text, &window);
  label->setObjectName(name);
  // Left to itself a label guesses the format, and text that looks like markup would be rendered
  // as such.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  label->setGeometry(TwipsRect(left, top, width, height));
  return label;
}

QLabel* AddBorderedLabel(QWidget& window, const QString& name, const QString& text, int left,
                         int top, int width, int height, Qt::Alignment alignment) {
  QLabel* label = AddLabel(window, name, text, left, top, width, height, alignment);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  // Keeps right-aligned text off the border.
  label->setIndent(3);
  return label;
}

QLineEdit* AddLockedBox(QWidget& window, const QString& name, int left, int top, int width,
                        int height) {
  auto* box = new QLineEdit(&window);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setGeometry(TwipsRect(left, top, width, height));
  return box;
}

QPushButton* AddCloseButton(QDialog& window) {
  auto* ok = new QPushButton(QString::fromUtf8(window_texts::kOk), &window);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  ok->resize(TwipsSize(kButtonWidth, kButtonHeight));
  QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
  // The shortcut takes Escape before QDialog can reject the window with it, so both keys end in
  // accept().
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, ok, &QPushButton::click);
  return ok;
}

void SetLabelBackground(QLabel& label, Colour colour) {
  // A label does not paint its own background, so the Window colour shows only with auto-fill on;
  // a line edit paints its Base colour itself.
  label.setAutoFillBackground(true);
  SetPaletteColour(label, QPalette::Window, colour);
}

void SetBoxBackground(QLineEdit& box, Colour colour) {
  SetPaletteColour(box, QPalette::Base, colour);
}

}  // namespace tablaris
