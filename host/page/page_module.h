#pragma once

#include <QtPlugin>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/history/trail.h"
#include "host/page/page.h"

class QWidget;

namespace tablaris {

class Varoctrl;

// A lesson page in its window, opened by the module: shown, then its scripts run.
class OpenedPage {
 public:
  virtual ~OpenedPage() = default;
  virtual QWidget& Window() = 0;
  // The page's scripts, in document order, once the window has been shown.
  virtual void RunScripts() = 0;
  virtual const std::vector<Varoctrl*>& Controls() const = 0;
};

// What only lesson pages and handouts need, in a module of its own beside the control's
// plugin: the page parser, the script engine and the handout writers. varo loads it when a
// run needs one of them, so that a tableau starts without the libraries they bring.
class PageModule {
 public:
  virtual ~PageModule() = default;
  virtual PageOrRefusal ReadPage(const std::string& path) = 0;
  // The page's window with its controls made by the control's plugin, not yet shown; unattended
  // when no one watches it (its modal windows close on their own and their time is the code's).
  // Closing the window ends the program, also while code of the page waits in a modal window.
  virtual std::unique_ptr<OpenedPage> OpenPage(const Page& page, const std::string& path,
                                               bool unattended) = 0;
  // As WriteHandout in host/handout/handout.h.
  virtual std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path) = 0;
};

}  // namespace tablaris

#define TablarisPageModule_iid "nl.tablaris.Varo.PageModule/1"
Q_DECLARE_INTERFACE(tablaris::PageModule, TablarisPageModule_iid)
