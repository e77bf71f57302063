// The control's own handlers as every face runs them: a menu button's click, the About item,
// a scroll bar's move, and which marks every control of the thread shows.
#include "face/control_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/commands/menu_marks.h"
#include "support/recording_face.h"

namespace tablaris {
namespace {

// Runs the handlers on an engine fixture whose face notes calls as strings in one list. The first
// three tests compare that list whole, so a missing, extra or misplaced call fails. A table row
// gets its own fixture, so calls of an earlier row cannot leak in. The marks test instead puts two
// controls over one tableau, to tell a mark kept in the model from one kept in a control.
const char* NameOf(MenuButton button) {
  switch (button) {
    case MenuButton::kBestand:
      return "Bestand";
    case MenuButton::kBewerken:
      return "Bewerken";
    case MenuButton::kOpties:
      return "Opties";
    case MenuButton::kHelp:
      break;
  }
  return "Help";
}

TEST(MenuButtonClicked, PopsUpItsMenuOnceTheCellIsLeft) {
  using B = MenuButton;
  const struct {
    B button;
    bool hasFocus;
    std::vector<std::string> calls;
  } cases[] = {
      {B::kBestand, true, {"FocusTxtFocus", "PopUp Bestand"}},
      {B::kBewerken, true, {"FocusTxtFocus", "PopUp Bewerken"}},
      {B::kOpties, true, {"FocusTxtFocus", "PopUp Opties"}},
      {B::kHelp, true, {"FocusTxtFocus", "ProcessEvents", "PopUp Help", "FocusTxtFocus"}},
      {B::kBestand, false, {}},
      {B::kHelp, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.button)) + (c.hasFocus ? "" : " refused"));
    EngineFixture f;
    // The callback writes to the same list as the face, which fixes the order between the two: the
    // focus must move before the menu pops up. With hasFocus false the list must stay empty, so
    // the callback may not run at all.
    MenuButtonClicked(f.face, c.button, c.hasFocus, [&f](MenuButton button) {
      f.face.calls.push_back(std::string("PopUp ") + NameOf(button));
    });
    EXPECT_EQ(f.face.calls, c.calls);
  }
}

TEST(AboutClicked, ShowsTheWindowBetweenTwoMovesToTxtFocus) {
  EngineFixture f;
  AboutClicked(f.face);
  EXPECT_EQ(f.face.calls, (std::vector<std::string>{"FocusTxtFocus", "ProcessEvents", "AboutBox",
                                                    "FocusTxtFocus"}));
}

TEST(ScrollBarMoved, SetsTheFirstColumnOrRowAndRedrawsOnceScrollingIsOn) {
  const struct {
    const char* name;
    bool live;
    ScrollBar bar;
    bool dragged;
    int column, row;
    std::vector<std::string> calls;
  } cases[] = {
      {"horizontal", true, ScrollBar::kHorizontal, false, 4, 1, {"RefreshTableau 4 1"}},
      {"vertical", true, ScrollBar::kVertical, false, 1, 3, {"RefreshTableau 1 3"}},
      {"dragged",
       true,
       ScrollBar::kHorizontal,
       true,
       4,
       1,
       {"RefreshTableau 4 1", "ProcessEvents"}},
      {"before the first show", false, ScrollBar::kHorizontal, true, 1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture f;
    // Both start at 1, so the bar that did not move is checked too: 4 on the horizontal bar must
    // give 4 and 1, 3 on the vertical bar 1 and 3.
    f.tableau.intEersteKolom = 1;
    f.tableau.intEersteRij = 1;
    f.control.blnScrollen = c.live ? kTrue : kFalse;
    // The row with scrolling off also offers 4; its column must stay 1, and being dragged must not
    // bring a ProcessEvents.
    const int value = c.bar == ScrollBar::kHorizontal ? 4 : 3;
    EXPECT_EQ(ScrollBarMoved(f.context, c.bar, value, c.dragged), c.live);
    EXPECT_EQ(f.tableau.intEersteKolom, c.column);
    EXPECT_EQ(f.tableau.intEersteRij, c.row);
    EXPECT_EQ(f.face.calls, c.calls);
  }
}

// "&Breuken" is the shared model's display mode: set through one control, another control of
// the same model reads it, so every control shows it. The other marks are one control's own.
TEST(IsModelMark, OnlyTheDisplayModeIsShownOnEveryControlOfTheModel) {
  const struct {
    MenuItem item;
    bool shared;
  } cases[] = {{MenuItem::kInvullen, false},
               {MenuItem::kInvullenAfsluiten, false},
               {MenuItem::kBreuken, true},
               {MenuItem::kGrafiek, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    EngineFixture one;
    // This second control has its own state but shares the tableau, so a mark set through the
    // first context can reach it only by way of the tableau.
    ControlState otherControl;
    RecordingFace otherFace(one.tableau, otherControl);
    const EngineContext other{one.tableau, otherControl, otherFace};
    SetMenuChecked(one.context, c.item, true);
    EXPECT_EQ(IsMenuChecked(other, c.item), c.shared);
    EXPECT_EQ(IsModelMark(c.item), c.shared);
  }
}

}  // namespace
}  // namespace tablaris
