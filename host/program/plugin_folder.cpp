/*
 * Picks the folder that plugins load from: a plugins folder beside the executable wins if it
 * exists, else the installed path, taken relative to the executable and with its ".." parts
 * resolved.
 */
#include "host/program/plugin_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace tablaris {
namespace {

constexpr char kBuildTreeFolder[] = "plugins";
constexpr char kInstalledFolder[] = TABLARIS_INSTALLED_PLUGINS;  // from the build's layout

}  // namespace

QString PluginFolder() {
  const QDir program(QCoreApplication::applicationDirPath());
  if (program.exists(kBuildTreeFolder)) return program.filePath(kBuildTreeFolder);
  return QDir::cleanPath(program.filePath(kInstalledFolder));
}

}  // namespace tablaris
