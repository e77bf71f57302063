#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

namespace tablaris {

// The window manager's close of a window that a modal window blocks: Qt drops it, so that a
// page whose code opens one modal window after another could not be closed at all. On X the
// request closes the window all the same while `applies` holds (the page's code runs), which
// ends that code (PageWindow).
class BlockedClose : public QAbstractNativeEventFilter {
 public:
  BlockedClose(QWidget& window, std::function<bool()> applies);
  ~BlockedClose() override;
  BlockedClose(const BlockedClose&) = delete;
  BlockedClose& operator=(const BlockedClose&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::function<bool()> applies_;
  std::uint32_t protocols_ = 0;
  std::uint32_t deleteWindow_ = 0;
};

}  // namespace tablaris
