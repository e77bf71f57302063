#pragma once

#include <optional>
#include <string>

#include "engine/history/trail.h"

namespace tablaris {

class PageModule;

// The module of lesson pages and handouts, loaded on first use from the control plugin's
// folder (plugins/ beside the program, ../lib/tablaris/plugins once installed) and kept
// until the program ends. Null when it is missing or cannot be loaded, and problem says why,
// in Dutch.
PageModule* LoadPageModule(std::string& problem);

// The program's handout writer: the module's, the module loaded first; a module that cannot
// be loaded is the reason the handout was not written.
std::optional<std::string> WriteHandoutWithModule(const Trail& trail, const std::string& path);

}  // namespace tablaris
