#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tablaris {

// Whether text is well-formed UTF-8: no stray or cut-short sequences, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Every byte of Windows-1252 as UTF-8. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, as Windows
// converts them, so every byte string converts and converts back.
std::string Windows1252ToUtf8(std::string_view text);

// UTF-8 as Windows-1252; nothing when the text holds a character the code page lacks (an
// invalid byte counts as such a character).
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

}  // namespace tablaris
