#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The counts a page script sets, one at a time, take effect only when the script sets a
// problem up with them (prmShow = True, or the InitTableau method). Until then they are held
// beside the model, whose own counts stay those of its tableau: the grid, the dialogs, the
// graph, the history and the file writer go on reading the tableau there is, and a save
// writes it whatever the script has set.

// The counts the script's next set-up takes: those held, else the model's own.
TABLARIS_EXPORT ProblemCounts CountsToSetUp(const Tableau& t);

// Holds value as the script's count; refused, with what was held before, outside
// 0..kMaxCountOfAKind.
std::optional<std::string> SetScriptCount(Tableau& t, std::int16_t ProblemCounts::*count,
                                          std::int16_t value);
// Holds M for the script's next set-up; every 16-bit M is one.
void SetScriptBigM(Tableau& t, std::int16_t value);

// Why a set-up could not build a tableau of the model's counts; nothing when it could.
using CountsCheck = std::optional<std::string> (*)(const Tableau& t);

// Puts the held counts into the model for a set-up that follows at once. Refused, with the
// model and the held counts as they were, when check finds them unfit.
std::optional<std::string> TakeScriptCounts(Tableau& t, CountsCheck check);

}  // namespace tablaris
