// The commands that open a dialog or a result window, run from the menus as the learner runs
// them: what the window shows, and what the control does with the choice.
#include <QLineEdit>
#include <QPushButton>

#include "control/menus.h"
#include "dialogs/reversed_spin.h"
#include "engine/commands/messages.h"
#include "tests/control/control_fixture.h"

namespace tablaris {
namespace {

// The learner's part in a dialog: spins set to the values, then a button pressed.
ModalCloser::Step SetSpinsAndPress(std::vector<std::pair<const char*, int>> spins,
                                   const char* button) {
  // The step runs later, when the command has opened its dialog, so it holds its own copies of the
  // list and the name. Spins are set in the order given, which matters where one spin limits
  // another.
  return [spins, button](QDialog& dialog) {
    for (const auto& [name, value] : spins)
      Find<ReversedSpin>(dialog, name).SetValue(value);
    QTest::mouseClick(&Find<QPushButton>(dialog, button), Qt::LeftButton);
  };
}

// The closer lives as long as the test: each dialog that opens takes the next step of its plan,
// and its name is added to `windows` in order of opening.
class DialogCommandTest : public ControlTest {
 protected:
  ModalCloser closer_;
};

TEST_F(DialogCommandTest, ANewStandardProblemHasTheChosenSize) {
  WorkedExample();
  closer_.plan.push_back(SetSpinsAndPress(
      {{"VScroll_NrBeslisVarM", 3}, {"VScroll_NrKleinerGelijkVglenM", 4}}, "OKButton"));
  Choose("mnu_Nieuw_Simplex");
  EXPECT_EQ(closer_.windows, std::vector<std::string>{"frmNieuw_Simplex"});
  EXPECT_EQ(model().NrBeslisVar, 3);
  EXPECT_EQ(model().NrVglen(), 4);
  // 3 decision variables plus one slack variable for each of the 4 rows.
  EXPECT_EQ(model().NrKolommen(), 7);
  // The worked example had left -3 here, so a zero shows that the old coefficients are gone and
  // not only the counts changed.
  EXPECT_EQ(model().dblRij_F[1], 0);
  EXPECT_TRUE(rl(4).isVisible());
  EXPECT_FALSE(Item("mnu_Grafiek").isEnabled());
  EXPECT_TRUE(Item("mnu_Tableau_Invullen").isChecked());
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
}

TEST_F(DialogCommandTest, ANewBigMProblemHasTheChosenKindsOfRows) {
  // From 2 <= rows: the other kinds first, as a total below 2 cannot be chosen.
  closer_.plan.push_back(SetSpinsAndPress({{"VScroll_NrGroterGelijkVglenM", 1},
                                           {"VScroll_NrGelijkVglenM", 1},
                                           {"VScroll_NrKleinerGelijkVglenM", 1}},
                                          "OKButton"));
  Choose("mnu_Nieuw_Big_M");
  EXPECT_EQ(closer_.windows, std::vector<std::string>{"frmNieuw_Big_M"});
  // 2 decision variables, 1 slack, 1 surplus and 2 artificial ones (for the >= row and the = row).
  // The artificial columns come last, so column 5 is the first of them.
  EXPECT_EQ(model().NrKolommen(), 6);
  EXPECT_EQ(label("lblKolom(5)").text(), "q  1");
  EXPECT_EQ(model().NrKunstmatigeVar, 2);
  EXPECT_EQ(model().NrSurplusVar, 1);
}

TEST_F(DialogCommandTest, CancelLeavesTheProblemAsItWas) {
  WorkedExample();
  // An entry made by hand, and stored by leaving the cell with Tab, gives the test something a
  // cancelled dialog could lose.
  Type(cell(1), "7");
  Key(Qt::Key_Tab);
  // The spy starts only after the typing, so that the redraws of the entry itself are not counted.
  QSignalSpy redraws(&control(), &Varoctrl::tableauRefreshed);
  // One step for each command of the loop below, in the same order: each names spins that its own
  // dialog must have. The values differ from the current problem, so a dialog that applied them
  // despite Cancel would show.
  closer_.plan = {
      SetSpinsAndPress({{"VScroll_NrBeslisVarM", 5}}, "CancelButton"),
      SetSpinsAndPress({{"VScroll_NrGelijkVglenM", 3}}, "CancelButton"),
      SetSpinsAndPress({{"VScrollKolom", 2}}, "CancelButton"),
      SetSpinsAndPress({{"VScrollKolom", 2}, {"VScrollRij", 2}}, "CancelButton"),
  };
  for (const char* command :
       {"mnu_Nieuw_Simplex", "mnu_Nieuw_Big_M", "mnu_Kolommen_Normeren", "mnu_Kolommen_vegen"}) {
    Choose(command);
  }
  EXPECT_EQ(closer_.windows.size(), 4u);
  EXPECT_EQ(model().NrKolommen(), 4);
  EXPECT_EQ(model().dblTableau[1][1], 7);
  EXPECT_EQ(model().intTableauNr, 1);
  EXPECT_EQ(cell(1).text(), "7");
  EXPECT_EQ(redraws.count(), 0);
  EXPECT_TRUE(Item("mnu_Tableau_Invullen").isEnabled());
}

TEST_F(DialogCommandTest, SweepingAndNormalisingByHandTakeTheChosenColumnAndRow) {
  WorkedExample();
  closer_.plan.push_back(SetSpinsAndPress({{"VScrollKolom", 1}, {"VScrollRij", 1}}, "OKButton"));
  Choose("mnu_Kolommen_vegen");
  // Row 1 reads 1, 1, 1, 0 | 4 and the objective row -3, -2, 0, 0 | 0. Adding 3 times row 1 gives
  // 0, 1, 3, 0 | 12, hence the 12, and x1 becomes the basic variable of row 1.
  EXPECT_EQ(model().intTableauNr, 2);
  EXPECT_EQ(model().dblFRL, 12);
  EXPECT_EQ(model().intBasis[1], 1);
  EXPECT_FALSE(Item("mnu_Tableau_Invullen").isEnabled());

  // Row 2 now reads 0, 2, -1, 1 | 2: normalising column 2 divides it by 2.
  closer_.plan.push_back(SetSpinsAndPress({{"VScrollKolom", 2}}, "OKButton"));
  Choose("mnu_Kolommen_Normeren");
  EXPECT_EQ(model().dblTableau[2][2], 1);
  EXPECT_EQ(model().dblRL[2], 1);
  EXPECT_EQ(closer_.windows,
            (std::vector<std::string>{"frmKolommen_vegen", "frmKolommen_normeren"}));
}

TEST_F(DialogCommandTest, ThePivotWindowShowsTheNextPivot) {
  WorkedExample();
  std::pair<QString, QString> shown;
  // It starts as true, so that a step that never ran fails the check below instead of passing it.
  bool controlEnabled = true;
  closer_.plan.push_back([&](QDialog& dialog) {
    shown = {Find<QLabel>(dialog, "lblPivot_rij").text(),
             Find<QLabel>(dialog, "lblPivot_kolom").text()};
    // This can only be read while the window is open, as the control is enabled again once it
    // closes.
    controlEnabled = control().isEnabled();
    QTest::mouseClick(&Find<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
  });
  Choose("mnu_Pivot_element");
  EXPECT_EQ(closer_.windows, std::vector<std::string>{"frmPivot_element"});
  // -3 is the most negative objective coefficient, so column 1; the ratios are 4/1 = 4 and 6/1 =
  // 6, so row 1.
  EXPECT_EQ(shown, (std::pair<QString, QString>{"1", "1"}));
  EXPECT_FALSE(controlEnabled);
  EXPECT_TRUE(control().isEnabled());
  EXPECT_EQ(cell(1).palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(DialogCommandTest, TheBasicSolutionOfABigMTableauNamesItsVariablesByKind) {
  ASSERT_EQ(control().OpenTableauFile(EXAMPLES_DIR "/big-m.tbl").status, FileResult::Status::kOk);
  struct Row {
    QString name;
    QColor colour;
    QString value;
    bool visible;
  };
  // The step copies what it sees, and the checks follow after the command has returned, when the
  // dialog's widgets need no longer exist.
  std::vector<Row> rows;
  QString objective;
  closer_.plan.push_back([&](QDialog& dialog) {
    // The tableau has three rows; the fourth line is read as well to see that an unused line is
    // hidden.
    for (int i = 1; i <= 4; ++i) {
      const std::string index = "(" + std::to_string(i) + ")";
      auto& name = Find<QLabel>(dialog, ("lblBasisVar" + index).c_str());
      auto& value = Find<QLineEdit>(dialog, ("txtRL" + index).c_str());
      rows.push_back({name.text(), name.palette().color(name.backgroundRole()), value.text(),
                      name.isVisibleTo(&dialog)});
    }
    objective = Find<QLabel>(dialog, "lblFRL").text();
    QTest::mouseClick(&Find<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
  });
  Choose("mnu_Basisoplossing");
  // Stops here if the step did not run, as the indexing below would go out of range.
  ASSERT_EQ(rows.size(), 4u);
  // The slack variable of x1 + x2 <= 8 is numbered on after x1 and x2, and starts in the basis
  // with the value 8. The >= row starts with q 1 and the = row with r 1.
  EXPECT_EQ(rows[0].name, "x  3");
  EXPECT_EQ(rows[0].colour, QColor(218, 220, 254));
  EXPECT_EQ(rows[0].value, " 8");
  EXPECT_EQ(rows[1].name, "q  1");
  EXPECT_EQ(rows[1].colour, QColor(128, 255, 128));
  EXPECT_EQ(rows[2].name, "r  1");
  EXPECT_EQ(rows[2].colour, QColor(255, 192, 192));
  EXPECT_TRUE(rows[2].visible);
  EXPECT_FALSE(rows[3].visible);
  EXPECT_EQ(objective.toStdString(), model().strFRL.str());
  EXPECT_EQ(model().blnUitvoeren, kTrue);
}

TEST_F(DialogCommandTest, TheAboutBoxOpensFromTheHelpMenuByKeyAndClosesWithEnter) {
  // Replaces the fixture's recorder by a menu that really opens. The key must be scheduled before
  // `exec`, which returns only when the menu has closed.
  control().SetMenuPopUp([](QMenu& menu, QPoint) {
    QTimer::singleShot(0, &menu, [&menu] { QTest::keyClick(&menu, Qt::Key_I); });
    menu.exec(QPoint(0, 0));
  });
  std::string title;
  closer_.plan.push_back([&](QDialog& dialog) {
    title = dialog.windowTitle().toStdString();
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  Key(Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(closer_.windows, std::vector<std::string>{"frmAboutVaro"});
  EXPECT_EQ(title, "Over Tablaris");
  EXPECT_EQ(focus(), &control().Focus().TxtFocus());
  EXPECT_TRUE(control().isEnabled());
}

}  // namespace
}  // namespace tablaris
