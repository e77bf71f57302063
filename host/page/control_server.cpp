/*
 * Finds the control's plugin by reading the metadata of the libraries in one folder, and loads it
 * on demand. Serves and Factory both start with FindPlugin, whose single search fills the state
 * they share. Serves compares class ids without loading the library; Factory loads it.
 */
#include "host/page/control_server.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>

#include "control/control_factory.h"
#include "control/identity.h"

namespace tablaris {

namespace {

// For example " {ab-12} " becomes "AB-12"; both sides of the comparison in Serves pass through
// here.
QString Normalised(QString classId) {
  classId = classId.trimmed().toUpper();
  if (classId.startsWith('{') && classId.endsWith('}'))
    classId = classId.mid(1, classId.size() - 2);
  return classId;
}

// Whether a plugin's metadata describes the control's server.
bool IsControlServer(const QJsonObject& metaData) {
  return metaData.value("IID").toString() == QLatin1String(TablarisControlFactory_iid) &&
         metaData.value("MetaData").toObject().value("Library").toString() ==
             QLatin1String(kTypeLibraryName);
}

}  // namespace

void ControlServer::FindPlugin() {
  // A failed search is not repeated either.
  if (searched_) return;
  searched_ = true;
  const QDir folder(folder_);
  // Sorted by name, so the first match wins predictably.
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
    if (!QLibrary::isLibrary(file.fileName())) continue;
    loader_.setFileName(file.absoluteFilePath());
    const QJsonObject metaData = loader_.metaData();
    if (!IsControlServer(metaData)) continue;
    classId_ = Normalised(metaData.value("MetaData").toObject().value("ClassId").toString());
    return;
  }
  // The empty file name tells Factory that nothing was found.
  loader_.setFileName(QString());
  problem_ = "Het besturingselement " + std::string(kControlClassName) + " staat niet in " +
             QDir::toNativeSeparators(folder_).toStdString() + ".";
}

bool ControlServer::Serves(const std::string& classId) {
  FindPlugin();
  // Without the first test an object with an empty class id would match when no plugin was found.
  return !classId_.isEmpty() && Normalised(QString::fromStdString(classId)) == classId_;
}

ControlFactory* ControlServer::Factory() {
  FindPlugin();
  if (loader_.fileName().isEmpty()) return nullptr;
  auto* factory = qobject_cast<ControlFactory*>(loader_.instance());
  // Keeps the first reason when a later call fails again.
  if (!factory && problem_.empty()) {
    problem_ =
        "Het besturingselement kon niet worden geladen: " + loader_.errorString().toStdString();
  }
  return factory;
}

}  // namespace tablaris
