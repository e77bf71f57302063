#pragma once

#include <string>
#include <string_view>

#include "numbers/exported.h"

namespace tablaris {

// A text for a message with every control character named ("<teken 0>"): a NUL would end the
// message there, a line feed break it.
TABLARIS_EXPORT std::string ShownInMessage(std::string_view text);

}  // namespace tablaris
