#pragma once

#include <string>
#include <vector>

#include "engine/model/tableau.h"

namespace tablaris {

// The fields in which two models differ, by name; values within a relative tolerance count as
// equal, and NaN equals NaN.
std::vector<std::string> Differences(const Tableau& a, const Tableau& b, double tolerance = 0);

// A model of three decision variables and one row of each kind in which every cell, inside
// the tableau or beyond it, holds a text and a value of its own ("#" and a number that no text
// of it reads), and the state is away from its defaults: a cell that an operation should have
// set and left, or should have left and took, shows.
Tableau MarkedTableau();

}  // namespace tablaris
