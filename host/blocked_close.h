#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

namespace tablaris {

// The window manager's close of a window that a modal window blocks: Qt drops it, so that a
// page whose code opens one modal window after another could not be closed at all. On X the
// request closes the window all the same, which ends the page's code (PageWindow).
class BlockedClose : public QAbstractNativeEventFilter {
 public:
  explicit BlockedClose(QWidget& window);
  ~BlockedClose() override;
  BlockedClose(const BlockedClose&) = delete;
  BlockedClose& operator=(const BlockedClose&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::uint32_t protocols_ = 0;
  std::uint32_t deleteWindow_ = 0;
};

}  // namespace tablaris
