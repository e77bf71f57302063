#pragma once

#include <optional>
#include <string>

#include "engine/trail.h"

namespace tablaris {

// Writes a worked solution as a handout a teacher can give out, in Dutch: the problem as the
// learner writes it, every tableau of the trail with its step, pivot and basic solution, the
// verdict or the next step, and for two decision variables the graph. The form follows the
// extension of path: ".html" (one file, the graph inline), ".pdf" (A4 landscape) or ".tex" (a
// whole LaTeX document, its graph as a PNG beside it). Nothing when it was written, else the
// Dutch reason it was not.
std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path);

}  // namespace tablaris
