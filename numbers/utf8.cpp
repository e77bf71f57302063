/*
 * Decodes UTF-8 into code points in one pass from left to right. The lead byte fixes the length of
 * the sequence and the smallest value it may encode; the value is then built six bits at a time
 * and checked before it is accepted.
 */
#include "numbers/utf8.h"

namespace tablaris {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte announces, with the smallest code point it may encode;
// 0 for a byte that cannot start one.
struct SequenceShape {
  int length;
  char32_t minimum;
};

SequenceShape ShapeOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0};
  if ((lead & 0xE0) == 0xC0) return {2, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, 0x10000};
  return {0, 0};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const SequenceShape shape = ShapeOf(lead);
    if (shape.length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    bool wellFormed = shape.length > 0 && i + shape.length <= text.size();
    // The shift leaves the lead byte's payload bits: length 3 keeps 0x0F, so E2 82 AC builds 0x2,
    // 0x82, 0x20AC.
    char32_t code = shape.length > 0 ? lead & (0x7F >> shape.length) : 0;
    for (int k = 1; wellFormed && k < shape.length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      wellFormed = IsContinuation(byte);
      code = (code << 6) | (byte & 0x3F);
    }
    wellFormed = wellFormed && code >= shape.minimum && code <= 0x10FFFF &&
                 !(code >= 0xD800 && code <= 0xDFFF);
    if (wellFormed) {
      out.push_back(code);
      i += shape.length;
    } else {
      out.push_back(kReplacementCharacter);
      // Stepping one byte, not shape.length, lets the next byte start afresh: E2 41 gives U+FFFD
      // and then A.
      ++i;
    }
  }
  return out;
}

}  // namespace tablaris
