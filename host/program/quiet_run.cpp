/*
 * Filters Qt's messages and supplies a runtime folder for as long as a QuietRun lives. The
 * constructor makes a folder only if XDG_RUNTIME_DIR is unset or empty; the destructor puts the
 * earlier handler back and removes what was made. That handler sits in the file-wide passOn, so
 * QuietRun objects must not overlap: a second one would make the filter its own successor.
 */
#include "host/program/quiet_run.h"

#include <stdlib.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tablaris {
namespace {

constexpr char kRuntimeVariable[] = "XDG_RUNTIME_DIR";
constexpr char kRuntimeFolderPattern[] = "varo-runtime-XXXXXX";

// What Qt's offscreen platform says of every window whose size is fixed.
constexpr char kSizeHintsLine[] = "This plugin does not support propagateSizeHints()";

QtMessageHandler passOn = nullptr;

// The whole text must match; a message that merely contains the line is still passed on.
void DropKnownLines(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String(kSizeHintsLine)) return;
  passOn(type, context, message);
}

// A fresh folder only this user may enter; "" when none can be made.
std::string PrivateFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::string pattern = (temp / kRuntimeFolderPattern).string();
  // mkdtemp overwrites the X's in place, so it needs a writable copy that ends in a NUL.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) return {};
  return name.data();
}

}  // namespace

QuietRun::QuietRun() {
  if (qEnvironmentVariableIsEmpty(kRuntimeVariable)) {
    runtimeFolder_ = PrivateFolder();
    if (!runtimeFolder_.empty())
      qputenv(kRuntimeVariable, QByteArray::fromStdString(runtimeFolder_));
  }
  passOn = qInstallMessageHandler(DropKnownLines);
}

QuietRun::~QuietRun() {
  qInstallMessageHandler(passOn);
  // Empty when the environment already named a folder or none could be made; then there is neither
  // a folder to remove nor a variable to unset.
  if (runtimeFolder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(runtimeFolder_, ignored);
  qunsetenv(kRuntimeVariable);
}

}  // namespace tablaris
