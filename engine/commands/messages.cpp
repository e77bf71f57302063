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

std::string ShownInMessage(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) {
      shown += "<teken " + std::to_string(code) + ">";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace tablaris
