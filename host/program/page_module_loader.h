#pragma once

#include <string>

namespace tablaris {

class PageModule;

// The module of lesson pages and handouts, loaded on first use from the control plugin's
// folder (plugins/ beside the program, ../lib/tablaris/plugins once installed) and kept
// until the program ends. Null when it is missing or cannot be loaded, and problem says why,
// in Dutch.
PageModule* LoadPageModule(std::string& problem);

}  // namespace tablaris
