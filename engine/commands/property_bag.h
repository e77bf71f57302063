#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/commands/engine_context.h"
#include "numbers/exported.h"

namespace tablaris {

// What a container hands over when it loads a control: name and value pairs in page order.
// Names are matched exactly; the first of a repeated name counts.
using PropertyBag = std::vector<std::pair<std::string, std::string>>;

// The key that stopped the reading, its value as given, and why, in Dutch for the page. The
// key is empty when the counts each fit but not together.
struct PropertyError {
  std::string key;
  std::string value;
  std::string description;
};

// Whether the reading knows this name: the five counts and the five texts, exactly as written.
TABLARIS_EXPORT bool IsPropertyKey(std::string_view name);

// Reads the bag as the container's load does: the counts in order (a missing key takes its
// default), the starting tableau, the five texts, one redraw. A bad count stops the reading
// at its key: the tableau is then built from the counts read so far and no text is applied.
// Counts that each fit but together need more rows or columns than the tableau has leave
// the model as it was.
std::optional<PropertyError> ReadPropertyBag(EngineContext& context, const PropertyBag& bag);

// Every key the reading looks for, in reading order, each with the default a missing key takes.
PropertyBag DefaultProperties();

}  // namespace tablaris
