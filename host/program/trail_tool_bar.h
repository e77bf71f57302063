#pragma once

#include <QToolBar>
#include <functional>

#include "host/program/handout_command.h"

class QAction;

namespace tablaris {

class Varoctrl;

// The tool bar above the page, outside every control's face: "Ongedaan maken" and "Opnieuw"
// of the learner's steps on the shared model, each disabled when there is nothing to undo or
// redo and while the history is held, its tooltip naming the step; then "Uitwerking
// opslaan...", which writes the learner's worked solution so far as a handout.
class TrailToolBar : public QToolBar {
 public:
  // via: the control a step is undone through when the control that took it is gone; none
  // when the window has no control. writeHandout: what "Uitwerking opslaan..." writes with.
  TrailToolBar(QWidget& window, std::function<Varoctrl*()> via, HandoutWriter writeHandout);
  ~TrailToolBar() override;

  QAction& UndoAction() { return *undo_; }
  QAction& RedoAction() { return *redo_; }
  QAction& HandoutAction() { return *handout_; }

 private:
  QAction* AddAction(const char* name, const char* text);
  void Update();

  std::function<Varoctrl*()> via_;
  HandoutWriter writeHandout_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* handout_ = nullptr;
  int listener_ = 0;
};

}  // namespace tablaris
