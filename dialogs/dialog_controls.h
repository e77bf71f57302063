#pragma once

#include <QString>
#include <Qt>

#include "view/colour.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace tablaris {

// The controls of the designed windows, placed in twips; they take the window's font.

// A command button, in twips.
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;

constexpr Qt::Alignment kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

QLabel* AddLabel(QWidget& window, const QString& name, const QString& text, int left, int top,
                 int width, int height, Qt::Alignment alignment = kLeftAligned);

// A label with a single plain border, as the value boxes have.
QLabel* AddBorderedLabel(QWidget& window, const QString& name, const QString& text, int left,
                         int top, int width, int height, Qt::Alignment alignment);

// A text box that shows a value and cannot be typed into.
QLineEdit* AddLockedBox(QWidget& window, const QString& name, int left, int top, int width,
                        int height);

void SetLabelBackground(QLabel& label, Colour colour);
void SetBoxBackground(QLineEdit& box, Colour colour);

}  // namespace tablaris
