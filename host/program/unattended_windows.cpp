#include "host/program/unattended_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tablaris {

namespace {

// The names the message windows and the fixed dialogs give their OK buttons.
constexpr const char* kOkButtons[] = {"cmdOK", "OKButton"};

// The message, or else every text the window shows, in order.
QString TextOf(const QDialog& window) {
  if (const auto* message = window.findChild<QLabel*>("lblMelding")) return message->text();
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty() && label->pixmap().isNull()) texts << label->text();
  }
  return texts.join(" / ");
}

void PressOk(QDialog& window) {
  for (const char* name : kOkButtons) {
    if (auto* ok = window.findChild<QPushButton*>(name)) {
      ok->click();
      return;
    }
  }
  window.accept();
}

}  // namespace

UnattendedWindows::UnattendedWindows(std::function<void(const std::string&)> report)
    : report_(std::move(report)) {
  qApp->installEventFilter(this);
}

UnattendedWindows::~UnattendedWindows() {
  qApp->removeEventFilter(this);
}

bool UnattendedWindows::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QDialog*>(watched);
  if (window && event->type() == QEvent::Show && window->isModal()) {
    // From the window's own event loop, once the window has filled in its texts.
    QTimer::singleShot(0, window, [this, window] {
      report_("varo: " + window->windowTitle().trimmed().toStdString() + ": " +
              TextOf(*window).toStdString());
      PressOk(*window);
    });
  }
  return false;
}

}  // namespace tablaris
