#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tablaris {

class Varoctrl;

// What a container hands over when it loads a control: name and value pairs in page order.
// Names are matched exactly; the first of a repeated name counts.
using PropertyBag = std::vector<std::pair<std::string, std::string>>;

// The key that stopped the reading, its value as given, and why, in Dutch for the page.
struct PropertyError {
  std::string key;
  std::string value;
  std::string description;
};

// Reads the bag as the container's load does: the counts in order, the starting tableau, the
// five texts, one redraw. A bad count stops the reading at its key; the tableau is then built
// from the counts read so far and no text is applied.
std::optional<PropertyError> ReadProperties(Varoctrl& control, const PropertyBag& bag);

}  // namespace tablaris
