/*
 * Builds the text of a handout from a trail, without any layout. HandoutOf takes the problem from
 * the first tableau, and the title, ending and graph from the last. In between it turns each
 * tableau into tables of text cells, cut into groups of columns by GroupsOf and filled by TableOf.
 * Rows and columns of a tableau count from 1 here, as in its own arrays.
 */
#include "host/handout/handout_content.h"

#include <algorithm>

#include "engine/commands/worked_solution.h"
#include "engine/history/problem_statement.h"
#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_marker.h"
#include "numbers/general_number_text.h"
#include "numbers/number_text.h"
#include "view/grid_picture.h"
#include "view/kind_look.h"

namespace tablaris {

const char kProblemHeading[] = "Het probleem";
const char kSolutionHeading[] = "De uitwerking";
const char kGraphHeading[] = "Grafische oplossing";

namespace {

const char kTitleStandard[] = "Uitwerking met de simplexmethode";
const char kTitleBigM[] = "Uitwerking met de Big-M-methode";
const char kLegend[] =
    "In elk tableau is het pivotelement van de volgende stap rood gemarkeerd, omlijnd en vet "
    "gedrukt.";
const char kStep[] = "Stap: ";
const char kStart[] = "Begintableau";
const char kBasicSolution[] = "Basisoplossing: ";
// A tableau not yet canonical for its basis: its F row does not yet hold the value of F.
const char kBasicSolutionAfter[] = "Basisoplossing na de stap \"";
const char kBasicSolutionAfterEnd[] = "\" (dit tableau is nog niet canoniek voor zijn basis): ";
const char kNextStep[] = "Volgende stap: ";
// The caption of the row numbers (the grid's own reads "Rij ", with a blank for its layout).
const char kRij[] = "Rij";

HandoutCell Header(std::string text) {
  return {std::move(text), false, true};
}

HandoutCell Cell(std::string text, bool pivot = false) {
  return {std::move(text), pivot, false};
}

std::string NameOf(const Tableau& t, int column) {
  return HandoutVariableName(t.ClassifyColumn(column));
}

// The model columns first..last of the tableau as one table.
HandoutTable TableOf(const Tableau& t, int first, int last, Pivot pivot) {
  // The F column belongs to the group that starts at column 1 and the right-hand side to the group
  // that ends at the last used column. A tableau that fits in one group gets both.
  const bool withF = first == 1;
  const bool withRL = last == t.UsedColumns();
  HandoutTable table;
  std::vector<HandoutCell> numbers{Header(kColumnCaption), Header("")};
  std::vector<HandoutCell> captions{Header(kRij), Header(kBasisCaption)};
  std::vector<HandoutCell> fRow{Header(kObjectiveCaption), Header(kObjectiveCaption)};
  if (withF) {
    // The F column and the right-hand side have no column number; the empty cell keeps this row as
    // long as the others.
    numbers.push_back(Header(""));
    captions.push_back(Header(kObjectiveCaption));
    fRow.push_back(Cell(kFColumnOfF));
  }
  for (int c = first; c <= last; ++c) {
    numbers.push_back(Header(WholeNumberText(c)));
    captions.push_back(Header(NameOf(t, c)));
    fRow.push_back(Cell(t.strRij_F[c]));
  }
  if (withRL) {
    numbers.push_back(Header(""));
    captions.push_back(Header(kRightHandSideCaption));
    fRow.push_back(Cell(t.strFRL));
  }
  // The two header rows must come first, as HandoutTable::kHeaderRows counts them from the top.
  table.rows = {numbers, captions, fRow};
  for (int r = 1; r <= t.UsedRows(); ++r) {
    // The label is the name of the variable that is in the basis for this row.
    std::vector<HandoutCell> row{Header(WholeNumberText(r)), Header(NameOf(t, t.intBasis[r]))};
    if (withF) row.push_back(Cell(kFColumnOfRow));
    for (int c = first; c <= last; ++c) {
      // c is the column in the whole tableau, not in the group, so the pivot is marked in one
      // group only.
      row.push_back(Cell(t.strTableau[r][c], pivot.row == r && pivot.column == c));
    }
    if (withRL) row.push_back(Cell(t.strRL[r]));
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::vector<HandoutTable> GroupsOf(const Tableau& t, Pivot pivot) {
  std::vector<HandoutTable> groups;
  const int columns = t.UsedColumns();
  // With 23 columns the groups are 1 to 10, 11 to 20 and 21 to 23. The maximum with 1 makes the
  // loop run once for a tableau without columns, which still gets a table with its F column and
  // right-hand side.
  for (int first = 1; first <= std::max(columns, 1); first += kColumnsPerGroup) {
    groups.push_back(TableOf(t, first, std::min(first + kColumnsPerGroup - 1, columns), pivot));
  }
  return groups;
}

std::string BasicSolutionText(const Tableau& t, const BasicSolution& solution) {
  // A non-empty canonicalStep means that the values hold only after that step, so the label names
  // it.
  std::string text = solution.canonicalStep.empty()
                         ? std::string(kBasicSolution)
                         : kBasicSolutionAfter + solution.canonicalStep + kBasicSolutionAfterEnd;
  for (const BasicValue& basic : solution.basic) {
    // Every value is followed by a comma because F always closes the line: "x1 = 4, x4 = 2, F =
    // 12".
    text += NameOf(t, basic.column) + " = " + Trimmed(basic.value) + ", ";
  }
  return text + kObjectiveCaption + " = " + Trimmed(solution.f);
}

std::vector<std::string> OptimumOf(const Tableau& t, const BasicSolution& solution) {
  std::vector<std::string> lines{std::string(kObjectiveCaption) + " = " + Trimmed(solution.f)};
  for (std::size_t j = 0; j < solution.decision.size(); ++j) {
    // decision counts from 0 and the columns from 1, so decision[0] is the value of column 1.
    const int column = static_cast<int>(j) + 1;
    lines.push_back(NameOf(t, column) + " = " + Trimmed(solution.decision[j]));
  }
  return lines;
}

std::vector<std::string> ProblemLines(const Tableau& t) {
  const ProblemStatement problem = ProblemOf(t);
  std::vector<std::string> lines{problem.objective};
  lines.insert(lines.end(), problem.constraints.begin(), problem.constraints.end());
  lines.push_back(problem.signs);
  if (!problem.bigM.empty()) lines.push_back(problem.bigM);
  return lines;
}

std::optional<HandoutGraph> GraphOf(const Tableau& last) {
  if (!HasGraph(last)) return std::nullopt;
  // Even a tableau that has a graph gets none in the handout when there is no marker, since the
  // caption consists of the marker's values.
  const std::optional<Marker> marker = MarkerOfBasicSolution(last, AxesOf(last));
  if (!marker) return std::nullopt;
  return HandoutGraph{std::string(kObjectiveCaption) + " = " + Trimmed(marker->f) + ", " +
                      NameOf(last, 1) + " = " + Trimmed(marker->x1) + ", " + NameOf(last, 2) +
                      " = " + Trimmed(marker->x2)};
}

}  // namespace

std::string HandoutVariableName(ColumnClass variable) {
  if (variable.kind == ColumnKind::kNone) return {};
  std::string letter = VariableLetter(variable.kind);
  // The letter may hold blanks meant for the grid; without them "x " and 1 give "x1".
  letter.erase(std::remove(letter.begin(), letter.end(), ' '), letter.end());
  return letter + std::to_string(variable.number);
}

Handout HandoutOf(const Trail& trail) {
  Handout handout;
  // Leaves before front() and back(), which need at least one entry.
  if (trail.empty()) return handout;
  const Tableau& last = trail.back().model;
  handout.title = last.NrKunstmatigeVar > 0 ? kTitleBigM : kTitleStandard;
  handout.problem = ProblemLines(trail.front().model);
  handout.legend = kLegend;
  // Needed before the loop, because its pivot is the one marked in the last tableau.
  const TrailEnding ending = EndingOf(last);
  // Declared outside the loop so that the last tableau's solution is still there for the optimum.
  BasicSolution solution;
  for (std::size_t i = 0; i < trail.size(); ++i) {
    const Tableau& t = trail[i].model;
    solution = BasicSolutionShown(t);
    // Each tableau marks the pivot that the next step sweeps with.
    Pivot pivot = ending.pivot;
    // An entry holds the pivot of the step that led to it, so the pivot to mark is in the entry
    // after it. In a trail of three, tableau 0 takes it from entry 1, tableau 1 from entry 2, and
    // tableau 2 keeps the ending's.
    if (i + 1 < trail.size()) pivot = {trail[i + 1].pivotRow, trail[i + 1].pivotColumn};
    const std::string step = i == 0 ? kStart : kStep + trail[i].step;
    handout.tableaux.push_back({WholeNumberText(t.intTableauNr) + kCounterSuffix, step,
                                GroupsOf(t, pivot), BasicSolutionText(t, solution)});
  }
  // Only an optimal ending fills optimum; for the other endings the list stays empty.
  switch (ending.kind) {
    case TrailEnding::Kind::kNextStep:
      handout.ending = kNextStep + ending.text;
      break;
    case TrailEnding::Kind::kOptimal:
      handout.ending = ending.text;
      handout.optimum = OptimumOf(last, solution);  // the last tableau's
      break;
    case TrailEnding::Kind::kModelError:
      handout.ending = ending.text;
      break;
  }
  handout.graph = GraphOf(last);
  return handout;
}

}  // namespace tablaris
