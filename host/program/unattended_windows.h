#pragma once

#include <QObject>
#include <functional>
#include <string>

namespace tablaris {

// For a run that nobody watches (--screenshot): every modal window has its text written out
// and is closed as its OK button closes it, so that nothing waits for a person.
class UnattendedWindows : public QObject {
 public:
  explicit UnattendedWindows(std::function<void(const std::string&)> report);
  ~UnattendedWindows() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::string&)> report_;
};

}  // namespace tablaris
