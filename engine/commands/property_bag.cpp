/*
 * Turns the name and value pairs a container hands over into a starting tableau. Two tables drive
 * it: the counts are converted and stored first, because the tableau is built from them, and the
 * texts are applied to that tableau afterwards. Defaults, reading and the name check share these
 * tables, so a new key needs a row here and, for a count, a case in Store.
 */
#include "engine/commands/property_bag.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/commands/common_steps.h"
#include "engine/model/count_bounds.h"
#include "engine/model/problem_setup.h"
#include "numbers/leading_number.h"

namespace tablaris {
namespace {

enum class Count { kBeslis, kKleinerGelijk, kGroterGelijk, kGelijk, kBigM };

// The default is text too: a missing key's value goes through the same conversion as a given one.
struct CountKey {
  const char* key;
  const char* defaultValue;
  Count count;
};

// In reading order.
constexpr CountKey kCountKeys[] = {
    {"prmNrBeslisVar", "2", Count::kBeslis},
    {"prmNrKleinerGelijkVglen", "2", Count::kKleinerGelijk},
    {"prmNrGroterGelijkVglen", "0", Count::kGroterGelijk},
    {"prmNrGelijkVglen", "0", Count::kGelijk},
    {"prmBigM", " 100", Count::kBigM},
};

struct TextKey {
  const char* key;
  const char* defaultValue;
  ParameterText text;
};

constexpr TextKey kTextKeys[] = {
    {"prmSTR_DLfunctie", " 0, 0", ParameterText::kDLfunctie},
    {"prmSTR_KleinerGelijkVglen", " 0, 0, 0, 0", ParameterText::kKleinerGelijkVglen},
    {"prmSTR_GroterGelijkVglen", "", ParameterText::kGroterGelijkVglen},
    {"prmSTR_GelijkVglen", "", ParameterText::kGelijkVglen},
    {"prmSTR_RL", " 0, 0", ParameterText::kRL},
};

std::string ValueOf(const PropertyBag& bag, const char* key, const char* defaultValue) {
  for (const auto& [name, value] : bag) {
    if (name == key) return value;
  }
  return defaultValue;
}

// When problem is set, value is only a filler 0 and must not be stored.
struct Conversion {
  std::int16_t value = 0;
  std::optional<std::string> problem;
};

// Numeric text rounded to the nearest whole number, halves to the even neighbour, within
// 16 bits; the four counts also within 0..kMaxCountOfAKind.
Conversion Convert(const std::string& text, Count count) {
  const std::optional<double> number = WholeLeadingNumber(text);
  if (!number) return {0, "dat is geen getal."};
  const std::optional<std::int16_t> value = RoundToInt16(*number);
  if (!value) return {0, "dat getal past niet in 16 bits."};
  // Big M skips the count limits, so it may be negative or larger than a count as long as it fits
  // in 16 bits.
  if (count != Count::kBigM) {
    if (auto problem = SingleCountProblem(*value)) return {0, std::move(problem)};
  }
  return {*value, std::nullopt};
}

// The count itself; the derived counts follow once the reading is done (ReadPropertyBag).
void Store(Tableau& t, Count count, std::int16_t value) {
  switch (count) {
    case Count::kBeslis:
      t.NrBeslisVar = value;
      break;
    case Count::kKleinerGelijk:
      t.NrKleinerGelijkVglen = value;
      break;
    case Count::kGroterGelijk:
      t.NrGroterGelijkVglen = value;
      break;
    case Count::kGelijk:
      t.NrGelijkVglen = value;
      break;
    case Count::kBigM:
      t.BigM = value;
      break;
  }
}

std::optional<PropertyError> ReadCounts(Tableau& t, const PropertyBag& bag) {
  for (const CountKey& key : kCountKeys) {
    const std::string value = ValueOf(bag, key.key, key.defaultValue);
    const Conversion conversion = Convert(value, key.count);
    if (conversion.problem) {
      return PropertyError{key.key, value,
                           "De parameter \"" + std::string(key.key) + "\" heeft de waarde \"" +
                               value + "\": " + *conversion.problem};
    }
    // Stored at once, so the earlier counts stay when a later key fails: with a bad third key the
    // first two are new, and the remaining ones are what the tableau held before.
    Store(t, key.count, conversion.value);
  }
  return std::nullopt;
}

}  // namespace

PropertyBag DefaultProperties() {
  PropertyBag defaults;
  for (const CountKey& key : kCountKeys)
    defaults.emplace_back(key.key, key.defaultValue);
  for (const TextKey& key : kTextKeys)
    defaults.emplace_back(key.key, key.defaultValue);
  return defaults;
}

std::optional<PropertyError> ReadPropertyBag(EngineContext& context, const PropertyBag& bag) {
  Tableau& t = context.tableau;
  // ReadCounts writes straight into the tableau, so the old counts must be taken before it runs.
  const ProblemCounts before = t.Counts();
  std::optional<PropertyError> error = ReadCounts(t, bag);
  // Checked even after a bad key, because the counts read so far then stand beside older ones and
  // that mix can be too big as well. The old counts return before anything is rebuilt or redrawn,
  // and the bad key's own error takes precedence over this one.
  if (const auto problem = CountsProblemOnceDerived(t)) {
    t.SetCounts(before);
    if (error) return error;
    return PropertyError{"", "", "De parameters passen niet samen: " + *problem};
  }
  t.RecomputeDerivedCounts();
  InitTableau(t);
  // The texts belong to the full set of counts in the bag; after an error the tableau has only
  // some of those, so none is applied.
  if (!error) {
    for (const TextKey& key : kTextKeys) {
      ApplyParameterText(t, context.control, key.text, ValueOf(bag, key.key, key.defaultValue));
    }
  }
  Redraw(context);
  return error;
}

bool IsPropertyKey(std::string_view name) {
  // The comparison is exact, as in ValueOf, so a name accepted here is one the reading would find.
  return std::any_of(std::begin(kCountKeys), std::end(kCountKeys),
                     [&](const CountKey& key) { return name == key.key; }) ||
         std::any_of(std::begin(kTextKeys), std::end(kTextKeys),
                     [&](const TextKey& key) { return name == key.key; });
}

}  // namespace tablaris
