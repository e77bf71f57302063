/*
 * Empties the event queue while a filter on the whole application swallows the input in it; other
 * events, such as paints and timers, still reach their receivers. The filter lives on the stack
 * and is installed for a single processEvents call, so it has to be removed before the function
 * returns.
 */
#include "control/dropped_input.h"

#include <QCoreApplication>
#include <QEvent>

namespace tablaris {

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

class InputFilter : public QObject {
 protected:
  // True stops the event here, before its receiver sees it.
  bool eventFilter(QObject*, QEvent* event) override { return IsInput(event->type()); }
};

}  // namespace

void DropPendingInput() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  InputFilter filter;
  app->installEventFilter(&filter);
  QCoreApplication::processEvents();
  app->removeEventFilter(&filter);
}

}  // namespace tablaris
