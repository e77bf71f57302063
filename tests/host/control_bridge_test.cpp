// The control's members as a page script calls them, through the real script engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "control/menus.h"
#include "control/persisted_properties.h"
#include "control/varoctrl.h"
#include "engine/script_counts.h"
#include "engine/tableau_file.h"
#include "host/page_scripts.h"
#include "tests/support/modal_closer.h"
#include "view/tableau_grid.h"

namespace tablaris {
namespace {

// The worked example, set up as a page script sets a problem.
constexpr char kWorkedExample[] = R"js(
  Varo1.prmNrBeslisVar = 2;
  Varo1.prmNrKleinerGelijkVglen = 2;
  Varo1.prmNrGroterGelijkVglen = 0;
  Varo1.prmNrGelijkVglen = 0;
  Varo1.prmBigM = 100;
  Varo1.prmShow = true;
  Varo1.prmDLfunctie = " -3, -2";
  Varo1.prmKleinerGelijkVglen = " 1, 1, 1, 3";
  Varo1.prmRL = " 4, 6";
)js";

class ControlBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    SharedTableau() = Tableau{};
    page_ = std::make_unique<QWidget>();
    control_ = new Varoctrl(page_.get());
    ReadProperties(*control_, {});
    page_->show();
    QApplication::processEvents();
    scripts_ = std::make_unique<PageScripts>(
        folder_.filePath("les.html").toStdString(),
        ScriptOutput{[this](const std::string& line) { out_.push_back(line); },
                     [this](const std::string& line) { err_.push_back(line); }});
    scripts_->AddControl("Varo1", *control_);
  }

  void Run(const std::string& code) {
    out_.clear();
    scripts_->RunScript(code, 1);
  }

  // Runs the code as the body of a function: "ja" and what it returns when it ends, else the
  // name and message of what it threw.
  std::string Outcome(const std::string& body) {
    Run("try { var r = (function () {" + body +
        "\n})(); console.log(r === undefined ? 'ja' : 'ja ' + r); }"
        " catch (e) { console.log(e.name + ': ' + e.message); }");
    return out_.size() == 1 ? out_[0] : "not one line";
  }

  Tableau& model() { return SharedTableau(); }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

  QTemporaryDir folder_;
  std::unique_ptr<QWidget> page_;
  Varoctrl* control_ = nullptr;
  std::unique_ptr<PageScripts> scripts_;
  std::vector<std::string> out_, err_;
};

// Counts that together do not fit were once held in the model itself, and every save failed
// until the script mended them.
TEST_F(ControlBridgeTest, ASaveBetweenCountsAndARefusedShowWritesTheTableauThatIsShown) {
  Run(kWorkedExample);
  Run(R"js(
    Varo1.prmNrKleinerGelijkVglen = 6;
    Varo1.prmNrGroterGelijkVglen = 5;
    try { Varo1.prmShow = true; } catch (e) { console.log(e.message); }
    Varo1.SchrijfTableau("script.tbl");
    console.log("bewaard");
  )js");
  EXPECT_EQ(out_,
            (std::vector<std::string>{
                "Het tableau heeft 11 vergelijkingen; er passen er ten hoogste 10.", "bewaard"}));

  ModalCloser closer;
  closer.plan.push_back(TypePath(folder_.filePath("leerling.tbl").toStdString()));
  control_->Menus().Item(QStringLiteral("mnu_Tableau_Opslaan_Als"))->trigger();
  EXPECT_EQ(closer.windows.size(), 1u) << "only the file dialog, no failure";

  for (const char* file : {"script.tbl", "leerling.tbl"}) {
    SCOPED_TRACE(file);
    Run(std::string("Varo1.prmRL = ' 1, 1'; Varo1.LeesTableau('") + file + "');");
    EXPECT_EQ(model().NrVglen(), 2);
    EXPECT_EQ(model().strRL[1], " 4") << "the tableau that was shown";
    EXPECT_EQ(control_->Grid().RL(1).text().toStdString(), " 4");
  }

  // The file's counts replaced the held ones; set anew, they take effect at the show.
  EXPECT_EQ(Outcome("Varo1.prmNrKleinerGelijkVglen = 6; Varo1.prmShow = true;"), "ja");
  EXPECT_EQ(model().NrVglen(), 6);
  EXPECT_TRUE(err_.empty());
}

}  // namespace
}  // namespace tablaris
