#pragma once

#include <string>
#include <string_view>

namespace tablaris {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of a UTF-8 text. A byte that does not belong to a well-formed sequence
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) becomes one
// U+FFFD, so every byte string decodes.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace tablaris
