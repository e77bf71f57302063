#pragma once

#include <QMouseEvent>
#include <QPointF>
#include <functional>

namespace tablaris {

// What the graph does with the pointer over one of its draggable parts; positions are in
// pixels of the part, from its top left corner.
struct PointerHandlers {
  std::function<void(Qt::MouseButton button, QPointF at)> down;
  std::function<void(Qt::MouseButtons held, QPointF at)> move;
  std::function<void()> up;
};

// A widget that passes its mouse events to the graph's handlers. The part keeps them: nothing
// reaches the widgets under it.
template <typename Base>
class PointerRelay : public Base {
 public:
  using Base::Base;
  PointerHandlers handlers;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    Base::mousePressEvent(event);
    event->accept();
    if (handlers.down) handlers.down(event->button(), event->position());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    Base::mouseMoveEvent(event);
    event->accept();
    if (handlers.move) handlers.move(event->buttons(), event->position());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    Base::mouseReleaseEvent(event);
    event->accept();
    if (handlers.up) handlers.up();
  }
};

}  // namespace tablaris
