#pragma once

#include <QString>

namespace tablaris {

// The folder of the control's plugin and the page module: plugins/ beside the program in the
// build tree, the install layout's plugin folder relative to the program once installed.
QString PluginFolder();

}  // namespace tablaris
