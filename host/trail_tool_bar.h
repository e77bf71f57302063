#pragma once

#include <QToolBar>
#include <functional>

class QAction;

namespace tablaris {

class Varoctrl;

// The tool bar above the page, outside every control's face: "Ongedaan maken" and "Opnieuw"
// of the learner's steps on the shared model, each disabled when there is nothing to undo or
// redo and while the history is held, its tooltip naming the step. More actions may follow
// these.
class TrailToolBar : public QToolBar {
 public:
  // via: the control a step is undone through when the control that took it is gone; none
  // when the window has no control.
  TrailToolBar(QWidget& window, std::function<Varoctrl*()> via);
  ~TrailToolBar() override;

  QAction& UndoAction() { return *undo_; }
  QAction& RedoAction() { return *redo_; }

 private:
  QAction* AddAction(const char* name, const char* text);
  void Update();

  std::function<Varoctrl*()> via_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  int listener_ = 0;
};

}  // namespace tablaris
