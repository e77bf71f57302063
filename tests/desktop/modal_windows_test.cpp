// How the control looks while one of its modal windows is open.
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
       d.Key("Return");
       // Esc then gives the cell its stored text back and leaves it.
       d.WaitUntilClosed(kMessageTitle);
       d.Key("Escape");
     }},
};

void PrintTo(const ModalWindow& c, std::ostream* out) {
  *out << c.name;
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
                         [](const ::testing::TestParamInfo<ModalWindow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tablaris::desktop
