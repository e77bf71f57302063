#pragma once

#include <string>

#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

extern const char kTextInvoerfout[];
extern TABLARIS_EXPORT const char kTextOptimaal[];
extern TABLARIS_EXPORT const char kTextModelfout[];
// What automatic sweeping says before its canonical sweep.
extern const char kTextBasisoplossingOpvragen[];

// The text of the message window: strMelding for number 0, else the text of intMeldingNr
// ("" for a number that is not used).
std::string MeldingText(const Tableau& tableau);

}  // namespace tablaris
