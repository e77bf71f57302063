// A wrong sweep taken back by the tool bar and by Ctrl+Z from a cell, and taken again.
#include "tests/desktop/x_desktop.h"

namespace tablaris::desktop {
namespace {

const std::string kWerkvoorbeeld = EXAMPLES_DIR "/werkvoorbeeld.tbl";

using UndoRedo = DesktopTest;

// Be&werken > Kolom Vegen met een rij on column 2 with row 1: the method asks for column 1.
bool SweepTheWrongColumn(Desktop& d) {
  if (!d.PopUp(at::kBewerken)) return false;
  d.Key("v");  // Kolom &Vegen met een rij
  const auto dialog = d.WaitForWindow(kVegenTitle);
  if (!dialog) return false;
  d.Click(*dialog, at::kColumnSpinUp);
  d.Click(*dialog, at::kColumnOk);
  return d.WaitUntilClosed(kVegenTitle);
}

TEST_F(UndoRedo, AWrongSweepIsUndoneByTheToolBarAndByCtrlZInACellAndRedone) {
  Start({kWerkvoorbeeld});
  Desktop& d = desktop();
  const Image start = d.Settled(at::kCells);
  ASSERT_TRUE(SweepTheWrongColumn(d)) << d.Describe();
  const Image swept = d.Settled(at::kCells);
  ASSERT_NE(swept, start);

  d.Click(at::UndoButton(d.ControlTop()));
  EXPECT_TRUE(d.Shows(at::kCells, start)) << "undone through the tool bar; " << d.Describe();
  d.Key("y", Desktop::kControl);
  EXPECT_TRUE(d.Shows(at::kCells, swept)) << "redone by Ctrl+Y; " << d.Describe();

  // The cell keeps Ctrl+Z for its own text only while its text differs from the model's.
  d.Click(at::Coefficient(1, 1));
  d.Key("z", Desktop::kControl);
  EXPECT_TRUE(d.Shows(at::kCells, start)) << "undone by Ctrl+Z in a cell; " << d.Describe();
  d.Key("z", Desktop::kControl | Desktop::kShift);
  EXPECT_TRUE(d.Shows(at::kCells, swept)) << "redone by Ctrl+Shift+Z; " << d.Describe();

  const auto saved = d.SaveAs("redone.tbl");
  ASSERT_TRUE(saved) << d.Describe();
  EXPECT_EQ(saved->intTableauNr, 2);
  EXPECT_EQ(saved->intBasis[1], 2);
}

}  // namespace
}  // namespace tablaris::desktop
