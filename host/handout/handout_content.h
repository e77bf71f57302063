#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/history/trail.h"

namespace tablaris {

// What a handout says, decided once for all its forms (HTML, PDF, LaTeX): every text comes
// from the engine or the grid's own captions, so each form only lays it out.

// At most this many variable columns stand side by side; a wider tableau is split into groups
// of columns, each repeating the row and basis columns.
constexpr int kColumnsPerGroup = 10;

struct HandoutCell {
  std::string text;
  bool pivot = false;  // the pivot element of the next step
  bool header = false;
};

// One group of a tableau's columns as a table: two header rows (the column numbers, the
// captions), the F row, then a row per constraint. The row and basis columns come first in
// every group; the first group holds the F column, the last the right-hand side.
struct HandoutTable {
  static constexpr int kHeaderRows = 2;
  static constexpr int kLabelColumns = 2;
  std::vector<std::vector<HandoutCell>> rows;
};

struct HandoutTableau {
  std::string title;  // "2-e Simplex-tableau", as the grid's counter shows it
  std::string step;   // "Stap: Kolom 1 vegen met rij 1"; "Begintableau" for the first
  std::vector<HandoutTable> groups;
  std::string basicSolution;  // "Basisoplossing: x1 = 4, x4 = 2, F = 12"
};

// The graph's caption: F, x1 and x2 at the cross, as the graph shows them.
struct HandoutGraph {
  std::string caption;
};

struct Handout {
  std::string title;
  std::vector<std::string> problem;  // the lines of the problem as the learner writes it
  std::string legend;                // how the pivot is marked
  std::vector<HandoutTableau> tableaux;
  std::string ending;                 // the verdict, or "Volgende stap: ..."
  std::vector<std::string> optimum;   // after "Optimale oplossing gevonden!": F and each x
  std::optional<HandoutGraph> graph;  // for two decision variables
};

// A variable's name as the problem statement writes it, "x1", in every part of the handout
// (the grid's captions blank the number for their layout: "x  1").
std::string HandoutVariableName(ColumnClass variable);

// The handout of a trail; an empty trail gives a handout without tableaux.
Handout HandoutOf(const Trail& trail);

// The headings of the handout's parts.
extern const char kProblemHeading[];
extern const char kSolutionHeading[];
extern const char kGraphHeading[];

}  // namespace tablaris
