#pragma once

#include <QPluginLoader>
#include <QString>
#include <string>

namespace tablaris {

class ControlFactory;

// The control's in-process server: the plugin, found in one folder and by its metadata, as a
// browser found a class id in the registry. No other place is searched, so starting stays
// fast, and the library is loaded only when a page has an object of its class.
class ControlServer {
 public:
  explicit ControlServer(QString folder) : folder_(std::move(folder)) {}

  // Whether a page's class id names the control: either case, braces or not.
  bool Serves(const std::string& classId);
  // The factory of the control's plugin; null when it cannot be loaded, and Problem says why.
  ControlFactory* Factory();
  const std::string& Problem() const { return problem_; }

 private:
  void FindPlugin();

  const QString folder_;
  bool searched_ = false;
  QString classId_;  // of the plugin found, braces dropped, upper case
  QPluginLoader loader_;
  std::string problem_;
};

}  // namespace tablaris
