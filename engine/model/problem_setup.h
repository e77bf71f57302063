#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/model/control_state.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The method a new problem is set up for.
enum class ProblemKind { kStandardSimplex, kBigM };

// The text of a zero as problem setup writes it, and of a field the parameters leave empty.
inline constexpr char kZeroText[] = " 0";

// The starting tableau of the current counts and BigM, in both copies: slack, surplus and
// artificial columns with the artificial basis and +M in the F row, every decision
// coefficient and right-hand side " 0". Refuses (false, nothing written) counts beyond the
// bounds. Does not redraw. Counts a script held are dropped: this problem replaces them.
TABLARIS_EXPORT bool InitTableau(Tableau& tableau);

// Stores the comma-separated fields of text at target(1..count) exactly as written. A
// missing field leaves its position untouched; an empty text stores " 0" at position 1.
// Never writes beyond the target array.
template <typename Target>
void SplitParameterText(int count, std::string_view text, Target& target);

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
TABLARIS_EXPORT void ApplyParameterText(Tableau& tableau, ControlState& control,
                                        ParameterText which, const std::string& text);

// The field loop, with positions counted from 1 as the fields are.
template <typename Target>
void SplitParameterText(int count, std::string_view text, Target& target) {
  constexpr char kFieldSeparator = ',';
  auto store = [&](std::size_t k, std::string_view field) {
    if (k < target.size()) target[k] = std::string(field.empty() ? kZeroText : field);
  };
  std::size_t pos = 1;
  std::size_t k = 1;
  const std::size_t fields = count > 0 ? static_cast<std::size_t>(count) : 0;
  for (;;) {
    const std::size_t found = text.find(kFieldSeparator, pos - 1);
    if (found == std::string_view::npos) {
      store(k, pos - 1 < text.size() ? text.substr(pos - 1) : std::string_view());
      return;
    }
    const std::size_t comma = found + 1;
    if (comma == pos) {
      if (pos == text.size()) return;
      ++k;
      ++pos;
    } else {
      store(k, text.substr(pos - 1, comma - pos));
      pos = comma;
    }
    if (k >= fields + 1) return;
  }
}

}  // namespace tablaris
