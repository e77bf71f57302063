#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/menus.h"
#include "control/varoctrl.h"
#include "engine/commands/common_steps.h"
#include "engine/commands/control_lifecycle.h"
#include "engine/model/problem_setup.h"
#include "tests/support/find_child.h"
#include "tests/support/modal_closer.h"
#include "view/focus_box.h"
#include "view/focus_protocol.h"
#include "view/header_strip.h"
#include "view/tableau_grid.h"

namespace tablaris {

// Where a menu popped up, in pixels of the control.
struct PopUpRecord {
  std::string menu;
  QPoint at;
  bool operator==(const PopUpRecord& other) const { return menu == other.menu && at == other.at; }
};

// One control in a window of its own, on a fresh model.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SharedTableau() = Tableau{};
    window_ = std::make_unique<QWidget>();
    control_ = new Varoctrl(window_.get());
    // A menu that really popped up would wait for the learner; this one records and closes.
    control_->SetMenuPopUp([this](QMenu& menu, QPoint at) {
      popUps_.push_back({menu.objectName().toStdString(), at});
    });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  Varoctrl& control() { return *control_; }
  Tableau& model() { return control_->Model(); }
  TableauGrid& grid() { return control_->Grid(); }
  CellBox& rijF(int j) { return grid().RijF(j); }
  CellBox& cell(int k) { return grid().Coefficient(k); }
  CellBox& rl(int i) { return grid().RL(i); }
  QWidget* focus() const { return QApplication::focusWidget(); }
  QString focusName() const { return focus() ? focus()->objectName() : QString(); }

  template <typename T = QLabel>
  T& child(const char* name) {
    return Find<T>(*control_, name);
  }
  QLabel& label(const char* name) { return child<QLabel>(name); }

  // A new problem of these counts, set up as a page script does: counts, then initialise and
  // show, then the texts.
  void NewProblem(int beslis, int le, int ge = 0, int eq = 0) {
    Tableau& t = model();
    t.NrBeslisVar = static_cast<std::int16_t>(beslis);
    t.NrKleinerGelijkVglen = static_cast<std::int16_t>(le);
    t.NrGroterGelijkVglen = static_cast<std::int16_t>(ge);
    t.NrGelijkVglen = static_cast<std::int16_t>(eq);
    ASSERT_TRUE(InitialiseControl(control_->Context()));
    ShowControl(control_->Context());
  }
  void ApplyText(ParameterText which, const std::string& text) {
    ApplyParameterText(model(), control_->Context().control, which, text);
    Redraw(control_->Context());
  }

  // max 3x1 + 2x2, x1 + x2 <= 4, x1 + 3x2 <= 6: F = 12 after one sweep.
  void WorkedExample() {
    NewProblem(2, 2);
    ApplyText(ParameterText::kDLfunctie, " -3, -2");
    ApplyText(ParameterText::kKleinerGelijkVglen, " 1, 1, 1, 3");
    ApplyText(ParameterText::kRL, " 4, 6");
  }

  // A menu item by its name, and choosing it.
  QAction& Item(const char* name) {
    QAction* action = control_->Menus().Item(QString::fromUtf8(name));
    if (action == nullptr) throw std::logic_error(std::string("no menu item ") + name);
    return *action;
  }
  void Choose(const char* name) { Item(name).trigger(); }

  // A click into a cell, as the learner gives it the focus.
  void ClickInto(CellBox& box) { QTest::mouseClick(&box, Qt::LeftButton); }
  void Type(CellBox& box, const QString& text) {
    ClickInto(box);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focus(), key, modifiers);
  }

  std::unique_ptr<QWidget> window_;
  Varoctrl* control_ = nullptr;
  std::vector<PopUpRecord> popUps_;
};

}  // namespace tablaris
