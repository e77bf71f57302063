/*
 * Asks for the safety options of one interface and then sets the wanted one; an id that does not
 * parse or any result but kS_OK counts as no.
 */
#include "host/page/safety_query.h"

#include "control/object_safety.h"

namespace tablaris {

bool IsSafeFor(IObjectSafety& safety, const char* interfaceId, std::uint32_t option) {
  const std::optional<InterfaceId> id = ParseInterfaceId(interfaceId);
  if (!id) return false;
  std::uint32_t supported = 0, enabled = 0;
  if (safety.GetInterfaceSafetyOptions(&*id, &supported, &enabled) != kS_OK) return false;
  if ((supported & option) == 0) return false;
  return safety.SetInterfaceSafetyOptions(&*id, option, option) == kS_OK;
}

}  // namespace tablaris
