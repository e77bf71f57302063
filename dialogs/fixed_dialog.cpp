/*
 * Keeps the keyboard focus of a modal window in an unseen text box and turns Enter and Escape into
 * button clicks. Showing or activating the window puts the focus in txtFocus_, and the event
 * filter sends it back there from watched widgets, unless KeepsFocus lets a count box hold it.
 * Keys the focused widget leaves alone arrive in keyPressEvent, which picks a button. Subclasses
 * add their buttons first and their counts after, since the tab order is built from what exists at
 * that moment.
 */
#include "dialogs/fixed_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "dialogs/dialog_controls.h"
#include "face/window_texts.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// txtFocus: a tiny box in the top left corner that draws nothing, caret included.
constexpr int kFocusBoxLeft = 0;
constexpr int kFocusBoxTop = 0;
constexpr int kFocusBoxWidth = 45;
constexpr int kFocusBoxHeight = 45;

class UnseenBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace

// CustomizeWindowHint drops the default title bar hints, so the window asks for just those listed
// here.
FixedDialog::FixedDialog(QWidget* owner, const char* name, const char* caption,
                         int clientWidthTwips, int clientHeightTwips)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(name);
  setWindowTitle(QString::fromUtf8(caption));
  setModal(true);
  setFont(FaceFont());
  setFixedSize(TwipsSize(clientWidthTwips, clientHeightTwips));

  txtFocus_ = new UnseenBox(this);
  txtFocus_->setObjectName("txtFocus");
  txtFocus_->setFrame(false);
  txtFocus_->setGeometry(TwipsRect(kFocusBoxLeft, kFocusBoxTop, kFocusBoxWidth, kFocusBoxHeight));
  connect(txtFocus_, &QLineEdit::textChanged, txtFocus_, [this] {
    // clear() emits textChanged again; the test for empty text ends that second round.
    if (!txtFocus_->text().isEmpty()) txtFocus_->clear();
  });
}

QPushButton* FixedDialog::AddOkButton(int left, int top) {
  ok_ = AddButton("OKButton", window_texts::kOk, left, top);
  return ok_;
}

QPushButton* FixedDialog::AddCancelButton(int left, int top) {
  cancel_ = AddButton("CancelButton", window_texts::kAnnuleren, left, top);
  return cancel_;
}

QPushButton* FixedDialog::AddButton(const char* name, const char* caption, int left, int top) {
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and the one with the focus
  // would then become the default.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setGeometry(TwipsRect(left, top, kButtonWidth, kButtonHeight));
  return button;
}

void FixedDialog::PassFocusOn(QWidget& widget) {
  widget.installEventFilter(this);
}

void FixedDialog::AddCountKeys(QWidget& box, CountKeys::Press press) {
  countBoxes_.push_back(&box);
  box.setFocusPolicy(static_cast<Qt::FocusPolicy>(box.focusPolicy() | Qt::TabFocus));
  ApplyTabOrder();
  // Qt runs the filter installed last first, so the order here matters. On a click CountKeys shows
  // its mark, then this dialog moves the focus on and the resulting FocusOut hides the mark. The
  // other way round the mark would be shown last and stay.
  PassFocusOn(box);
  new CountKeys(box, std::move(press));
}

void FixedDialog::ApplyTabOrder() {
  std::vector<QWidget*> chain;
  for (const TabStop& stop : TabOrderOf(cancel_ != nullptr, static_cast<int>(countBoxes_.size()))) {
    switch (stop.kind) {
      case TabStopKind::kOk:
        chain.push_back(ok_);
        break;
      case TabStopKind::kAnnuleren:
        chain.push_back(cancel_);
        break;
      case TabStopKind::kCountBox:
        chain.push_back(countBoxes_[static_cast<std::size_t>(stop.count)]);
        break;
      case TabStopKind::kTxtFocus:
        chain.push_back(txtFocus_);
        break;
    }
  }
  // Drops a button that has not been added. The n widgets left take n - 1 pairs, and writing the
  // test as i + 1 < size() keeps an empty chain out of the loop.
  chain.erase(std::remove(chain.begin(), chain.end(), nullptr), chain.end());
  for (std::size_t i = 0; i + 1 < chain.size(); ++i)
    setTabOrder(chain[i], chain[i + 1]);
}

// The cast needs a focus event; eventFilter checks the type before it calls this.
bool FixedDialog::KeepsFocus(QObject* watched, QEvent* event) const {
  FocusWay way = FocusWay::kOther;
  switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
      way = FocusWay::kTab;
      break;
    case Qt::BacktabFocusReason:
      way = FocusWay::kBacktab;
      break;
    default:
      break;
  }
  const bool countBox =
      std::find(countBoxes_.begin(), countBoxes_.end(), watched) != countBoxes_.end();
  return tablaris::KeepsFocus(countBox, way);
}

void FixedDialog::FocusTxtFocus() {
  txtFocus_->setFocus(Qt::OtherFocusReason);
}

bool FixedDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FocusTxtFocus();
  return QDialog::event(event);
}

bool FixedDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched != txtFocus_ && !KeepsFocus(watched, event)) {
    FocusTxtFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  // A button nested inside another child widget does not count as focused.
  if (focused != nullptr && focused->parent() != this) focused = nullptr;
  QPushButton* pressed = nullptr;
  switch (PressOf(DialogKeyOf(*event), focused != nullptr, cancel_ != nullptr)) {
    case DialogPress::kNone:
      QDialog::keyPressEvent(event);
      return;
    case DialogPress::kFocusedButton:
      pressed = focused;
      break;
    case DialogPress::kOk:
      pressed = ok_;
      break;
    case DialogPress::kCancel:
      pressed = cancel_;
      break;
  }
  // Accepted even when the button is missing or disabled, so that QDialog does not act on the key
  // itself.
  event->accept();
  if (pressed != nullptr && pressed->isEnabled()) pressed->click();
}

void FixedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusTxtFocus();
}

}  // namespace tablaris
