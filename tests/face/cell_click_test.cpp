// The click that gives a cell the focus, as every face decides what it selects.
#include "face/cell_click.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace tablaris {
namespace {

// A cell's events as a toolkit delivers them, each answered as a face selects the whole text.
enum class Event {
  kFocusByMouse,
  kFocusByKey,
  kFocusOut,
  kPress,
  kRelease,
  kSmallMove,
  kDrag,
  kHover,  // far, without the button down
};

// One event and, for a press or a release, the answer expected to it. The answer is left out where
// it is false, and for the other events it is not looked at.
struct Step {
  Event event;
  bool selectsAll = false;  // of a press or a release
};

// Plays each case against a fresh CellClick. Press and release are asked separately whether to
// select the whole text: after a drag, or once the focus has gone, the press has already said yes
// and the release must still say no.
TEST(CellClick, TheClickThatGivesTheFocusSelectsTheWholeTextAndNoOther) {
  constexpr int kDragDistance = 10;
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"the click that gives the focus",
       {{Event::kFocusByMouse}, {Event::kPress, true}, {Event::kRelease, true}}},
      {"a second click places the caret",
       {{Event::kFocusByMouse},
        {Event::kPress, true},
        {Event::kRelease, true},
        {Event::kPress},
        {Event::kRelease}}},
      {"a small wobble is still a click",
       {{Event::kFocusByMouse},
        {Event::kPress, true},
        {Event::kSmallMove},
        {Event::kRelease, true}}},
      {"a move far without the button is no drag",
       {{Event::kFocusByMouse}, {Event::kPress, true}, {Event::kHover}, {Event::kRelease, true}}},
      {"a drag selects as usual",
       {{Event::kFocusByMouse}, {Event::kPress, true}, {Event::kDrag}, {Event::kRelease}}},
      {"a cell reached by a key places the caret at a click",
       {{Event::kFocusByKey}, {Event::kPress}, {Event::kRelease}}},
      {"a cell left before the release",
       {{Event::kFocusByMouse}, {Event::kPress, true}, {Event::kFocusOut}, {Event::kRelease}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CellClick click;
    // Stands in for the toolkit's own knowledge of the focus, which CellClick is told at each
    // press and release.
    bool focused = false;
    for (std::size_t n = 0; n < c.steps.size(); ++n) {
      const Step& step = c.steps[n];
      SCOPED_TRACE(testing::Message() << "step " << n);
      switch (step.event) {
        case Event::kFocusByMouse:
        case Event::kFocusByKey:
          focused = true;
          // Only focus that came by the mouse makes the next press select everything; after a key,
          // the click just places the caret.
          click.FocusIn(step.event == Event::kFocusByMouse);
          break;
        case Event::kFocusOut:
          focused = false;
          click.FocusOut();
          break;
        case Event::kPress:
          EXPECT_EQ(click.Pressed(focused), step.selectsAll);
          break;
        case Event::kRelease:
          EXPECT_EQ(click.Released(focused), step.selectsAll);
          break;
        case Event::kSmallMove:
          // 9 of the 10 needed: the longest move that still counts as a click.
          click.Moved(true, kDragDistance - 1, kDragDistance);
          break;
        case Event::kDrag:
          // Exactly the drag distance is already a drag, so the two cases together fix the
          // boundary.
          click.Moved(true, kDragDistance, kDragDistance);
          break;
        case Event::kHover:
          // Ten times the distance, but with the button up, so it must not cancel the click.
          click.Moved(false, 10 * kDragDistance, kDragDistance);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace tablaris
