#pragma once

#include <optional>

#include "engine/commands/property_bag.h"
#include "numbers/exported.h"

namespace tablaris {

class Varoctrl;

// Reads a container's bag into the control, as ReadPropertyBag says, and redraws every
// control of the thread.
TABLARIS_EXPORT std::optional<PropertyError> ReadProperties(Varoctrl& control,
                                                            const PropertyBag& bag);

}  // namespace tablaris
