// The worked example of the default lesson to the verdict, by keyboard alone: the menus by
// their Alt keys, the counts of the dialogs with Tab and Up and Down, Enter and Escape.
#include <initializer_list>

#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

// A menu item by the Alt key of its header button and its own keys; waits for its window.
std::optional<WindowId> Command(Desktop& d, const std::string& altKey,
                                std::initializer_list<const char*> keys, const char* title) {
  if (!d.PopUpByKey(altKey)) return std::nullopt;
  for (const char* key : keys)
    d.Key(key);
  return d.WaitForWindow(title);
}

// In a dialog just opened: Tab past OK and Annuleren to the first count, then for each count
// its presses of Up, Tab to the next.
void SetCounts(Desktop& d, std::initializer_list<int> ups) {
  d.Key("Tab");
  d.Key("Tab");
  for (const int up : ups) {
    d.Key("Tab");
    for (int i = 0; i < up; ++i)
      d.Key("Up");
    for (int i = 0; i > up; --i)
      d.Key("Down");
  }
}

using KeyboardOnly = DesktopTest;

// The default lesson's problem, max F = 3x1 + 2x2 with x1 + x2 <= 4 and x1 + 3x2 <= 6, worked
// the long way, x2 first, so that every count is set with the keys: column 2 normalised, a
// sweep begun and thought better of, then column 2 swept with row 2, column 1 with row 1 and
// column 4 with row 2; the verdict; and every window on the way closed by a key.
TEST_F(KeyboardOnly, TheWorkedExampleFromTheLessonToTheVerdict) {
  Start({EXAMPLES_DIR "/les1-werkvoorbeeld.html"}, {"Les 1: de simplexmethode met de hand"});
  Desktop& d = desktop();

  // A new problem begun and left: the lesson's problem stays.
  ASSERT_TRUE(Command(d, "b", {"n", "b"}, kNewProblemTitle)) << d.Describe();
  SetCounts(d, {1, -1, 2, 1, 3});
  ASSERT_TRUE(d.Dismiss(kNewProblemTitle, "Escape")) << d.Describe();

  ASSERT_TRUE(Command(d, "w", {"p"}, kPivotTitle)) << d.Describe();
  ASSERT_TRUE(d.Dismiss(kPivotTitle, "Escape")) << d.Describe();
  ASSERT_TRUE(Command(d, "w", {"n"}, kNormerenTitle)) << d.Describe();
  SetCounts(d, {1});
  ASSERT_TRUE(d.Dismiss(kNormerenTitle, "Return")) << d.Describe();
  ASSERT_TRUE(Command(d, "w", {"v"}, kVegenTitle)) << d.Describe();
  SetCounts(d, {2, 1});
  ASSERT_TRUE(d.Dismiss(kVegenTitle, "Escape")) << d.Describe();
  for (const auto pivot : {std::initializer_list<int>{1, 1}, {0, 0}, {3, 1}}) {
    ASSERT_TRUE(Command(d, "w", {"v"}, kVegenTitle)) << d.Describe();
    SetCounts(d, pivot);
    ASSERT_TRUE(d.Dismiss(kVegenTitle, "Return")) << d.Describe();
  }

  ASSERT_TRUE(Command(d, "w", {"b"}, kBasisTitle)) << d.Describe();
  ASSERT_TRUE(d.Dismiss(kBasisTitle, "Return")) << d.Describe();
  const auto verdict = Command(d, "w", {"p"}, kMessageTitle);
  ASSERT_TRUE(verdict) << d.Describe();
  // "Optimale oplossing gevonden!" is the one verdict shown without the warning picture.
  EXPECT_FALSE(d.ShowsWarning(*verdict));
  ASSERT_TRUE(d.Dismiss(kMessageTitle, "Return")) << d.Describe();
  ASSERT_TRUE(Command(d, "h", {"i"}, kAboutTitle)) << d.Describe();
  ASSERT_TRUE(d.Dismiss(kAboutTitle, "Escape")) << d.Describe();

  const auto saved = d.SaveAs("optimum.tbl", Desktop::MenuBy::kAltKey);
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->NrBeslisVar, 2);
  EXPECT_EQ(saved->NrKleinerGelijkVglen, 2);
  EXPECT_EQ(saved->NrGroterGelijkVglen, 0);
  EXPECT_EQ(saved->intTableauNr, 4);
  EXPECT_NEAR(saved->dblFRL, 12, 1e-9);
  const double fRow[] = {0, 1, 3, 0};
  for (int j = 1; j <= 4; ++j)
    EXPECT_NEAR(saved->dblRij_F[j], fRow[j - 1], 1e-9) << "F row, column " << j;
  EXPECT_EQ(saved->intBasis[1], 1);
  EXPECT_EQ(saved->intBasis[2], 4);
  EXPECT_NEAR(saved->dblRL[1], 4, 1e-9);
  EXPECT_NEAR(saved->dblRL[2], 2, 1e-9);
}

}  // namespace
}  // namespace tablaris::desktop
