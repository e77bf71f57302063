/*
 * Holds the conversions between Windows-1252 and UTF-8, and the check for well-formed UTF-8, to
 * fixed byte strings. Known pairs are converted in both directions, then all 256 byte values make
 * a round trip. Going to UTF-8 gives a text for every byte, while the way back may refuse and then
 * returns std::nullopt. The last tests cover those refusals and the validity check by itself.
 */
#include "numbers/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tablaris {
namespace {

// The texts are std::string because a char pointer would end at the NUL that one pair holds.
struct Pair {
  const char* name;
  std::string windows1252;
  std::string utf8;
};

// Characters that both encodings hold, byte for byte.
const Pair kPairs[] = {
    {"ASCII", "x1 + 2,5", "x1 + 2,5"},
    {"empty", "", ""},
    {"NUL", std::string(1, '\0'), std::string(1, '\0')},
    {"e-acute", "\xE9", "\xC3\xA9"},
    {"a-tilde after a digit", "2\xE3", "2\xC3\xA3"},
    {"euro sign", "\x80", "\xE2\x82\xAC"},
    {"trade mark", "\x99", "\xE2\x84\xA2"},
    {"y-diaeresis capital", "\x9F", "\xC5\xB8"},
    {"one half", "\xBD", "\xC2\xBD"},
    {"y-diaeresis small", "\xFF", "\xC3\xBF"},
    {"undefined 0x81", "\x81", "\xC2\x81"},
    {"undefined 0x9D", "\x9D", "\xC2\x9D"},
    {"no-break space", "\xA0", "\xC2\xA0"},
};

TEST(Windows1252, ConvertsBothWays) {
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(Windows1252ToUtf8(p.windows1252), p.utf8);
    EXPECT_EQ(Utf8ToWindows1252(p.utf8), p.windows1252);
    EXPECT_TRUE(IsValidUtf8(p.utf8));
  }
}

TEST(Windows1252, EveryByteComesBack) {
  std::string all;
  // b is an int because a char type could not reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  const std::string utf8 = Windows1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(Windows1252, RefusesWhatTheCodePageLacks) {
  // One unfit character refuses the whole text: the a-tilde before the root is not returned alone.
  // U+0080 is well-formed but has no byte, as 0x80 stands for U+20AC.
  const std::pair<const char*, std::string> cases[] = {
      {"square root", "\xE2\x88\x9A"},
      {"a-tilde with a root", "2\xC3\xA3\xE2\x88\x9A"},
      {"U+0080, whose byte is the euro", "\xC2\x80"},
      {"outside the BMP", "\xF0\x9F\x98\x80"},
      {"bare Windows-1252 byte", "2\xE3"},
      {"cut-short sequence", "\xC3"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Utf8ToWindows1252(text), std::nullopt);
  }
}

TEST(Windows1252, TellsWellFormedUtf8) {
  // F4 8F BF BF is U+10FFFF, the highest code point, and F4 90 80 80 is one past it. C0 B1 is an
  // overlong "1", and ED A0 80 is the surrogate U+D800.
  const std::pair<std::string, bool> cases[] = {
      {"Tablaris", true},         {"\xEF\xBF\xBD", true},  // U+FFFD itself
      {"\xF4\x8F\xBF\xBF", true}, {"\xE3", false},         {"\x80", false},
      {"\xC0\xB1", false},        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
      {"\xE2\x82", false},
  };
  for (const auto& [text, valid] : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(IsValidUtf8(text), valid);
  }
}

}  // namespace
}  // namespace tablaris
