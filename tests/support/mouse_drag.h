#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace tablaris {

// One mouse event at a point of the screen, sent to the widget as the pointer over it would.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint global, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(widget.mapFromGlobal(global)), QPointF(global), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Real mouse events on a widget that moves under the pointer: press at a pixel of the widget,
// the pointer moved by steps, release.
inline void DragWidget(QWidget& widget, QPoint pressAt, QPoint by,
                       Qt::MouseButton button = Qt::LeftButton) {
  constexpr int kSteps = 4;
  const QPoint start = widget.mapToGlobal(pressAt);
  SendMouse(widget, QEvent::MouseButtonPress, start, button, button);
  QPoint global = start;
  for (int step = 1; step <= kSteps; ++step) {
    global = start + by * step / kSteps;
    SendMouse(widget, QEvent::MouseMove, global, Qt::NoButton, button);
  }
  SendMouse(widget, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
}

}  // namespace tablaris
