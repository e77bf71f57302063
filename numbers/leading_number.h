#pragma once

#include <optional>
#include <string_view>

#include "numbers/exported.h"

namespace tablaris {

// The number at the start of a text, read as the platform's leading-number conversion does.
// Blanks, tabs and line feeds are ignored anywhere; then the longest prefix of the form
// [sign] digits [. digits] [E|D [sign] digits] is read, or "&H" hexadecimal, "&O" octal.
// No digits give 0. A decimal beyond the double range gives an infinity, which callers that
// need a finite value must refuse.
double LeadingNumber(std::string_view text);

// The number when the leading-number reading takes the whole text, ignored characters aside
// (" 3 ", "3.", "1E1", "&H10"); nullopt when something is left over or there is no digit
// ("1,5", "3abc", "").
TABLARIS_EXPORT std::optional<double> WholeLeadingNumber(std::string_view text);

}  // namespace tablaris
