// The keys of the learner's history, as every face decides them.
#include "face/keys.h"

#include <gtest/gtest.h>

namespace tablaris {
namespace {

// Checks IsHistoryKey on combinations of key code and modifier bits, where the modifiers must
// match exactly and not merely include Ctrl.
TEST(HistoryKeys, OnlyCtrlZCtrlYAndCtrlShiftZ) {
  // Shift is accepted with Z but not with Y, and an added Alt rules out even Ctrl+Z.
  const struct {
    const char* name;
    int keyCode, shift;
    bool history;
  } cases[] = {
      {"Ctrl+Z", 'Z', kCtrlBit, true},
      {"Ctrl+Y", 'Y', kCtrlBit, true},
      {"Ctrl+Shift+Z", 'Z', kCtrlBit | kShiftBit, true},
      {"Ctrl+Shift+Y", 'Y', kCtrlBit | kShiftBit, false},
      {"Ctrl+Alt+Z", 'Z', kCtrlBit | kAltBit, false},
      {"Z", 'Z', 0, false},
      {"Shift+Z", 'Z', kShiftBit, false},
      {"Alt+Z", 'Z', kAltBit, false},
      {"Ctrl+X", 'X', kCtrlBit, false},
      {"Ctrl+Enter", kKeyEnter, kCtrlBit, false},
      {"Ctrl and a key no handler knows", kUnhandledKey, kCtrlBit, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHistoryKey(c.keyCode, c.shift), c.history) << c.name;
  }
}

}  // namespace
}  // namespace tablaris
