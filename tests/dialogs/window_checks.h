#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include "tests/support/find_child.h"

class QDialog;
class QLineEdit;
class QPushButton;

namespace tablaris {

// Shows the window and waits until it has the keyboard, as a learner would find it.
void ShowActive(QWidget& window);

// Every shown control lies within the client area, overlaps no other, and shows its whole
// text: a label at its size, a word-wrapped one at the height its width needs.
void ExpectAllShown(QWidget& window);

// Keys a learner might type where the focus is: digits, letters, blanks, editing and moving
// keys; not Enter and Escape, which close the window.
void TypeAtRandom(QWidget& window);

QLineEdit& TxtFocus(QWidget& window);

// Tab from where the focus is until the widget has it; false when the chain never reaches it.
bool TabTo(QWidget& widget);

// A modal window with its caption and its client area in twips.
void ExpectWindow(QDialog& window, const char* caption, int widthTwips, int heightTwips);

// A button that looks neither default nor auto-default: the window, not the button, takes
// Enter and Escape.
void ExpectPlainButton(QPushButton& button, const char* caption);

}  // namespace tablaris
