/*
 * Builds the Dutch step descriptions from the step's own values and, where the wording depends on
 * it, from a tableau. The texts for normalising and for the canonical form scan the rows as they
 * stood before the step, so they need that earlier tableau.
 */
#include "engine/history/step_texts.h"

#include <cmath>
#include <vector>

#include "engine/method/sweep.h"
#include "numbers/general_number_text.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

// "1", "1 en 2", "1, 2 en 4".
std::string Enumeration(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The last number is joined with "en", the others with a comma: 1, 2, 4 gives "1, 2 en 4".
    if (i > 0) text += i + 1 == numbers.size() ? " en " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

std::string CountText(std::size_t n, const char* one, const char* more) {
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

}  // namespace

std::string SweepStepText(int column, int row) {
  // No blank is written before the numbers, because GeneralNumberText puts one in front of a
  // non-negative number.
  return "Kolom" + GeneralNumberText(column) + " vegen met rij" + GeneralNumberText(row);
}

std::string NormaliseStepText(const Tableau& before, int column) {
  std::vector<int> rows;
  // A column out of range is not looked up; it leaves the list empty and gets the "Kolom" text
  // below.
  if (column >= 1 && column <= kMaxColumns) {
    for (int i = 1; i <= before.UsedRows(); ++i) {
      if (IsNonZero(before.dblTableau[i][column])) rows.push_back(i);
    }
  }
  const std::string number = std::to_string(column);
  if (rows.empty()) return "Kolom " + number + " normeren";
  return (rows.size() == 1 ? "Rij " : "Rijen ") + Enumeration(rows) + " normeren op kolom " +
         number;
}

std::string CanonicalFormStepText(const Tableau& before) {
  // One basic artificial variable with a non-zero F entry settles the wording; if no row has one,
  // the general text follows the loop.
  for (int i = 1; i <= before.UsedRows(); ++i) {
    const int column = before.intBasis[i];
    const bool artificial = IsArtificial(before.ClassifyColumn(column).kind);
    if (artificial && IsNonZero(before.dblRij_F[column])) return "M-termen uit de F-rij vegen";
  }
  return "Basiskolommen vegen met hun rij";
}

std::string OptimiseStepText(std::size_t sweeps) {
  return "Optimaliseren: " + CountText(sweeps, "stap", "stappen");
}

std::string AutomaticSweepWithoutStepText() {
  return "Automatisch vegen: geen stap";
}

std::string CellEntryStepText(const Tableau& tableau, ModelCell cell, const std::string& typed) {
  // Index 0 names the borders: row 0 is F and column 0 is RL, so cell 0, 0 reads "Cel F, RL".
  // Other columns are named by the letter and number of their class, not by their position in the
  // tableau.
  const std::string row = cell.row == 0 ? "F" : "rij " + std::to_string(cell.row);
  std::string column = "RL";
  if (cell.column != 0) {
    const ColumnClass variable = tableau.ClassifyColumn(cell.column);
    column = VariableLetter(variable.kind) + std::to_string(variable.number);
  }
  return "Cel " + row + ", " + column + ": " + Trimmed(typed);
}

std::string ResetStepText() {
  return "Reset";
}

std::string NewProblemStepText(ProblemKind kind) {
  return kind == ProblemKind::kBigM ? "Nieuw probleem (Big-M-methode)"
                                    : "Nieuw probleem (standaard simplexmethode)";
}

std::string OpenFileStepText(const std::string& path) {
  // Without a slash the whole path is the name; "a/b" gives "b".
  const auto slash = path.find_last_of('/');
  return "Geopend: " + (slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string FractionsStepText(bool fractions) {
  return fractions ? "Breuken tonen" : "Decimalen tonen";
}

std::string FillInStepText(bool on) {
  return on ? "Invullen" : "Invullen afsluiten";
}

}  // namespace tablaris
