// How the control looks while one of its modal windows is open, and the first click after one.
#include <algorithm>

#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

struct ModalWindow {
  const char* name;
  const char* title;
  std::function<void(Desktop&)> open;
  bool fixedDialog;  // has the hidden focus box
  bool coversStrip;  // lies over all of the strip, so its colour cannot be read
  std::function<void(Desktop&, WindowId)> close;
};

const ModalWindow kModalWindows[] = {
    {"KolommenNormeren", kNormerenTitle,
     [](Desktop& d) {
       d.PopUp(at::kBewerken);
       d.Key("n");
     },
     true, false, [](Desktop& d, WindowId w) { d.Click(w, at::kColumnCancel); }},
    {"KolomVegen", kVegenTitle,
     [](Desktop& d) {
       d.PopUp(at::kBewerken);
       d.Key("v");
     },
     true, false, [](Desktop& d, WindowId w) { d.Click(w, at::kColumnCancel); }},
    {"PivotElement", kPivotTitle,
     [](Desktop& d) {
       d.PopUp(at::kBewerken);
       d.Key("p");
     },
     true, false, [](Desktop& d, WindowId w) { d.Click(w, at::kPivotOk); }},
    {"BasisOplossing", kBasisTitle,
     [](Desktop& d) {
       d.PopUp(at::kBewerken);
       d.Key("b");
     },
     true, false, [](Desktop& d, WindowId w) { d.Click(w, at::kBasisOk); }},
    {"FileDialog", kOpenTitle,
     [](Desktop& d) {
       d.PopUp(at::kBestand);
       d.Key("o");
     },
     false, true, [](Desktop& d, WindowId) { d.Key("Escape"); }},
    {"NieuwSimplex", kNewProblemTitle,
     [](Desktop& d) {
       d.PopUp(at::kBestand);
       d.Key("n");
       d.Key("s");
     },
     true, false, [](Desktop& d, WindowId w) { d.Click(w, at::kSimplexCancel); }},
    {"NieuwBigM", kNewProblemTitle,
     [](Desktop& d) {
       d.PopUp(at::kBestand);
       d.Key("n");
       d.Key("b");
     },
     true, false, [](Desktop& d, WindowId w) { d.Click(w, at::kBigMCancel); }},
    {"Invoerfout", kMessageTitle,
     [](Desktop& d) {
       d.Click(at::FRow(1));
       d.Key("a", Desktop::kControl);
       d.Type("1/0");
       d.Key("Tab");
     },
     false, false,
     [](Desktop& d, WindowId) {
       // Esc then gives the cell its stored text back and leaves it. Until the window manager
       // has given the main window the focus again, no window would get the key.
       d.Dismiss(kMessageTitle, "Return");
       d.Key("Escape");
     }},
};

void PrintTo(const ModalWindow& c, std::ostream* out) {
  *out << c.name;
}

template <typename Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class ModalWindows : public DesktopTest, public ::testing::WithParamInterface<ModalWindow> {};

// The control's window is inactive behind a modal window: the strip is grey until it closes.
// A fixed dialog shows nothing of its hidden focus box. Afterwards the learner's keys reach
// the control again.
TEST_P(ModalWindows, TheStripIsGreyAndTheFocusBoxUnseenWhileOneIsOpen) {
  const ModalWindow& modal = GetParam();
  Start({EXAMPLES_DIR "/werkvoorbeeld.tbl"});
  Desktop& d = desktop();
  modal.open(d);
  const auto window = d.WaitForWindow(modal.title);
  ASSERT_TRUE(window) << d.Describe();
  d.ParkPointer();
  if (!modal.coversStrip) {
    EXPECT_TRUE(WaitUntil([&] { return d.Pixel(at::kStripLeftEnd) == kStripInactive; }))
        << "the strip is " << d.Pixel(at::kStripLeftEnd);
  }
  if (modal.fixedDialog) {
    // A window shown a moment ago may not have drawn its background there yet; the box itself
    // would stay.
    const auto whiteInCorner = [&] {
      const Image corner = d.Grab(*window, at::kDialogFocusBox);
      return std::count(corner.pixels.begin(), corner.pixels.end(), kWhite);
    };
    EXPECT_TRUE(WaitUntil([&] { return whiteInCorner() == 0; }))
        << "the focus box shows in the top left corner: " << whiteInCorner() << " white pixels";
  }
  modal.close(d, *window);
  ASSERT_TRUE(d.WaitUntilClosed(modal.title)) << d.Describe();
  EXPECT_TRUE(WaitUntil([&] { return d.Pixel(at::kStripLeftEnd) == kStripActive; }))
      << "the strip is " << d.Pixel(at::kStripLeftEnd);

  // The keys reach the control again.
  d.Key("o", Desktop::kAlt);
  EXPECT_TRUE(WaitUntil([&] { return d.PopUps() > 0; })) << d.Describe();
  d.Key("Escape");
  EXPECT_TRUE(WaitUntil([&] { return d.PopUps() == 0; })) << d.Describe();
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalWindows, ::testing::ValuesIn(kModalWindows),
                         NameOf<ModalWindow>);

struct ClosedWindow {
  const char* name;
  const char* title;
  std::function<void(Desktop&)> open;
  std::function<void(Desktop&, WindowId)> close;
};

const ClosedWindow kClosedWindows[] = {
    {"NieuwSimplexByOk", kNewProblemTitle,
     [](Desktop& d) {
       d.PopUp(at::kBestand);
       d.Key("n");
       d.Key("s");
     },
     [](Desktop& d, WindowId w) { d.Click(w, at::kSimplexOk); }},
    {"MeldingByEnter", kMessageTitle,
     [](Desktop& d) {
       d.PopUp(at::kBewerken);
       d.Key("o");  // &Optimaliseren
     },
     [](Desktop& d, WindowId) { d.Key("Return"); }},
};

void PrintTo(const ClosedWindow& c, std::ostream* out) {
  *out << c.name;
}

class ClickAfterModal : public DesktopTest, public ::testing::WithParamInterface<ClosedWindow> {};

// On a busy desktop the window manager gives the control's window its activation back only
// after the learner's next click; the click on a menu button still opens its menu, and nothing
// else.
TEST_P(ClickAfterModal, TheFirstClickOnAMenuButtonOpensItsMenuBeforeTheWindowIsActiveAgain) {
  const ClosedWindow& modal = GetParam();
  Start({EXAMPLES_DIR "/werkvoorbeeld.tbl"});
  Desktop& d = desktop();
  constexpr int kRounds = 3;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    modal.open(d);
    const auto window = d.WaitForWindow(modal.title);
    ASSERT_TRUE(window) << d.Describe();
    d.HoldWindowManager();
    modal.close(d, *window);
    ASSERT_TRUE(d.WaitUntilClosed(modal.title)) << d.Describe();
    // The window has lost its activation with the modal window, and has not got it back.
    ASSERT_TRUE(WaitUntil([&] { return d.Pixel(at::kStripLeftEnd) == kStripInactive; }))
        << "the strip is " << d.Pixel(at::kStripLeftEnd);
    d.Click(at::kOpties);
    d.ResumeWindowManager();
    ASSERT_TRUE(WaitUntil([&] { return d.PopUps() > 0; })) << "no menu: " << d.Describe();
    d.Key("Escape");
    ASSERT_TRUE(WaitUntil([&] { return d.PopUps() == 0; })) << d.Describe();
    EXPECT_FALSE(d.Find(kHandoutTitle)) << d.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickAfterModal, ::testing::ValuesIn(kClosedWindows),
                         NameOf<ClosedWindow>);

}  // namespace
}  // namespace tablaris::desktop
