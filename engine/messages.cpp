/*
 * Turns a tableau's message number into the text to show, and a sweep's column and row into one
 * line. strMelding is read under kMeldingTekst alone, so a text left there from earlier stays
 * hidden while any other number is set.
 */
#include "engine/messages.h"

#include "numbers/general_number_text.h"

namespace tablaris {
namespace {

const char kKolom[] = "Kolom";
const char kVegenMetRij[] = " vegen met rij";

}  // namespace

const char kTextInvoerfout[] = "Invoerfout!";
const char kTextOptimaal[] = "Optimale oplossing gevonden!";
const char kTextModelfout[] = "Modelfout!";
const char kTextBasisoplossingOpvragen[] = "Basisoplossing opvragen";

std::string SweepStepText(int column, int row) {
  return kKolom + GeneralNumberText(column) + kVegenMetRij + GeneralNumberText(row);
}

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
