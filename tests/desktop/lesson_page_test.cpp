// A learner's path through a lesson page: open it, work its problem, press a button of the
// page.
#include <algorithm>
#include <fstream>

#include "engine/commands/tableau_file.h"
#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

using LessonPage = DesktopTest;

// The first button of the row under the control: the control's height and the page's spacing
// of 8 pixels down.
constexpr Place kFirstPageButton{450, 4440 + 120 + 225};

const char kPage[] = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Les 1</title></head><body>
<object id="Varo1" classid="clsid:F2DB9D0C-B870-4387-BBE9-8005BBC4753C">
  <param name="prmSTR_DLfunctie" value=" -3, -2">
  <param name="prmSTR_KleinerGelijkVglen" value=" 1, 1, 1, 3">
  <param name="prmSTR_RL" value=" 4, 6">
</object>
<p><button onclick="Varo1.SchrijfTableau('werk.tbl'); console.log('bewaard')">Opslaan</button></p>
</body></html>)html";

TEST_F(LessonPage, TheLearnerSweepsThePagesProblemAndSavesItWithThePagesButton) {
  StartOnPage(kPage, {"Les 1"});
  Desktop& d = desktop();
  // Column 1 with row 1, as the dialog proposes: the optimum of the page's problem.
  ASSERT_TRUE(d.PopUp(at::kBewerken)) << d.Describe();
  d.Key("v");
  const auto dialog = d.WaitForWindow(kVegenTitle);
  ASSERT_TRUE(dialog) << d.Describe();
  d.Click(*dialog, at::kColumnOk);
  ASSERT_TRUE(d.WaitUntilClosed(kVegenTitle)) << d.Describe();

  d.Click(kFirstPageButton);
  const std::string saved = d.InFolder("werk.tbl");
  ASSERT_TRUE(WaitUntil([&] { return d.Log("varo").find("bewaard\n") != std::string::npos; }))
      << d.Log("varo") << d.Describe();
  Tableau tableau;
  ASSERT_EQ(LeesTableau(tableau, saved).status, FileResult::Status::kOk) << saved;
  EXPECT_EQ(tableau.intTableauNr, 2);
  EXPECT_EQ(tableau.intBasis[1], 1);
  EXPECT_DOUBLE_EQ(tableau.dblFRL, 12);
}

// A page that cannot be shown is reported as a tableau file is: the error window over the
// default problem, which the learner closes with Enter and works on.
TEST_F(LessonPage, APageNestedDeeperThanAnyLessonIsReportedInTheErrorWindow) {
  std::string deep;
  for (int i = 0; i < 100000; ++i)
    deep += "<div>";
  MainWindow main;
  main.underAModalWindow = true;
  StartOnPage(deep, main);
  Desktop& d = desktop();
  ASSERT_TRUE(d.WaitForWindow(kMessageTitle)) << d.Describe();
  EXPECT_TRUE(d.Dismiss(kMessageTitle, "Return")) << d.Describe();
  EXPECT_EQ(d.Log("varo").find("genest"), std::string::npos) << "said in the window alone";
}

// A page without a title is named by its file, as a browser names it; the page with one keeps
// its own (above).
TEST_F(LessonPage, APageWithoutATitleIsNamedByItsFile) {
  std::string untitled = kPage;
  untitled.erase(untitled.find("<title>"), std::string("<title>Les 1</title>").size());
  StartOnPage(untitled, {TitleNaming("les.html")});
  EXPECT_TRUE(desktop().Find(TitleNaming("les.html")));
}

// A page whose button opens one message after another: the learner closes the page's window
// with the window manager while a message is open, and the program ends with it.
TEST_F(LessonPage, ClosingThePageEndsItsCodeThatOpensWindowAfterWindowAndTheProgram) {
  StartOnPage(R"html(<!DOCTYPE html>
<html><head><title>Les 2</title></head><body>
<object id="Varo1" classid="clsid:F2DB9D0C-B870-4387-BBE9-8005BBC4753C"></object>
<p><button onclick="for (;;) Varo1.ShowAboutBox();">Info</button></p>
</body></html>)html",
              {"Les 2"});
  Desktop& d = desktop();
  d.Click(kFirstPageButton);
  ASSERT_TRUE(d.WaitForWindow(kAboutTitle)) << d.Describe();
  d.CloseByWindowManager(d.Main());
  EXPECT_TRUE(d.VaroEnded()) << d.Describe();
}

// A failure of the page's code is said in the page, under the control, where the learner
// reads it.
TEST_F(LessonPage, AScriptErrorIsSaidInThePage) {
  StartOnPage(R"html(<!DOCTYPE html>
<html><head><title>Les 3</title></head><body>
<object id="Varo1" classid="clsid:F2DB9D0C-B870-4387-BBE9-8005BBC4753C"></object>
<script>Varo1.SchrijfTableau("/tmp/buiten.tbl");</script>
</body></html>)html",
              {"Les 3"});
  Desktop& d = desktop();
  // The note's red, in the band of text right under the control.
  const Area note{{0, 4440 + 60}, 9000, 450};
  EXPECT_TRUE(WaitUntil([&] {
    const Image band = d.Grab(note);
    return std::any_of(band.pixels.begin(), band.pixels.end(),
                       [](const Rgb& p) { return p.r > 120 && p.g < 60 && p.b < 60; });
  })) << d.Log("varo");
  EXPECT_NE(d.Log("varo").find(":4: Error: "), std::string::npos) << d.Log("varo");
}

}  // namespace
}  // namespace tablaris::desktop
