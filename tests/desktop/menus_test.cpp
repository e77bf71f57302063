// The pop-up menus by keys and by clicks, and the commands behind them with their dialogs.
#include "engine/commands/tableau_file.h"
#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

// EXAMPLES_DIR must be a string literal set by the build, since it is joined to the file name by
// adjacency at compile time. The file holds max F = 3x1 + 2x2 with x1 + x2 <= 4 and x1 + 3x2 <= 6;
// the numbers expected below follow from it.
const std::string kWerkvoorbeeld = EXAMPLES_DIR "/werkvoorbeeld.tbl";

using Menus = DesktopTest;

TEST_F(Menus, EscClosesAMenuOpenedByItsAltKey) {
  Start();
  Desktop& d = desktop();
  d.Key("o", Desktop::kAlt);
  // Keys go to whatever has the focus, so Escape may only be sent once the menu is up. Without
  // this wait the count of 0 below could also be met by a menu that never opened.
  ASSERT_TRUE(WaitUntil([&] { return d.PopUps() > 0; })) << d.Describe();
  d.Key("Escape");
  d.Key("Escape");
  EXPECT_TRUE(WaitUntil([&] { return d.PopUps() == 0; })) << d.Describe();
}

TEST_F(Menus, EnterRunsTheItemChosenWithTheArrowKeys) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  d.Key("w", Desktop::kAlt);
  ASSERT_TRUE(WaitUntil([&] { return d.PopUps() > 0; })) << d.Describe();
  d.Key("Down");
  d.Key("Return");  // &Pivot-element opvragen
  // The title is what proves the choice: another item chosen by Down would open another window, or
  // none, and the wait would run out.
  EXPECT_TRUE(d.WaitForWindow(kPivotTitle)) << d.Describe();
}

struct HeaderButton {
  const char* name;
  Place place;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeaderButton. Without it a failure would print the parameter as raw bytes.
void PrintTo(const HeaderButton& button, std::ostream* out) {
  *out << button.name;
}

class ButtonMenus : public DesktopTest, public ::testing::WithParamInterface<HeaderButton> {};

TEST_P(ButtonMenus, AClickPopsTheMenuUpAndEscClosesIt) {
  Start();
  Desktop& d = desktop();
  ASSERT_TRUE(d.PopUp(GetParam().place)) << d.Describe();
  d.Key("Escape");
  EXPECT_TRUE(WaitUntil([&] { return d.PopUps() == 0; })) << d.Describe();
}

INSTANTIATE_TEST_SUITE_P(Header, ButtonMenus,
                         ::testing::Values(HeaderButton{"Bestand", at::kBestand},
                                           HeaderButton{"Bewerken", at::kBewerken},
                                           HeaderButton{"Opties", at::kOpties},
                                           HeaderButton{"Help", at::kHelp}),
                         [](const ::testing::TestParamInfo<HeaderButton>& info) {
                           // The name becomes the end of the test's name, as in
                           // Header/ButtonMenus.AClickPopsTheMenuUpAndEscClosesIt/Bestand. It must
                           // therefore be unique in the suite and hold only letters, digits and
                           // underscores.
                           return std::string(info.param.name);
                         });

TEST_F(Menus, ANewBigMProblemTakesTheCountsSetWithTheSpins) {
  Start();
  Desktop& d = desktop();
  ASSERT_TRUE(d.PopUp(at::kBestand));
  d.Key("n");  // &Nieuw
  d.Key("b");  // De '&Big-M'-methode
  const auto dialog = d.WaitForWindow(kNewProblemTitle);
  ASSERT_TRUE(dialog) << d.Describe();
  // One click on each of four spins. The count of <= constraints is left alone, so the 2 expected
  // for it below is the dialog's own proposal.
  for (const Place up :
       {at::kBigMDecisionUp, at::kBigMGreaterEqualUp, at::kBigMEqualUp, at::kBigMValueUp}) {
    d.Click(*dialog, up);
  }
  d.Click(*dialog, at::kBigMOk);
  ASSERT_TRUE(d.WaitUntilClosed(kNewProblemTitle)) << d.Describe();

  const auto saved = d.SaveAs("big-m.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->NrBeslisVar, 3);
  EXPECT_EQ(saved->NrKleinerGelijkVglen, 2);
  EXPECT_EQ(saved->NrGroterGelijkVglen, 1);
  EXPECT_EQ(saved->NrGelijkVglen, 1);
  EXPECT_EQ(saved->NrSurplusVar, 1);
  EXPECT_EQ(saved->BigM, 105);
  // 3 decision variables, 2 slacks, 1 surplus and an artificial variable for each of the >= and =
  // constraints: 3 + 2 + 1 + 2 = 8.
  EXPECT_EQ(saved->NrKolommen(), 8);
}

// Be&werken > Kolommen Normeren on column 2, then Kolom Vegen met een rij on column 1, row 1.
TEST_F(Menus, NormalisingAndSweepingByHandThroughTheColumnDialogs) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  ASSERT_TRUE(d.PopUp(at::kBewerken));
  d.Key("n");  // Kolommen &Normeren
  auto dialog = d.WaitForWindow(kNormerenTitle);
  ASSERT_TRUE(dialog) << d.Describe();
  d.Click(*dialog, at::kColumnSpinUp);
  d.Click(*dialog, at::kColumnOk);
  // The dialog is modal, so it has to be gone before SaveAs can work in the main window.
  ASSERT_TRUE(d.WaitUntilClosed(kNormerenTitle)) << d.Describe();
  const auto normalised = d.SaveAs("normalised.tbl");
  ASSERT_TRUE(normalised) << d.Describe();
  // x1 + 3x2 <= 6 divided by 3; x1 + x2 <= 4 already holds 1 there.
  EXPECT_NEAR(normalised->dblTableau[2][1], 1.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(normalised->dblTableau[2][2], 1);
  EXPECT_DOUBLE_EQ(normalised->dblRL[2], 2);
  EXPECT_DOUBLE_EQ(normalised->dblTableau[1][1], 1);
  EXPECT_DOUBLE_EQ(normalised->dblRL[1], 4);

  ASSERT_TRUE(d.PopUp(at::kBewerken));
  d.Key("v");  // Kolom &Vegen met een rij
  dialog = d.WaitForWindow(kVegenTitle);
  ASSERT_TRUE(dialog) << d.Describe();
  d.Click(*dialog, at::kColumnOk);
  ASSERT_TRUE(d.WaitUntilClosed(kVegenTitle)) << d.Describe();
  const auto swept = d.SaveAs("swept.tbl");
  ASSERT_TRUE(swept) << d.Describe();
  EXPECT_EQ(swept->intTableauNr, 2);
  EXPECT_EQ(swept->intBasis[1], 1);
  // Three times row 1 is added to the F row: the right-hand side becomes 0 + 3 * 4 = 12, column 2
  // becomes -2 + 3 * 1 = 1 and column 3, the first slack, 0 + 3 * 1 = 3.
  EXPECT_DOUBLE_EQ(swept->dblFRL, 12);
  EXPECT_NEAR(swept->dblRij_F[2], 1, 1e-12);
  EXPECT_NEAR(swept->dblRij_F[3], 3, 1e-12);
  EXPECT_NEAR(swept->dblRL[2], 2, 1e-12);
}

TEST_F(Menus, OptimisingEndsWithItsMessage) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  ASSERT_TRUE(d.PopUp(at::kBewerken));
  d.Key("o");  // &Optimaliseren
  const auto message = d.WaitForWindow(kMessageTitle);
  ASSERT_TRUE(message) << d.Describe();
  EXPECT_FALSE(d.ShowsWarning(*message)) << "not \"Optimale oplossing gevonden!\"";
  ASSERT_TRUE(d.Dismiss(kMessageTitle, "Return")) << d.Describe();

  const auto saved = d.SaveAs("optimal.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_DOUBLE_EQ(saved->dblFRL, 12);
  EXPECT_EQ(saved->intBasis[1], 1);
  EXPECT_DOUBLE_EQ(saved->dblRL[1], 4);
  // One sweep is enough, from tableau 1 to 2. In column 1 the ratios are 4 / 1 = 4 and 6 / 1 = 6,
  // so row 1 is the pivot row and x1 enters the basis there with value 4, giving F = 3 * 4 = 12.
  EXPECT_EQ(saved->intTableauNr, 2);
}

TEST_F(Menus, OpeningAFileThroughTheDialogShowsItsTableau) {
  Start();
  Desktop& d = desktop();
  // The pointer is parked before both grabs, so that a difference between them comes from the
  // cells and not from where the mouse was left.
  d.ParkPointer();
  const Image before = d.Grab(at::kCells);
  ASSERT_TRUE(d.Open(kWerkvoorbeeld)) << d.Describe();
  d.ParkPointer();
  EXPECT_TRUE(WaitUntil([&] { return d.Grab(at::kCells) != before; }));

  const auto saved = d.SaveAs("opened.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  // The file is also read directly, as the reference for what went through the window and back to
  // disk. The texts of the entries are compared, not their values, so an entry rewritten in
  // another notation of the same number would fail.
  Tableau original;
  ASSERT_EQ(LeesTableau(original, kWerkvoorbeeld).status, FileResult::Status::kOk);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(saved->strRij_F[j].str(), original.strRij_F[j].str());
    for (int i = 1; i <= 2; ++i)
      EXPECT_EQ(saved->strTableau[i][j].str(), original.strTableau[i][j].str());
  }
  EXPECT_EQ(saved->strRL[2].str(), original.strRL[2].str());
}

// As desktop programs do, the title names the file the window shows: the one opened, the one
// saved as, none after a new problem.
TEST_F(Menus, TheWindowsTitleNamesTheFileItShows) {
  Start();
  Desktop& d = desktop();
  // The title has to be found on the main window itself; another window bearing it does not count.
  // It is polled because a title change reaches the desktop some time after the command.
  const auto titled = [&d](const std::string& title) {
    return WaitUntil([&] { return d.Find(title) == d.Main(); });
  };
  ASSERT_TRUE(d.Open(kWerkvoorbeeld)) << d.Describe();
  EXPECT_TRUE(titled("werkvoorbeeld.tbl \u2013 Tablaris")) << d.Describe();
  ASSERT_TRUE(d.SaveAs("werk.tbl")) << d.Describe();
  EXPECT_TRUE(titled("werk.tbl \u2013 Tablaris")) << d.Describe();

  ASSERT_TRUE(d.PopUp(at::kBestand));
  d.Key("n");  // &Nieuw
  d.Key("s");  // De &Standaard Simplex-methode
  const auto dialog = d.WaitForWindow(kNewProblemTitle);
  ASSERT_TRUE(dialog) << d.Describe();
  d.Click(*dialog, at::kSimplexOk);
  EXPECT_TRUE(titled(kMainTitle)) << d.Describe();
}

}  // namespace
}  // namespace tablaris::desktop
