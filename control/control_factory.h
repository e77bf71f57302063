#pragma once

#include <QtPlugin>

class QWidget;

namespace tablaris {

class IObjectSafety;
class Varoctrl;

// The in-process server: the plugin a container loads to create controls. Its metadata
// carries "Library" (the type library's name) and "ClassId" (the control's class id).
class ControlFactory {
 public:
  virtual ~ControlFactory() = default;
  // A new control, initialised; the container reads its properties, then shows it.
  virtual Varoctrl* CreateControl(QWidget* parent) = 0;
  // The control class's safety answers.
  virtual IObjectSafety& Safety() = 0;
};

}  // namespace tablaris

#define TablarisControlFactory_iid "nl.tablaris.Korvane.ControlFactory/1"
Q_DECLARE_INTERFACE(tablaris::ControlFactory, TablarisControlFactory_iid)
