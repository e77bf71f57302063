/*
 * Runs the desktop's own tools on a data folder that a test fills. The database has to be built
 * with UpdateMimeDatabase before ContentType can find a type defined there, and both look-up
 * folders come from DesktopEnvironment.
 */
#include "tests/install/desktop_data.h"

#include <QDir>
#include <sstream>

#include "tests/support/run_process.h"

namespace tablaris {

QProcessEnvironment DesktopEnvironment(const QString& dataFolder, const QString& homeFolder) {
  // Starts empty instead of from the system's environment, so no setting of the person running the
  // tests gets in.
  QProcessEnvironment environment;
  environment.insert("PATH", "/usr/bin:/bin");
  environment.insert("HOME", homeFolder);
  environment.insert("XDG_DATA_HOME", QDir(homeFolder).filePath(".local/share"));
  environment.insert("XDG_CONFIG_HOME", QDir(homeFolder).filePath(".config"));
  environment.insert("XDG_DATA_DIRS", dataFolder + ":/usr/share");
  return environment;
}

std::string ContentType(const QProcessEnvironment& desktop, const QString& file) {
  const Outcome gio = RunProcess("gio", {"info", "-a", "standard::content-type", file}, desktop);
  EXPECT_EQ(gio.exitCode, 0) << gio.err;
  const std::string key = "standard::content-type: ";
  std::istringstream lines(gio.out);
  // Other lines of gio's report are skipped.
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(key);
    if (at != std::string::npos) return line.substr(at + key.size());
  }
  return std::string();
}

void UpdateMimeDatabase(const QString& dataFolder) {
  const Outcome update = RunProcess("update-mime-database", {QDir(dataFolder).filePath("mime")});
  EXPECT_EQ(update.exitCode, 0) << update.err;
}

}  // namespace tablaris
