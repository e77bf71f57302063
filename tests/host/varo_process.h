#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace tablaris {

// How a program run ended and what it wrote.
struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// A program run to its end in folder ("" for this one's), failing the test when it hangs.
inline Outcome RunProgram(
    const QString& program, const QStringList& arguments, const QString& folder = QString(),
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

inline Outcome Varo(const QStringList& arguments,
                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
  return RunProgram(VARO_PATH, arguments, QString(), std::move(environment));
}

}  // namespace tablaris
