// Typing into the cells as a learner does, checked in the file the program saves.
#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

using CellEntry = DesktopTest;

// Into a clicked cell: its whole text selected first, whatever the click did with it.
void ReplaceByClick(Desktop& desktop, Place cell, const std::string& text) {
  desktop.Click(cell);
  desktop.Key("a", Desktop::kControl);
  desktop.Type(text);
}

// Each text into the cell with the focus, left with Tab.
void TypeWithTab(Desktop& desktop, std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    desktop.Type(text);
    desktop.Key("Tab");
  }
}

TEST_F(CellEntry, AProblemTypedWithTabAndWithClicksIsSavedAsTyped) {
  Start();
  Desktop& d = desktop();
  ReplaceByClick(d, at::FRow(1), "-3");
  d.Key("Tab");
  // Tab goes on through the F row, the first row and its right-hand side, selecting each.
  TypeWithTab(d, {"-2", "1", "1/2", "4"});
  ReplaceByClick(d, at::Coefficient(2, 1), "1");
  ReplaceByClick(d, at::Coefficient(2, 2), "3");
  ReplaceByClick(d, at::RL(2), "2*3");
  d.Click(at::FRow(1));

  const auto saved = d.SaveAs("typed.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->NrBeslisVar, 2);
  EXPECT_EQ(saved->NrVglen(), 2);
  EXPECT_EQ(saved->strRij_F[1].str(), "-3");
  EXPECT_EQ(saved->strRij_F[2].str(), "-2");
  EXPECT_EQ(saved->strTableau[1][1].str(), "1");
  EXPECT_EQ(saved->strTableau[1][2].str(), "1/2");
  EXPECT_EQ(saved->strRL[1].str(), "4");
  EXPECT_EQ(saved->strTableau[2][1].str(), "1");
  EXPECT_EQ(saved->strTableau[2][2].str(), "3");
  EXPECT_EQ(saved->strRL[2].str(), "2*3");
  EXPECT_DOUBLE_EQ(saved->dblTableau[1][2], 0.5);
  EXPECT_DOUBLE_EQ(saved->dblBeginRL[2], 6);
}

// After a refusal is put right, the learner types on with Tab as before.
TEST_F(CellEntry, TypingGoesOnWithTabAfterARefusalIsPutRight) {
  Start();
  Desktop& d = desktop();
  ReplaceByClick(d, at::FRow(1), "3/4");
  d.Key("Tab");
  d.Type("0,5");
  d.Key("Tab");
  const auto message = d.WaitForWindow(kMessageTitle);
  ASSERT_TRUE(message) << d.Describe();
  EXPECT_TRUE(d.ShowsWarning(*message));
  ASSERT_TRUE(d.Dismiss(kMessageTitle, "Return")) << d.Describe();
  d.ParkPointer();
  EXPECT_TRUE(d.ShowsSelection(at::FRow(2))) << "the refused 0,5 is not selected";

  TypeWithTab(d, {"2 pi", "1"});
  const auto saved = d.SaveAs("corrected.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->strRij_F[1].str(), "3/4");
  EXPECT_EQ(saved->strRij_F[2].str(), "2 pi");
  EXPECT_EQ(saved->strTableau[1][1].str(), "1") << "the typing after the Tab went nowhere";
}

// Every way of leaving a cell with a refused entry gives it the focus back once the message is
// closed, with the refused text selected, so the learner's next typing replaces it; Tab then
// goes on to the next cell.
struct Leaving {
  const char* name;
  std::function<void(Desktop&)> leave;
};

void PrintTo(const Leaving& c, std::ostream* out) {
  *out << c.name;
}

class RefusedEntry : public DesktopTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(RefusedEntry, TheNextTypingReachesTheRefusedCell) {
  Start();
  Desktop& d = desktop();
  ReplaceByClick(d, at::Coefficient(1, 1), "0,5");
  GetParam().leave(d);
  ASSERT_TRUE(d.WaitForWindow(kMessageTitle)) << d.Describe();
  ASSERT_TRUE(d.Dismiss(kMessageTitle, "Return")) << d.Describe();
  TypeWithTab(d, {"7", "8"});
  const auto saved = d.SaveAs("refused.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->strTableau[1][1].str(), "7");
  EXPECT_EQ(saved->strTableau[1][2].str(), "8") << "the typing after the Tab went nowhere";
  EXPECT_EQ(saved->strTableau[2][2].str(), " 0");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RefusedEntry,
    ::testing::Values(Leaving{"Down", [](Desktop& d) { d.Key("Down"); }},
                      Leaving{"Enter", [](Desktop& d) { d.Key("Return"); }},
                      Leaving{"ClickIntoAnotherCell",
                              [](Desktop& d) { d.Click(at::Coefficient(2, 2)); }}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// A click into a cell that does not have the focus selects its whole text, as Tab does; a
// second click into it places the caret.
TEST_F(CellEntry, AClickIntoAnotherCellSelectsItsText) {
  Start();
  Desktop& d = desktop();
  for (const Place cell : {at::FRow(1), at::Coefficient(1, 1), at::RL(1)}) {
    d.Click(cell);
    d.Type("5");
  }
  d.Click(at::Coefficient(2, 2));
  d.Key("a", Desktop::kControl);
  d.Type("5");
  d.Click(at::RightPartOf(at::Coefficient(2, 2)));
  d.Type("7");
  d.Key("Tab");

  const auto saved = d.SaveAs("clicked.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->strRij_F[1].str(), "5");
  EXPECT_EQ(saved->strTableau[1][1].str(), "5");
  EXPECT_EQ(saved->strRL[1].str(), "5");
  EXPECT_EQ(saved->strTableau[2][2].str(), "57");
}

}  // namespace
}  // namespace tablaris::desktop
