/*
 * Watches the raw X events of the application for a close request to one window and queues that
 * close itself. The constructor looks up the two atoms that mark such a request and installs the
 * filter; the destructor removes it. Without an X11 connection no filter is installed.
 */
#include "host/page/blocked_close.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace tablaris {

namespace {

// Waits for the server's answer, which the caller of xcb must free; 0 stands for no answer.
std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return 0;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

BlockedClose::BlockedClose(QWidget& window, std::function<bool()> applies)
    : window_(window), applies_(std::move(applies)) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  protocols_ = Atom(connection, "WM_PROTOCOLS");
  deleteWindow_ = Atom(connection, "WM_DELETE_WINDOW");
  qApp->installNativeEventFilter(this);
}

BlockedClose::~BlockedClose() {
  if (qApp) qApp->removeNativeEventFilter(this);
}

bool BlockedClose::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // With no modal window open, or once applies_ gives false, the event goes on to Qt untouched.
  if (eventType != "xcb_generic_event_t" || !QApplication::activeModalWidget() || !applies_()) {
    return false;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client, so 0xA1 becomes 0x21, a client message.
  if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) return false;
  const auto* request = static_cast<const xcb_client_message_event_t*>(message);
  // WM_PROTOCOLS messages carry other requests too; the first 32-bit word tells which.
  if (request->format != 32 || request->type != protocols_ ||
      request->data.data32[0] != deleteWindow_ || request->window != window_.winId()) {
    return false;
  }
  // After this event, from the loop of the modal window.
  QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
  return true;
}

}  // namespace tablaris
