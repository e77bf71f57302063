#pragma once

#include <QObject>

#include "control/control_factory.h"
#include "control/object_safety.h"
#include "control/varoctrl.h"

namespace tablaris {

// The in-process server of the control class: its metadata names the type library and the
// class id, so a container can match a page's object before it creates anything.
class KorvanePlugin : public QObject, public ControlFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TablarisControlFactory_iid FILE "korvane.json")
  Q_INTERFACES(tablaris::ControlFactory)

 public:
  Varoctrl* CreateControl(QWidget* parent) override { return new Varoctrl(parent); }
  IObjectSafety& Safety() override { return safety_; }

 private:
  ControlObjectSafety safety_;
};

}  // namespace tablaris
