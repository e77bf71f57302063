/*
 * Looks up the page module in the plugin folder, loads it through one static Qt plugin loader and
 * hands out its PageModule interface. Handouts are written through that same instance, so a failed
 * load reaches the caller as the handout writer's own error text.
 */
#include "host/program/page_module_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "host/page/page_module.h"
#include "host/program/plugin_folder.h"

namespace tablaris {
namespace {

constexpr char kModuleFile[] = TABLARIS_PAGE_MODULE;  // its file name, from the build
constexpr char kModuleName[] = "De module voor lespagina's en uitwerkingen ";

}  // namespace

PageModule* LoadPageModule(std::string& problem) {
  static QPluginLoader loader;  // never unloaded: pages and their controls live in it
  const QString path = QDir(PluginFolder()).filePath(kModuleFile);
  const std::string named = kModuleName + QDir::toNativeSeparators(path).toStdString();
  // Checked before the loader gets a file name, so a missing file leaves it unset and a later call
  // can still load the module.
  if (!QFileInfo(path).isFile()) {
    problem = named + " ontbreekt.";
    return nullptr;
  }
  if (loader.fileName().isEmpty()) loader.setFileName(path);
  auto* module = qobject_cast<PageModule*>(loader.instance());
  if (!module) {
    problem = named + " kon niet worden geladen: " + loader.errorString().toStdString();
  }
  return module;
}

std::optional<std::string> WriteHandoutWithModule(const Trail& trail, const std::string& path) {
  std::string problem;
  PageModule* module = LoadPageModule(problem);
  if (!module) return problem;
  return module->WriteHandout(trail, path);
}

}  // namespace tablaris
