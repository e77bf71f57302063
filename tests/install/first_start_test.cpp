// A newcomer's first start: `make run` builds varo and what it loads, and no test suite or
// benchmark. The target it builds is read from the Makefile's own commands (`make -n`), and
// what that target pulls in from a fresh configuration's account of its targets (CMake's file
// API), so that neither the Makefile nor a dependency can bring the tests back in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>

#include "tests/support/run_process.h"

namespace tablaris {
namespace {

QJsonObject JsonFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QJsonDocument::fromJson(file.readAll()).object();
}

struct Target {
  QString name;
  QString folder;            // of its CMakeLists.txt, relative to the source
  QStringList dependencies;  // ids
};

// Every target of a configuration by its id, from the file API's reply in a build folder.
std::map<QString, Target> Targets(const QString& build) {
  const QDir reply(build + "/.cmake/api/v1/reply");
  const QStringList indexes = reply.entryList({"index-*.json"}, QDir::Files, QDir::Name);
  if (indexes.isEmpty()) {
    ADD_FAILURE() << "no reply in " << reply.path().toStdString();
    return {};
  }
  const QJsonObject index = JsonFile(reply.filePath(indexes.back()));
  QString codemodel;
  for (const QJsonValue object : index["objects"].toArray()) {
    if (object["kind"].toString() == "codemodel") codemodel = object["jsonFile"].toString();
  }
  std::map<QString, Target> targets;
  const QJsonObject model = JsonFile(reply.filePath(codemodel));
  for (const QJsonValue entry : model["configurations"].toArray().first()["targets"].toArray()) {
    const QJsonObject target = JsonFile(reply.filePath(entry["jsonFile"].toString()));
    Target& t = targets[target["id"].toString()];
    t.name = target["name"].toString();
    t.folder = target["paths"]["source"].toString();
    for (const QJsonValue dependency : target["dependencies"].toArray())
      t.dependencies << dependency["id"].toString();
  }
  return targets;
}

// The targets one target needs built first, itself among them.
std::set<QString> Closure(const std::map<QString, Target>& targets, const QString& name) {
  std::set<QString> names;
  std::vector<QString> pending;
  for (const auto& [id, target] : targets) {
    if (target.name == name) pending.push_back(id);
  }
  std::set<QString> seen;
  while (!pending.empty()) {
    const QString id = pending.back();
    pending.pop_back();
    if (!seen.insert(id).second) continue;
    const Target& target = targets.at(id);
    names.insert(target.name + " in " + (target.folder.isEmpty() ? "." : target.folder));
    for (const QString& dependency : target.dependencies)
      pending.push_back(dependency);
  }
  return names;
}

TEST(FirstStart, MakeRunBuildsTheProgramAndWhatItLoadsButNoTest) {
  QTemporaryDir build(BUILD_DIR "/first-start-XXXXXX");
  ASSERT_TRUE(build.isValid());

  // The build command of `make run`, as make would run it.
  const Outcome plan = RunProcess("make", {"-n", "run", "BUILD=" + build.path()},
                                  QProcessEnvironment::systemEnvironment(), SOURCE_DIR);
  ASSERT_EQ(plan.exitCode, 0) << plan.err;
  static const QRegularExpression buildLine(QStringLiteral("^cmake --build (.*)$"),
                                            QRegularExpression::MultilineOption);
  const QRegularExpressionMatch command = buildLine.match(QString::fromStdString(plan.out));
  ASSERT_TRUE(command.hasMatch()) << plan.out;
  static const QRegularExpression targetOption(QStringLiteral("--target (\\S+)"));
  const QRegularExpressionMatch target = targetOption.match(command.captured(1));
  ASSERT_TRUE(target.hasMatch()) << "builds everything: " << command.captured(0).toStdString();

  ASSERT_TRUE(QDir().mkpath(build.filePath(".cmake/api/v1/query")));
  QFile query(build.filePath(".cmake/api/v1/query/codemodel-v2"));
  ASSERT_TRUE(query.open(QIODevice::WriteOnly));
  query.close();
  const Outcome configure = RunProcess("cmake", {"-S", SOURCE_DIR, "-B", build.path()});
  ASSERT_EQ(configure.exitCode, 0) << configure.out << configure.err;

  const std::set<QString> built = Closure(Targets(build.path()), target.captured(1));
  std::string listed;
  for (const QString& name : built)
    listed += name.toStdString() + "\n";
  for (const char* needed : {"varo in host", "korvane in control", "varo_pages in host"}) {
    EXPECT_EQ(built.count(needed), 1u) << needed << " is not built:\n" << listed;
  }
  for (const QString& name : built) {
    for (const char* folder : {" in tests", " in bench", " in fuzz", " in support"}) {
      EXPECT_FALSE(name.contains(folder)) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace tablaris
