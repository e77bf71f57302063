#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace tablaris {

// A finished program: its exit code and what it wrote.
struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs a program to its end; one that does not start or does not end in time fails the test.
inline Outcome RunProcess(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& folder = QString()) {
  constexpr int kLongestRunMs = 50000;
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(kLongestRunMs))
      << program.toStdString() << ": " << process.errorString().toStdString();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

}  // namespace tablaris
