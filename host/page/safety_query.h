#pragma once

#include <cstdint>

namespace tablaris {

class IObjectSafety;

// Asks a control, as a browser did, whether it may be used so: it must support the option
// for the interface and accept it being set.
bool IsSafeFor(IObjectSafety& safety, const char* interfaceId, std::uint32_t option);

}  // namespace tablaris
