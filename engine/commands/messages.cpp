/*
 * Holds the message window's fixed Dutch texts and picks one by intMeldingNr; kMeldingTekst takes
 * the tableau's own strMelding instead, and an unknown number gives an empty text.
 */
#include "engine/commands/messages.h"

namespace tablaris {

const char kTextInvoerfout[] = "Invoerfout!";
const char kTextOptimaal[] = "Optimale oplossing gevonden!";
const char kTextModelfout[] = "Modelfout!";
const char kTextBasisoplossingOpvragen[] = "Basisoplossing opvragen";

std::string MeldingText(const Tableau& tableau) {
  switch (tableau.intMeldingNr) {
    case kMeldingTekst:
      return tableau.strMelding;
    case kMeldingInvoerfout:
      return kTextInvoerfout;
    case kMeldingOptimaal:
      return kTextOptimaal;
    case kMeldingModelfout:
      return kTextModelfout;
    default:
      return "";
  }
}

}  // namespace tablaris
