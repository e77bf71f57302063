#pragma once

#include <string>

#include "engine/tableau.h"

namespace tablaris {

extern const char kTextInvoerfout[];
extern const char kTextOptimaal[];
extern const char kTextModelfout[];
// What automatic sweeping says before its canonical sweep.
extern const char kTextBasisoplossingOpvragen[];

// The text of the message window: strMelding for number 0, else the text of intMeldingNr
// ("" for a number that is not used).
std::string MeldingText(const Tableau& tableau);

}  // namespace tablaris
