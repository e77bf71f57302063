/*
 * Helpers that drive a window with key events and judge what it shows from geometry, font metrics
 * and pixels. Keys go to the widget that has the focus, so ShowActive has to run before TabTo or
 * TypeAtRandom. The layout check looks at visible direct children only, so the window must be
 * filled and shown first. Failures are reported through GoogleTest macros, often with the object
 * name as trace.
 */
#include "window_checks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "view/twips.h"

namespace tablaris {

void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

bool TabTo(QWidget& widget) {
  // Twelve presses at most, so a tab chain without the widget ends the loop instead of going round
  // for ever.
  for (int i = 0; i < 12 && QApplication::focusWidget() != &widget; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  return QApplication::focusWidget() == &widget;
}

namespace {

void ExpectTextShown(const QWidget& control) {
  SCOPED_TRACE(control.objectName().toStdString());
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    } else {
      EXPECT_GE(label->width(), label->minimumSizeHint().width());
      EXPECT_GE(label->height(), label->fontMetrics().height());
    }
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    // The & marks the shortcut letter and is not drawn, so "&OK" is measured as "OK".
    const QString text = QString(button->text()).remove('&');
    EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(text));
    EXPECT_GE(button->height(), button->fontMetrics().height());
  } else if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
    EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
  }
}

}  // namespace

void ExpectAllShown(QWidget& window) {
  const QRect client = window.rect();
  std::vector<QWidget*> shown;
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisible()) shown.push_back(control);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(shown[i]->objectName().toStdString());
    EXPECT_TRUE(client.contains(shown[i]->geometry()));
    ExpectTextShown(*shown[i]);
    // Starting at i + 1 compares each pair once and never a control with itself.
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << "overlaps " << shown[j]->objectName().toStdString();
    }
  }
}

void TypeAtRandom(QWidget& window) {
  // Without an active window there may be no focus widget to receive the keys, so both are
  // required before typing.
  ASSERT_TRUE(window.isActiveWindow());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // Sent where the keyboard focus is, as typing would be.
  QTest::keyClicks(QApplication::focusWidget(), "7a 3");
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                      Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Plus, Qt::Key_Minus}) {
    QTest::keyClick(QApplication::focusWidget(), key);
  }
}

QLineEdit& TxtFocus(QWidget& window) {
  return Find<QLineEdit>(window, "txtFocus");
}

// The box that holds the keyboard shows nothing of itself, caret included.
void ExpectFocusBoxUnseen(QDialog& window) {
  auto* box = window.findChild<QLineEdit*>("txtFocus");
  if (box == nullptr) return;
  // The focus is set before the picture is taken, because a caret is drawn only in a box that has
  // it.
  box->setFocus(Qt::OtherFocusReason);
  const QImage picture = window.grab().toImage();
  const QColor background = window.palette().color(QPalette::Window);
  // One pixel more on each side takes in the box's surroundings; the intersection keeps pixelColor
  // inside the picture when the box lies at the edge.
  const QRect area = box->geometry().adjusted(-1, -1, 1, 1).intersected(window.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ASSERT_EQ(picture.pixelColor(x, y), background) << "at " << x << "," << y;
    }
  }
}

void ExpectWindow(QDialog& window, const char* caption, int widthTwips, int heightTwips) {
  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.windowTitle(), caption);
  EXPECT_EQ(window.size(), TwipsSize(widthTwips, heightTwips));
  ExpectFocusBoxUnseen(window);
}

void ExpectPlainButton(QPushButton& button, const char* caption) {
  SCOPED_TRACE(button.objectName().toStdString());
  EXPECT_EQ(button.text(), caption);
  EXPECT_FALSE(button.isDefault());
  EXPECT_FALSE(button.autoDefault());
}

}  // namespace tablaris
