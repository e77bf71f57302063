/*
 * Gives the window undo, redo and handout actions that work on the shared history. A click asks
 * via_ for a control and hands it to the matching command, while the history calls back into
 * Update, which sets the enabled state and tooltips again. The bar keeps no copy of the history's
 * state, so what it shows is read afresh at each Update.
 */
#include "host/program/trail_tool_bar.h"

#include <QAction>
#include <string>

#include "control/undo_commands.h"
#include "control/varoctrl.h"
#include "engine/history/history.h"
#include "view/key_translation.h"

namespace tablaris {
namespace {

constexpr char kUndoText[] = "Ongedaan maken";
constexpr char kRedoText[] = "Opnieuw";
constexpr char kHandoutText[] = "Uitwerking opslaan...";

// "Ongedaan maken: Kolom 1 vegen met rij 2"; the text alone when there is no step.
QString ToolTip(const char* text, const Step* step) {
  std::string tip = text;
  if (step) tip += ": " + step->description;
  return QString::fromStdString(tip);
}

}  // namespace

// via is called at each click and its answer is not kept, so the control may change between
// clicks; a null answer makes the click do nothing.
TrailToolBar::TrailToolBar(QWidget& window, std::function<Varoctrl*()> via,
                           HandoutWriter writeHandout)
    : QToolBar(&window), via_(std::move(via)), writeHandout_(std::move(writeHandout)) {
  setObjectName("trailToolBar");
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  undo_ = AddAction("actOngedaanMaken", kUndoText);
  undo_->setShortcuts(UndoKeys());
  redo_ = AddAction("actOpnieuw", kRedoText);
  redo_->setShortcuts(RedoKeys());
  handout_ = AddAction("actUitwerkingOpslaan", kHandoutText);
  connect(undo_, &QAction::triggered, this, [this] {
    if (Varoctrl* control = via_()) UndoStep(*control);
  });
  connect(redo_, &QAction::triggered, this, [this] {
    if (Varoctrl* control = via_()) RedoStep(*control);
  });
  connect(handout_, &QAction::triggered, this, [this] {
    if (Varoctrl* control = via_()) SaveTrailAsHandout(*control, writeHandout_);
  });
  // The callback holds this, so the destructor has to withdraw it by the number kept in listener_.
  // Update is also called directly, to give the actions their first state and tooltips; it uses
  // all three, so they must exist by now.
  listener_ = SharedHistory().Listen([this] { Update(); });
  Update();
}

TrailToolBar::~TrailToolBar() {
  SharedHistory().StopListening(listener_);
}

// The learner reaches the buttons by the mouse and the keys; the focus stays in the control.
QAction* TrailToolBar::AddAction(const char* name, const char* text) {
  QAction* action = addAction(QString::fromUtf8(text));
  action->setObjectName(name);
  if (QWidget* button = widgetForAction(action)) button->setFocusPolicy(Qt::NoFocus);
  return action;
}

void TrailToolBar::Update() {
  const History& history = SharedHistory();
  undo_->setEnabled(history.CanUndo());
  redo_->setEnabled(history.CanRedo());
  // Depends on the hold alone: a handout can be saved even when there is no step to undo.
  handout_->setEnabled(!history.Held());
  // back() may not be called on an empty list, so an empty one gives a null step and the tooltip
  // is the bare text.
  undo_->setToolTip(
      ToolTip(kUndoText, history.Done().empty() ? nullptr : &history.Done().back().step));
  redo_->setToolTip(
      ToolTip(kRedoText, history.Undone().empty() ? nullptr : &history.Undone().back().step));
}

}  // namespace tablaris
