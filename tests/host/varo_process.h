#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

#include "tests/support/run_process.h"

namespace tablaris {

// A file of these bytes in the folder, for varo to open; its path.
inline QString Written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  return path;
}

// varo run to its end with these arguments.
inline Outcome Varo(const QStringList& arguments, const QProcessEnvironment& environment =
                                                      QProcessEnvironment::systemEnvironment()) {
  return RunProcess(VARO_PATH, arguments, environment);
}

}  // namespace tablaris
