/*
 * Converts text between Windows-1252 and UTF-8 by way of code points. One table serves both
 * directions: it is indexed by byte on the way to UTF-8 and searched by code point on the way
 * back. UTF-8 input goes through DecodeUtf8, and the check for well-formed text rests on the same
 * decoder followed by EncodeUtf8.
 */
#include "numbers/windows_1252.h"

#include <array>

#include "numbers/utf8.h"

namespace tablaris {
namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1, byte = code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};
constexpr unsigned char kFirstHighControl = 0x80;
constexpr unsigned char kLastHighControl = 0x9F;

char32_t CodePointOf(unsigned char byte) {
  if (byte >= kFirstHighControl && byte <= kLastHighControl) {
    return kHighControls[byte - kFirstHighControl];
  }
  return byte;
}

std::optional<char> ByteOf(char32_t code) {
  // Code points 0x80..0x9F must go on to the table, which holds just five of them: U+0081 gives
  // byte 0x81, but U+0080 gives nothing, since byte 0x80 means U+20AC.
  if (code < kFirstHighControl || (code > kLastHighControl && code <= 0xFF)) {
    return static_cast<char>(code);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<char>(kFirstHighControl + i);
  }
  return std::nullopt;
}

// Expects a code point of at most 0x10FFFF. 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(continuation(code));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(continuation(code >> 6));
    out.push_back(continuation(code));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(continuation(code >> 12));
    out.push_back(continuation(code >> 6));
    out.push_back(continuation(code));
  }
}

std::string EncodeUtf8(const std::u32string& codes) {
  std::string out;
  out.reserve(codes.size());
  for (char32_t code : codes)
    AppendUtf8(out, code);
  return out;
}

}  // namespace

// Decoding turns each bad byte into a three-byte U+FFFD, so only well-formed text survives
// a decode and re-encode unchanged.
bool IsValidUtf8(std::string_view text) {
  // A U+FFFD that the text really contains (EF BF BD) passes, since it encodes back to the same
  // three bytes.
  return EncodeUtf8(DecodeUtf8(text)) == text;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : DecodeUtf8(text)) {  // a bad byte decodes to U+FFFD, which has no byte
    const std::optional<char> byte = ByteOf(code);
    // One character without a byte discards the whole conversion, so a caller never gets a partial
    // text.
    if (!byte) return std::nullopt;
    out.push_back(*byte);
  }
  return out;
}

}  // namespace tablaris
