#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The most decision variables, and the most rows of one kind, a problem can have: one kind
// may fill every row, and the decision variables are held to the same bound.
constexpr int kMaxCountOfAKind = kMaxRows;

// A number as a 16-bit integer, as counts and M are converted: rounded to the nearest whole
// number, halves to the even neighbour; nullopt when that lies outside 16 bits or the number
// is none.
TABLARIS_EXPORT std::optional<std::int16_t> RoundToInt16(double number);

// Why one count set on its own is refused, in Dutch; nothing when it lies in
// 0..kMaxCountOfAKind.
std::optional<std::string> SingleCountProblem(int value);

// Why the counts would not fit the arrays once the slack and artificial counts are derived
// from them, in Dutch; nothing when they fit. The surplus count is taken as it stands.
std::optional<std::string> CountsProblem(const Tableau& t);
// The same with the surplus count derived too, as the initialise step will.
std::optional<std::string> CountsProblemOnceDerived(const Tableau& t);

}  // namespace tablaris
