#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace tablaris {

// The child of that name and type; a test that looks for a missing one fails loudly rather
// than following a null pointer.
template <typename Child>
Child& Find(const QObject& parent, const QString& name) {
  auto* child = parent.findChild<Child*>(name);
  if (child == nullptr) throw std::logic_error("no child " + name.toStdString());
  return *child;
}

}  // namespace tablaris
