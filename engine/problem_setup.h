#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/control_state.h"
#include "engine/tableau.h"

namespace tablaris {

// The starting tableau of the current counts and BigM, in both copies: slack, surplus and
// artificial columns with the artificial basis and +M in the F row, every decision
// coefficient and right-hand side " 0". Refuses (false, nothing written) counts beyond the
// bounds. Does not redraw.
bool InitTableau(Tableau& tableau);

// Stores the comma-separated fields of text at target(1..count) exactly as written. A
// missing field leaves its position untouched; an empty text stores " 0" at position 1.
// Positions at or beyond targetSize are never written.
void SplitParameterText(int count, std::string_view text, std::string* target,
                        std::size_t targetSize);
template <std::size_t N>
void SplitParameterText(int count, std::string_view text, std::array<std::string, N>& target) {
  SplitParameterText(count, text, target.data(), N);
}

// Positions 1..100 of strPrmWaarden := " 0".
void ClearParameterBuffer(ControlState& control);

// The five parameter texts of a page or a script.
enum class ParameterText {
  kDLfunctie,           // objective row
  kKleinerGelijkVglen,  // <= block
  kGroterGelijkVglen,   // >= block
  kGelijkVglen,         // = block
  kRL,                  // right-hand sides
};

// Stores text in its member and writes its fields into both copies of the decision columns,
// the F row or the right-hand sides it covers. Does not redraw.
void ApplyParameterText(Tableau& tableau, ControlState& control, ParameterText which,
                        const std::string& text);

}  // namespace tablaris
