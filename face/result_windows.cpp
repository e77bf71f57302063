/*
 * Collects what the result and message windows show from the tableau. BasisSolutionModel copies
 * its text and rows once, at construction, and uses blnUitvoeren to signal whether Ok was called;
 * the other functions build their content afresh on each call.
 */
#include "face/result_windows.h"

#include "engine/commands/messages.h"
#include "engine/commands/worked_solution.h"

namespace tablaris {

PivotElementContent PivotElementOf(const Tableau& tableau) {
  return {std::to_string(tableau.intPivotRij), std::to_string(tableau.intPivotKolom)};
}

BasisSolutionModel::BasisSolutionModel(Tableau& tableau) : tableau_(tableau), f_(tableau.strFRL) {
  tableau_.blnUitvoeren = kFalse;
  const int shownRows = tableau.UsedRows();
  // Starts at 1 to match the tableau's row numbers: with 3 used rows, entries 1 to 3 are marked
  // shown.
  int i = 1;
  for (const BasicValue& basic : BasicValuesOf(tableau, kMaxRows)) {
    rows_[i] = {i <= shownRows, tableau.ClassifyColumn(basic.column), basic.value};
    ++i;
  }
}

void BasisSolutionModel::Ok() {
  tableau_.blnUitvoeren = kTrue;
}

MessageContent MeldingOf(const Tableau& tableau) {
  switch (tableau.intMeldingNr) {
    case kMeldingInvoerfout:
      return {MeldingText(tableau), MessageLook::kInvoerfout};
    case kMeldingModelfout:
      return {MeldingText(tableau), MessageLook::kModelfout};
    default:
      return {MeldingText(tableau), MessageLook::kPlain};
  }
}

MessageContent FoutmeldingOf(const Tableau& tableau) {
  return {tableau.strFoutmelding, MessageLook::kFoutmelding};
}

}  // namespace tablaris
