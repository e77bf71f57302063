/*
 * Compares two tableaus field by field, and builds a tableau full of recognisable marks to compare
 * against. Each field goes to the overload of Same that fits its type: numbers with a tolerance,
 * arrays element by element, other types exactly.
 */
#include "support/tableau_differences.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/model/problem_setup.h"

namespace tablaris {
namespace {

// The tolerance is relative to a, not b: with a = 200 and 0.01 a difference of 2 passes. Testing a
// == b first lets equal infinities pass, whose difference would be NaN.
bool Same(double a, double b, double tolerance) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b || std::fabs(a - b) <= tolerance * std::fabs(a);
}
// For doubles the plain function above wins over this template; an int matches the template
// exactly and so is not converted to double.
template <typename T>
bool Same(const T& a, const T& b, double) {
  return a == b;
}
// Must stay below the double overload. Lookup for a double finds only what is declared earlier, so
// in the other order elements would miss the tolerance. An array of arrays recurses.
template <typename T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b, double tolerance) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!Same(a[i], b[i], tolerance)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> Differences(const Tableau& a, const Tableau& b, double tolerance) {
  std::vector<std::string> found;
// The field's own name is the reported text. An array is reported once, whichever and however many
// elements differ, and a field without a line below is not compared.
#define TABLARIS_FIELD(name) \
  if (!Same(a.name, b.name, tolerance)) found.push_back(#name)
  TABLARIS_FIELD(NrBeslisVar);
  TABLARIS_FIELD(NrKleinerGelijkVglen);
  TABLARIS_FIELD(NrGroterGelijkVglen);
  TABLARIS_FIELD(NrGelijkVglen);
  TABLARIS_FIELD(NrSlackVar);
  TABLARIS_FIELD(NrSurplusVar);
  TABLARIS_FIELD(NrKunstmatigeVar);
  TABLARIS_FIELD(BigM);
  TABLARIS_FIELD(scriptCounts);
  TABLARIS_FIELD(strRij_F);
  TABLARIS_FIELD(dblRij_F);
  TABLARIS_FIELD(strTableau);
  TABLARIS_FIELD(dblTableau);
  TABLARIS_FIELD(strRL);
  TABLARIS_FIELD(dblRL);
  TABLARIS_FIELD(strFRL);
  TABLARIS_FIELD(dblFRL);
  TABLARIS_FIELD(intBasis);
  TABLARIS_FIELD(strBeginRij_F);
  TABLARIS_FIELD(dblBeginRij_F);
  TABLARIS_FIELD(strBeginTableau);
  TABLARIS_FIELD(dblBeginTableau);
  TABLARIS_FIELD(strBeginRL);
  TABLARIS_FIELD(dblBeginRL);
  TABLARIS_FIELD(strBeginFRL);
  TABLARIS_FIELD(dblBeginFRL);
  TABLARIS_FIELD(intBeginBasis);
  TABLARIS_FIELD(intTableauNr);
  TABLARIS_FIELD(intPivotKolom);
  TABLARIS_FIELD(intPivotRij);
  TABLARIS_FIELD(intNormeerKolom);
  TABLARIS_FIELD(blnUitvoeren);
  TABLARIS_FIELD(blnBreuken);
  TABLARIS_FIELD(intMeldingNr);
  TABLARIS_FIELD(strMelding);
  TABLARIS_FIELD(strFoutmelding);
  TABLARIS_FIELD(intEersteKolom);
  TABLARIS_FIELD(intEersteRij);
#undef TABLARIS_FIELD
  return found;
}

Tableau MarkedTableau() {
  Tableau t;
  t.NrBeslisVar = 3;
  t.NrKleinerGelijkVglen = 1;
  t.NrGroterGelijkVglen = 1;
  t.NrGelijkVglen = 1;
  t.RecomputeDerivedCounts();
  InitTableau(t);
  // Runs after InitTableau so that the marks replace what it set. Both bounds are inclusive, so
  // row 0, column 0 and the cells beyond the problem's size are marked too.
  for (int i = 0; i <= kMaxRows; ++i) {
    for (int j = 0; j <= kMaxColumns; ++j) {
      const CellElement cell = ElementAt(t, i, j);
      // Row 2, column 3 gets 203.5, begin value -203.5 and text "#2,3"; the opposite signs show a
      // mix-up of the current and begin copies.
      cell.value = i * 100 + j + 0.5;
      cell.beginValue = -cell.value;
      cell.text = "#" + std::to_string(i) + "," + std::to_string(j);
      cell.beginText = "#begin";
    }
  }
  t.intBasis.fill(7);
  t.intBeginBasis.fill(8);
  t.intTableauNr = 9;
  t.blnBreuken = kTrue;
  t.intMeldingNr = kMeldingModelfout;
  t.strMelding = "eerder";
  t.strFoutmelding = "eerder";
  t.intEersteKolom = 2;
  t.intEersteRij = 2;
  return t;
}

}  // namespace tablaris
