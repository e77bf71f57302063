// "Uitwerking opslaan..." in varo's window, with a writer that records what it was asked to
// write: the name the learner typed, with its extension, the trail so far, and what the
// command does with a writer's refusal.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/menus.h"
#include "control/varoctrl.h"
#include "engine/history/history.h"
#include "host/program/container_window.h"
#include "host/program/trail_tool_bar.h"
#include "tests/support/find_child.h"
#include "tests/support/modal_closer.h"

namespace tablaris {
namespace {

struct WriteCall {
  std::string path;
  std::size_t tableaux = 0;
  std::string lastStep;
};

class HandoutCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SharedTableau() = Tableau{};
    window_ = std::make_unique<ContainerWindow>(
        [this](const Trail& trail, const std::string& path) -> std::optional<std::string> {
          calls_.push_back({path, trail.size(), trail.empty() ? "" : trail.back().step});
          return refusal_;
        });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_FALSE(window_->OpenStartFile(EXAMPLES_DIR "/werkvoorbeeld.tbl"));
  }

  QAction& handout() { return window_->ToolBar().HandoutAction(); }

  // Be&werken > Kolom Vegen met een rij, OK on what the dialog proposes.
  void Sweep() {
    ModalCloser closer;
    closer.plan.push_back([](QDialog& dialog) {
      QTest::mouseClick(&Find<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    });
    window_->Control().Menus().Item("mnu_Kolommen_vegen")->trigger();
  }

  // The command with the file dialog answered by step; the title and text of each message
  // window that follows.
  std::vector<std::string> SaveHandout(ModalCloser::Step step) {
    ModalCloser closer;
    std::vector<std::string> messages;
    closer.plan.push_back(std::move(step));
    closer.otherwise = [&messages](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      messages.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
      dialog.accept();
    };
    handout().trigger();
    return messages;
  }

  std::unique_ptr<ContainerWindow> window_;
  std::vector<WriteCall> calls_;
  std::optional<std::string> refusal_;
};

TEST_F(HandoutCommandTest, WritesTheTrailSoFarUnderTheNameTyped) {
  Sweep();
  QTemporaryDir folder;
  const struct {
    const char* typed;
    const char* written;
  } kNames[] = {
      {"antwoord", "antwoord.pdf"},  // no extension: the default form
      {"antwoord.html", "antwoord.html"},
      {"antwoord.TEX", "antwoord.TEX"},
      {"les.2", "les.2"},  // the writer judges an extension it does not know
  };
  for (const auto& name : kNames) {
    SCOPED_TRACE(name.typed);
    calls_.clear();
    EXPECT_TRUE(SaveHandout(TypePath(folder.filePath(name.typed).toStdString())).empty());
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].path, folder.filePath(name.written).toStdString());
    EXPECT_EQ(calls_[0].tableaux, 2u) << "the start and the sweep";
    EXPECT_EQ(calls_[0].lastStep, "Kolom 1 vegen met rij 1");
  }
  EXPECT_FALSE(window_->ToolBar().UndoAction().toolTip().contains("Uitwerking"))
      << "saving a handout is no step";
}

TEST_F(HandoutCommandTest, CancellingTheFileDialogWritesNothing) {
  EXPECT_TRUE(SaveHandout([](QDialog& dialog) { dialog.reject(); }).empty());
  EXPECT_TRUE(calls_.empty());
}

TEST_F(HandoutCommandTest, TheWritersReasonIsShownInAMessageWindow) {
  refusal_ = "Pad niet gevonden: /geen/map/antwoord.pdf";
  QTemporaryDir folder;
  const std::vector<std::string> messages =
      SaveHandout(TypePath(folder.filePath("antwoord").toStdString()));
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Uitwerking opslaan: Pad niet gevonden: /geen/map/antwoord.pdf"});
  EXPECT_FALSE(SharedHistory().Held()) << "the history is free once the window has closed";
  EXPECT_TRUE(handout().isEnabled());
}

}  // namespace
}  // namespace tablaris
