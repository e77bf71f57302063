#include "dialogs/count_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "dialogs/reversed_spin.h"

namespace tablaris {

namespace {

// The mark's distance from the box's edge, inside its border, in pixels.
constexpr int kMarkInset = 2;

// A dotted rectangle over the box, drawn above its text; clicks go through to the box.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget& box) : QWidget(&box) {
    setObjectName("focusMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(kMarkInset, kMarkInset, -kMarkInset - 1, -kMarkInset - 1));
  }
};

}  // namespace

CountKeys::CountKeys(QWidget& box, ReversedSpin& spin)
    : QObject(&box), spin_(spin), mark_(new FocusMark(box)) {
  mark_->setGeometry(box.rect());
  box.installEventFilter(this);
}

bool CountKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      mark_->show();
      break;
    case QEvent::FocusOut:
      mark_->hide();
      break;
    case QEvent::Resize:
      mark_->setGeometry(static_cast<QWidget*>(watched)->rect());
      break;
    case QEvent::KeyPress: {
      // The spin's top end is its highest count, and its upper arrow steps towards it.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & ~Qt::KeypadModifier) break;
      if (key->key() == Qt::Key_Up) {
        spin_.triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
      }
      if (key->key() == Qt::Key_Down) {
        spin_.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tablaris
