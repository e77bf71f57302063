// The tool bar of the learner's trail in varo's window: undo and redo of the learner's steps,
// through its buttons and through the keys the control passes on to them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "control/menus.h"
#include "control/varoctrl.h"
#include "engine/history/history.h"
#include "host/handout/handout.h"
#include "host/program/container_window.h"
#include "host/program/trail_tool_bar.h"
#include "tests/support/find_child.h"
#include "tests/support/modal_closer.h"
#include "view/focus_box.h"
#include "view/focus_protocol.h"
#include "view/tableau_grid.h"

namespace tablaris {
namespace {

class TrailToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SharedTableau() = Tableau{};
    window_ = std::make_unique<ContainerWindow>(WriteHandout);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_FALSE(window_->OpenStartFile(EXAMPLES_DIR "/werkvoorbeeld.tbl"));
  }

  Varoctrl& control() { return window_->Control(); }
  QAction& undo() { return window_->ToolBar().UndoAction(); }
  QAction& redo() { return window_->ToolBar().RedoAction(); }
  QAction& handout() { return window_->ToolBar().HandoutAction(); }
  CellBox& rijF(int j) { return control().Grid().RijF(j); }
  CellBox& cell(int k) { return control().Grid().Coefficient(k); }
  std::string F1() const { return window_->Control().Model().strRij_F[1].str(); }

  // Be&werken > Kolom Vegen met een rij, OK on the column and row the dialog proposes.
  void Sweep() {
    ModalCloser closer;
    closer.plan.push_back([](QDialog& dialog) {
      QTest::mouseClick(&Find<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    });
    control().Menus().Item("mnu_Kolommen_vegen")->trigger();
  }
  // A new text for a cell, as the learner types it over the selected old one.
  void Type(CellBox& box, const QString& text) {
    QTest::mouseClick(&box, Qt::LeftButton);
    box.selectAll();
    QTest::keyClicks(&box, text);
  }
  // "Uitwerking opslaan...", the learner typing path in its file dialog; the text of the
  // message window that follows, "" when none does.
  std::string SaveHandout(const QString& path) {
    ModalCloser closer;
    std::string message;
    closer.plan.push_back(TypePath(path.toStdString()));
    closer.plan.push_back([&message](QDialog& dialog) {
      message = dynamic_cast<QMessageBox&>(dialog).text().toStdString();
      dialog.accept();
    });
    handout().trigger();
    return message;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  std::unique_ptr<ContainerWindow> window_;
};

TEST_F(TrailToolBarTest, LiesAboveTheControlAndStartsWithNothingToUndo) {
  const QRect bar = window_->ToolBar().geometry();
  EXPECT_LE(bar.bottom(), control().geometry().top());
  EXPECT_EQ(control().size(), QSize(600, 296)) << "the control's face as it was";
  EXPECT_EQ(undo().text(), "Ongedaan maken");
  EXPECT_EQ(redo().text(), "Opnieuw");
  EXPECT_FALSE(undo().isEnabled()) << "opening the start file is no step";
  EXPECT_FALSE(redo().isEnabled());
  EXPECT_EQ(undo().toolTip(), "Ongedaan maken");
}

TEST_F(TrailToolBarTest, UndoAndRedoNameTheirStepAndFollowEachOther) {
  const std::string start = F1();
  Sweep();
  ASSERT_EQ(control().Model().intTableauNr, 2);
  EXPECT_TRUE(undo().isEnabled());
  EXPECT_FALSE(redo().isEnabled());
  EXPECT_EQ(undo().toolTip(), "Ongedaan maken: Kolom 1 vegen met rij 1");

  undo().trigger();
  EXPECT_EQ(control().Model().intTableauNr, 1);
  EXPECT_EQ(rijF(1).text().toStdString(), start) << "the grid shows the model undone";
  EXPECT_FALSE(rijF(1).isReadOnly()) << "back in fill-in mode";
  EXPECT_FALSE(undo().isEnabled());
  EXPECT_TRUE(redo().isEnabled());
  EXPECT_EQ(redo().toolTip(), "Opnieuw: Kolom 1 vegen met rij 1");

  redo().trigger();
  EXPECT_EQ(control().Model().intTableauNr, 2);
  EXPECT_TRUE(rijF(1).isReadOnly());
  EXPECT_TRUE(undo().isEnabled());
  EXPECT_FALSE(redo().isEnabled());
}

// The cells and the hidden focus box are line edits with a text undo of their own.
TEST_F(TrailToolBarTest, TheKeysReachTheToolBarUnlessACellIsBeingEdited) {
  const std::string start = F1();
  Type(rijF(1), "5");
  QTest::mouseClick(&cell(1), Qt::LeftButton);  // leaves F1: stored, a step
  ASSERT_EQ(F1(), "5");
  ASSERT_EQ(SharedHistory().Done().size(), 1u);

  Key(Qt::Key_Z, Qt::ControlModifier);  // in an unchanged cell
  EXPECT_EQ(F1(), start) << "undone from a cell";
  EXPECT_EQ(QApplication::focusWidget(), &control().Focus().TxtFocus());
  Key(Qt::Key_Y, Qt::ControlModifier);  // in txtFocus
  EXPECT_EQ(F1(), "5") << "redone by Ctrl+Y";

  Type(rijF(1), "7");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(rijF(1).text(), "5") << "the cell's own undo of its open edit";
  EXPECT_EQ(F1(), "5");
  EXPECT_EQ(SharedHistory().Done().size(), 1u);
  Key(Qt::Key_Z, Qt::ControlModifier);  // the cell's text is the model's again
  EXPECT_EQ(F1(), start);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(F1(), "5") << "redone by Ctrl+Shift+Z";
}

TEST_F(TrailToolBarTest, AButtonPressedDuringAnEditStoresTheEditFirst) {
  Sweep();
  ASSERT_TRUE(undo().isEnabled());
  undo().trigger();
  const std::string start = F1();
  Type(rijF(1), "7");
  redo().trigger();  // the entry is stored first, a new step: nothing ahead is left
  EXPECT_EQ(F1(), "7");
  EXPECT_EQ(control().Model().intTableauNr, 1);
  undo().trigger();
  EXPECT_EQ(F1(), start);
  EXPECT_EQ(rijF(1).text().toStdString(), start);
}

TEST_F(TrailToolBarTest, NothingIsUndoneWhileAModalWindowIsOpen) {
  Sweep();
  ModalCloser closer;
  bool enabledDuringModal = true;
  closer.plan.push_back([&](QDialog& dialog) {
    enabledDuringModal = undo().isEnabled();
    undo().trigger();
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier);
    dialog.accept();
  });
  control().Menus().Item("mnu_Basisoplossing")->trigger();
  ASSERT_EQ(closer.windows, std::vector<std::string>{"frmBasis_Oplossing"});
  EXPECT_FALSE(enabledDuringModal);
  EXPECT_EQ(control().Model().intTableauNr, 2) << "the sweep stays";
  EXPECT_TRUE(undo().isEnabled()) << "once the window has closed";
}

TEST_F(TrailToolBarTest, TheHandoutIsTheLearnersTrailSoFar) {
  EXPECT_EQ(handout().text(), "Uitwerking opslaan...");
  Sweep();
  QTemporaryDir folder;
  // A name without an extension is a PDF.
  ASSERT_EQ(SaveHandout(folder.filePath("antwoord")), "");
  EXPECT_TRUE(QFile::exists(folder.filePath("antwoord.pdf")));
  ASSERT_EQ(SaveHandout(folder.filePath("antwoord.html")), "");
  QFile html(folder.filePath("antwoord.html"));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(html.readAll());
  EXPECT_TRUE(text.contains("Kolom 1 vegen met rij 1"));
  EXPECT_TRUE(text.contains("Optimale oplossing gevonden!")) << "one sweep solves the example";
  EXPECT_FALSE(undo().toolTip().contains("Uitwerking")) << "saving a handout is no step";
}

TEST_F(TrailToolBarTest, AHandoutItCannotWriteIsReportedAndWritesNothing) {
  QTemporaryDir folder;
  const std::string message = SaveHandout(folder.filePath("geen/map/antwoord.html"));
  EXPECT_NE(message, "");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace tablaris
