/*
 * Forwards page reading and handout writing to the free functions, and opens a page as one object
 * that owns both a control server and the window. The window makes its controls while it is being
 * constructed; its scripts wait for a separate call.
 */
#include "host/page/page_module_plugin.h"

#include <QCoreApplication>

#include "host/handout/handout.h"
#include "host/page/control_server.h"
#include "host/page/page_window.h"
#include "host/program/plugin_folder.h"

namespace tablaris {
namespace {

// The page's window with the server its controls come from, which outlives them.
class PageInWindow : public OpenedPage {
 public:
  PageInWindow(const Page& page, const std::string& path, bool unattended)
      : server_(PluginFolder()), window_(page, path, Host(unattended)) {
    // Queued, so quit runs from the event loop after the window's closeEvent has returned, not
    // inside it.
    QObject::connect(&window_, &PageWindow::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
  }

  QWidget& Window() override { return window_; }
  void RunScripts() override { window_.RunScripts(); }
  const std::vector<Varoctrl*>& Controls() const override { return window_.Controls(); }

 private:
  PageHost Host(bool unattended) {
    PageHost host;
    host.server = &server_;
    host.unattended = unattended;
    return host;
  }

  // Must stay declared before window_: members are built in this order and destroyed in reverse,
  // and window_ uses the pointer from Host.
  ControlServer server_;
  PageWindow window_;
};

}  // namespace

PageOrRefusal PageModulePlugin::ReadPage(const std::string& path) {
  // The qualification matters: a bare ReadPage would find this method and recurse without end.
  return tablaris::ReadPage(path);
}

std::unique_ptr<OpenedPage> PageModulePlugin::OpenPage(const Page& page, const std::string& path,
                                                       bool unattended) {
  return std::make_unique<PageInWindow>(page, path, unattended);
}

std::optional<std::string> PageModulePlugin::WriteHandout(const Trail& trail,
                                                          const std::string& path) {
  return tablaris::WriteHandout(trail, path);
}

}  // namespace tablaris
