#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/history/trail.h"

namespace tablaris {

class Varoctrl;

// What writes a trail as a handout to a file, in the form its extension asks for: nothing when
// it was written, else the Dutch reason it was not. The writers themselves
// (host/handout/handout.h) live in the page module, so the program is given them.
using HandoutWriter = std::function<std::optional<std::string>(const Trail&, const std::string&)>;

// "Uitwerking opslaan...": the learner's worked solution so far, written by write as a handout
// to a file chosen in the common file dialog; a file it cannot write is reported in a message
// window. A cell being edited is left first, as before every command.
void SaveTrailAsHandout(Varoctrl& via, const HandoutWriter& write);

}  // namespace tablaris
