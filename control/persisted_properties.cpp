/*
 * Hands a container's property bag to the engine's reader with the control's context.
 */
#include "control/persisted_properties.h"

#include "control/varoctrl.h"

namespace tablaris {

std::optional<PropertyError> ReadProperties(Varoctrl& control, const PropertyBag& bag) {
  return ReadPropertyBag(control.Context(), bag);
}

}  // namespace tablaris
