#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <string>

namespace tablaris {

// The file type of tableau files, as the desktop names it.
inline constexpr char kTableauType[] = "application/x-tablaris-tableau";

// The desktop's look-ups (file types, applications) in a data folder of a test's own, ahead of
// the system's, with no user settings.
QProcessEnvironment DesktopEnvironment(const QString& dataFolder, const QString& homeFolder);

// The type the desktop gives a file, as `gio info` reports it; "" when it reports none.
std::string ContentType(const QProcessEnvironment& desktop, const QString& file);

// Builds the file type database of a data folder from its share/mime/packages, as the
// package's trigger does when it is installed; the test fails when that fails.
void UpdateMimeDatabase(const QString& dataFolder);

}  // namespace tablaris
