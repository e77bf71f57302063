#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tablaris {

// Handles every modal window as soon as it shows: the next of the planned steps, or else the
// standing answer, or else OK. Keeps the name of every window and the text of every message.
class ModalCloser : public QObject {
 public:
  using Step = std::function<void(QDialog&)>;

  ModalCloser() { qApp->installEventFilter(this); }
  ~ModalCloser() override { qApp->removeEventFilter(this); }

  std::vector<std::string> windows;
  std::vector<std::string> messages;
  std::deque<Step> plan;
  Step otherwise;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && event->type() == QEvent::Show && dialog->isModal()) {
      QTimer::singleShot(0, dialog, [this, dialog] {
        windows.push_back(dialog->objectName().toStdString());
        const auto* label = dialog->findChild<QLabel*>("lblMelding");
        messages.push_back(label ? label->text().toStdString() : std::string());
        if (plan.empty()) {
          if (otherwise) {
            otherwise(*dialog);
          } else {
            dialog->accept();
          }
          return;
        }
        const Step step = std::move(plan.front());
        plan.pop_front();
        step(*dialog);
      });
    }
    return false;
  }
};

}  // namespace tablaris
