// The keys a modal window answers itself, where its keyboard focus may rest, and the order of Tab.
#include "face/dialog_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace tablaris {
namespace {

// Puts plain values to the functions that decide a modal window's keys, focus and Tab order; no
// window or fixture takes part, so a row holds the whole input. Up and Down give kNone from
// PressOf and an arrow from CountPressOf, while Enter and Escape do the reverse, so in these rows
// no key is answered by both.
TEST(PressOf, EnterIsTheFocusedButtonOrOkAndEscapeIsAnnulerenOrOk) {
  // Enter depends only on buttonFocused and Escape only on hasCancel, so the rows vary the other
  // flag as well: Escape without a cancel button gives kOk even while a button has the focus.
  const struct {
    DialogKey key;
    bool buttonFocused, hasCancel;
    DialogPress press;
  } cases[] = {
      {DialogKey::kEnter, false, true, DialogPress::kOk},
      {DialogKey::kEnter, false, false, DialogPress::kOk},
      {DialogKey::kEnter, true, true, DialogPress::kFocusedButton},
      {DialogKey::kEnter, true, false, DialogPress::kFocusedButton},
      {DialogKey::kEscape, false, true, DialogPress::kCancel},
      {DialogKey::kEscape, true, true, DialogPress::kCancel},
      {DialogKey::kEscape, false, false, DialogPress::kOk},
      {DialogKey::kEscape, true, false, DialogPress::kOk},
      {DialogKey::kUp, false, true, DialogPress::kNone},
      {DialogKey::kDown, true, false, DialogPress::kNone},
      {DialogKey::kOther, true, true, DialogPress::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.key) << " focused " << c.buttonFocused
                                      << " cancel " << c.hasCancel);
    EXPECT_EQ(PressOf(c.key, c.buttonFocused, c.hasCancel), c.press);
  }
}

TEST(CountPressOf, UpIsTheUpperArrowAndDownTheLowerWithoutModifiers) {
  const struct {
    DialogKey key;
    bool withModifier;
    CountPress press;
  } cases[] = {
      {DialogKey::kUp, false, CountPress::kUpperArrow},
      {DialogKey::kDown, false, CountPress::kLowerArrow},
      {DialogKey::kUp, true, CountPress::kNone},
      {DialogKey::kDown, true, CountPress::kNone},
      {DialogKey::kEnter, false, CountPress::kNone},
      {DialogKey::kEscape, false, CountPress::kNone},
      {DialogKey::kOther, false, CountPress::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.key) << " " << c.withModifier);
    EXPECT_EQ(CountPressOf(c.key, c.withModifier), c.press);
  }
}

TEST(KeepsFocus, OnlyACountBoxReachedByTabOrBacktab) {
  // The rows are all six pairs of box kind and way of arriving, and just two of them keep the
  // focus.
  const struct {
    bool countBox;
    FocusWay way;
    bool keeps;
  } cases[] = {
      {true, FocusWay::kTab, true},       {true, FocusWay::kBacktab, true},
      {true, FocusWay::kOther, false},    {false, FocusWay::kTab, false},
      {false, FocusWay::kBacktab, false}, {false, FocusWay::kOther, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.countBox << " " << static_cast<int>(c.way));
    EXPECT_EQ(KeepsFocus(c.countBox, c.way), c.keeps);
  }
}

TEST(TabOrderOf, TheButtonsThenTheCountsInReadingOrderThenTxtFocus) {
  using K = TabStopKind;
  // Count boxes are numbered from 0, so a count of 2 gives stops 0 and 1; with a count of 0 the
  // order goes straight from kAnnuleren to kTxtFocus.
  EXPECT_EQ(TabOrderOf(true, 2),
            (std::vector<TabStop>{
                {K::kOk}, {K::kAnnuleren}, {K::kCountBox, 0}, {K::kCountBox, 1}, {K::kTxtFocus}}));
  EXPECT_EQ(TabOrderOf(true, 0), (std::vector<TabStop>{{K::kOk}, {K::kAnnuleren}, {K::kTxtFocus}}));
  // With false as the first argument kAnnuleren drops out and the other stops keep their order.
  EXPECT_EQ(TabOrderOf(false, 1),
            (std::vector<TabStop>{{K::kOk}, {K::kCountBox, 0}, {K::kTxtFocus}}));
}

}  // namespace
}  // namespace tablaris
