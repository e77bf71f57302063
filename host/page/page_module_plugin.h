#pragma once

#include <QObject>

#include "host/page/page_module.h"

namespace tablaris {

// The module varo loads for lesson pages and handouts: the page parser, the script engine and
// the handout writers behind the one interface the program calls.
class PageModulePlugin : public QObject, public PageModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TablarisPageModule_iid)
  Q_INTERFACES(tablaris::PageModule)

 public:
  PageOrRefusal ReadPage(const std::string& path) override;
  std::unique_ptr<OpenedPage> OpenPage(const Page& page, const std::string& path,
                                       bool unattended) override;
  std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path) override;
};

}  // namespace tablaris
