/*
 * Turns key events of a value box into count presses and draws the box's focus mark. CountKeys
 * filters the box's events: focus shows or hides the mark, a resize refits it, and a key that
 * CountPressOf recognises goes to the callback instead of the box. DialogKeyOf is the translation
 * FixedDialog uses too, so both read a key alike.
 */
#include "dialogs/count_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

#include "view/key_translation.h"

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
    // drawRect with a one-pixel pen covers one pixel more than the width it is given, hence the
    // extra 1: a box 33 wide gives x = 2 and width 28, pixels 2 to 30, which leaves 2 free on
    // either side.
    painter.drawRect(rect().adjusted(kMarkInset, kMarkInset, -kMarkInset - 1, -kMarkInset - 1));
  }
};

}  // namespace

DialogKey DialogKeyOf(const QKeyEvent& event) {
  switch (VirtualKey(event.key())) {
    case kKeyEnter:
      return DialogKey::kEnter;
    case kEscapeKey:
      return DialogKey::kEscape;
    case kKeyUp:
      return DialogKey::kUp;
    case kKeyDown:
      return DialogKey::kDown;
    default:
      return DialogKey::kOther;
  }
}

// Filter and mark are both children of the box, so they are deleted with it.
CountKeys::CountKeys(QWidget& box, Press press)
    : QObject(&box), press_(std::move(press)), mark_(new FocusMark(box)) {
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
      const auto* key = static_cast<QKeyEvent*>(event);
      // Arrows on the numeric pad carry KeypadModifier, which must not count as a modifier held
      // down.
      const bool withModifier = (key->modifiers() & ~Qt::KeypadModifier) != 0;
      const CountPress press = CountPressOf(DialogKeyOf(*key), withModifier);
      if (press == CountPress::kNone) break;
      press_(press);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tablaris
