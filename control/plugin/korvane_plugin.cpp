// The plugin is its class alone; automoc builds its metadata from the header.
#include "control/plugin/korvane_plugin.h"
