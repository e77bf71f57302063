#pragma once

#include <cstddef>
#include <string>

#include "engine/model/problem_setup.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The Dutch description of each kind of step of the learner's, as the history and the worked
// solution name it.

// "Kolom 1 vegen met rij 2"; also the message of each step of automatic sweeping.
TABLARIS_EXPORT std::string SweepStepText(int column, int row);

// The rows a normalisation of the column divides, from the tableau before it: "Rij 1 normeren
// op kolom 3", "Rijen 1 en 2 normeren op kolom 3", or "Kolom 3 normeren" when no row has a
// non-zero entry there.
std::string NormaliseStepText(const Tableau& before, int column);

// The sweeps of every basis column with its own row that bring the tableau before them into
// canonical form, named for what they do: "M-termen uit de F-rij vegen" when an artificial
// basic variable still has its M in the F row, else "Basiskolommen vegen met hun rij".
std::string CanonicalFormStepText(const Tableau& before);

// "Optimaliseren: 3 stappen", "Optimaliseren: 1 stap".
std::string OptimiseStepText(std::size_t sweeps);

// Automatic sweeping that found no pivot to sweep with.
std::string AutomaticSweepWithoutStepText();

// The cell as the grid names it and the text typed, blanks trimmed: "Cel F, x 1: 3/4",
// "Cel rij 2, x 3: 1/3", "Cel rij 2, RL: 12".
std::string CellEntryStepText(const Tableau& tableau, ModelCell cell, const std::string& typed);

std::string ResetStepText();
std::string NewProblemStepText(ProblemKind kind);
// The file's name without its folder.
std::string OpenFileStepText(const std::string& path);
// The display mode the switch turned to.
std::string FractionsStepText(bool fractions);
// The fill-in mode the switch turned to.
std::string FillInStepText(bool on);

}  // namespace tablaris
