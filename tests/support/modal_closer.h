#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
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

// The file dialog's step: the learner types the path and presses the dialog's button. A
// dialog still open after that (a question answered No) is cancelled.
inline ModalCloser::Step TypePath(const std::string& path) {
  return [path](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    files.selectFile(QString::fromStdString(path));
    dialog.accept();  // the file dialog's own accept: it may ask first
    if (files.isVisible()) files.reject();
  };
}

}  // namespace tablaris
