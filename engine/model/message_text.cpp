/*
 * Copies a text byte by byte, replacing each control character by its decimal code in a tag.
 */
#include "engine/model/message_text.h"

namespace tablaris {

std::string ShownInMessage(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    // Without this, bytes from 0x80 could be negative and count as control characters.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) {
      shown += "<teken " + std::to_string(code) + ">";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace tablaris
