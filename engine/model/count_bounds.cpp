/*
 * Converts numbers to 16-bit counts and checks whether a problem's counts fit the tableau's
 * arrays, giving a Dutch message or nothing. The two whole-problem checks share one routine and
 * differ only in the surplus count they hand it.
 */
#include "engine/model/count_bounds.h"

#include <cmath>
#include <limits>

namespace tablaris {

std::optional<std::int16_t> RoundToInt16(double number) {
  // The default rounding mode: to the nearest, halves to even.
  const double whole = std::nearbyint(number);
  // Negating the range test also refuses NaN, for which both comparisons are false. 2.5 gives 2,
  // 3.5 gives 4, and 32767.5 becomes 32768 and is refused.
  if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
        whole <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

std::optional<std::string> SingleCountProblem(int value) {
  if (value >= 0 && value <= kMaxCountOfAKind) return std::nullopt;
  return "Een aantal ligt tussen 0 en " + std::to_string(kMaxCountOfAKind) + ", niet " +
         std::to_string(value) + ".";
}

namespace {

// Summed in int: 16-bit counts may overflow int16_t.
std::optional<std::string> CountsProblemWithSurplus(const Tableau& t, int surplus) {
  const struct {
    int count;
    const char* name;
  } counts[] = {
      {t.NrBeslisVar, "beslissingsvariabelen"},      {surplus, "surplusvariabelen"},
      {t.NrKleinerGelijkVglen, "<=-vergelijkingen"}, {t.NrGroterGelijkVglen, ">=-vergelijkingen"},
      {t.NrGelijkVglen, "=-vergelijkingen"},
  };
  // Negative counts go first: in the sums below, one could cancel part of a count that is too
  // large.
  for (const auto& c : counts) {
    if (c.count < 0) {
      return std::string("Het aantal ") + c.name + " is negatief (" + std::to_string(c.count) +
             ").";
    }
  }
  const int rows = t.NrKleinerGelijkVglen + t.NrGroterGelijkVglen + t.NrGelijkVglen;
  if (rows > kMaxRows) {
    return "Het tableau heeft " + std::to_string(rows) +
           " vergelijkingen; er passen er ten hoogste " + std::to_string(kMaxRows) + ".";
  }
  // The slack and artificial counts stored in the tableau are not read, so they may be out of date
  // here.
  const DerivedCounts derived =
      DerivedCountsOf(t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen);
  const int columns = t.NrBeslisVar + derived.slack + surplus + derived.artificial;
  if (columns > kMaxColumns) {
    return "Het tableau heeft " + std::to_string(columns) + " kolommen; er passen er ten hoogste " +
           std::to_string(kMaxColumns) + ".";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CountsProblem(const Tableau& t) {
  return CountsProblemWithSurplus(t, t.NrSurplusVar);
}

std::optional<std::string> CountsProblemOnceDerived(const Tableau& t) {
  // The surplus count is derived from the >= rows alone, before any count has been checked.
  return CountsProblemWithSurplus(t, DerivedCountsOf(0, t.NrGroterGelijkVglen, 0).surplus);
}

}  // namespace tablaris
