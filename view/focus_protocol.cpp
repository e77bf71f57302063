#include "view/focus_protocol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#include "engine/cell_entry.h"
#include "engine/common_steps.h"
#include "engine/tableau.h"
#include "numbers/general_number_text.h"
#include "view/cell_box.h"
#include "view/focus_box.h"
#include "view/key_translation.h"
#include "view/tableau_grid.h"
#include "view/twips.h"

namespace tablaris {

namespace {

// The buttons that keep the focus when the control is entered or clicked (the graph brings
// the last three).
const char* const kFocusKeepingButtons[] = {"cmd_Bestand", "cmd_Bewerken", "cmd_Opties", "cmd_Help",
                                            "cmdSluiten",  "cmdReset",     "cmdKopieren"};

// By its Alt key a menu pops up a little right of its button's left edge.
constexpr int kPopUpRightOfButton = 60;

// intInvoerFout: one for the thread, as the model is.
int& InvoerFoutFlag() {
  thread_local int flag = 0;
  return flag;
}

}  // namespace

FocusProtocol::FocusProtocol(QWidget& control, EngineContext& context)
    : QObject(&control), control_(control), context_(context) {
  CreateFocusBoxes();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
}

int FocusProtocol::InvoerFout() {
  return InvoerFoutFlag();
}

void FocusProtocol::CreateFocusBoxes() {
  txtFocus_ = new FocusBox("txtFocus", control_, *this);
  txtFocus_->setGeometry(TwipsRect(2550, 60, 375, 225));
  txtFocus_->setFocusPolicy(Qt::ClickFocus);
  txtShiftTab_ = new FocusBox("txtShiftTab", control_, *this);
  txtShiftTab_->setGeometry(TwipsRect(5670, 30, 285, 285));
  txtTab_ = new FocusBox("txtTab", control_, *this);
  txtTab_->setGeometry(TwipsRect(6090, 30, 300, 285));
  for (FocusBox* catcher : {txtShiftTab_, txtTab_}) {
    catcher->setFocusPolicy(Qt::StrongFocus);
    connect(catcher, &QLineEdit::textChanged, catcher, [catcher] {
      if (!catcher->text().isEmpty()) catcher->clear();
    });
  }
  QWidget::setTabOrder(txtShiftTab_, txtTab_);
}

// Key preview: every box of the control passes its keys and focus through here first. The
// pop-up menus are windows of their own and keep their keys.
void FocusProtocol::Watch(TableauGrid& grid, HeaderStrip& header) {
  grid_ = &grid;
  header_ = &header;
  for (QWidget* child : control_.findChildren<QWidget*>()) {
    if (!child->isWindow()) child->installEventFilter(this);
  }
}

// ---- Cells ----

CellBox* FocusProtocol::FocusedCell() const {
  auto* cell = qobject_cast<CellBox*>(QApplication::focusWidget());
  return cell && Holds(cell) ? cell : nullptr;
}

bool FocusProtocol::EditOpen() const {
  const CellBox* cell = FocusedCell();
  return cell && cell->text().toStdString() != StoredText(context_.tableau, cell->Ref());
}

void FocusProtocol::CellGotFocus(CellBox& cell) {
  if (quiet_) return;
  InvoerFoutFlag() = 0;
  cell.selectAll();
}

void FocusProtocol::CellLostFocus(CellBox& cell) {
  if (quiet_) return;
  Validate(cell);
  QWidget* now = QApplication::focusWidget();
  if (now == txtTab_ || now == txtShiftTab_) {
    strVerlatenCel_ = CellArrayName(cell.Ref().array);
    intVerlatenIndex_ = cell.Ref().index;
  } else {
    ForgetLeftCell();
  }
}

void FocusProtocol::CellMouseMove(CellBox& cell) {
  if (cell.Ref().array != CellArray::kRL) return;
  const ModelCell element = ModelCellOf(context_.tableau, cell.Ref());
  if (!cell.isReadOnly() || !element.inside) {
    cell.setToolTip(QString());
    return;
  }
  cell.setToolTip(QString::fromStdString(GeneralNumberText(context_.tableau.dblRL[element.row])));
}

bool FocusProtocol::Validate(CellBox& cell) {
  const std::string typed = cell.text().toStdString();
  switch (ValidateCellEntry(context_, cell.Ref(), typed, intLaatsteToets_)) {
    case EntryOutcome::kUnchanged:
      return true;
    case EntryOutcome::kRestored:
      cell.setText(QString::fromStdString(StoredText(context_.tableau, cell.Ref())));
      RefreshGraph(context_);
      return true;
    case EntryOutcome::kStored:
      RefreshGraph(context_);
      return true;
    case EntryOutcome::kRefused:
      Refuse(cell);
      return false;
  }
  return true;
}

void FocusProtocol::Refuse(CellBox& cell) {
  context_.tableau.intMeldingNr = kMeldingInvoerfout;
  context_.face.ShowfrmMelding();
  InvoerFoutFlag() = 1;
  QApplication::beep();
  FocusQuietly(cell);
  cell.selectAll();
}

// ---- Navigation ----

bool FocusProtocol::ValidateLeaving(CellRef ref) {
  // Only a refusal of this validation stops the move: the mark of an earlier one, whose focus
  // came back to the cell by the control's own doing, is no longer current.
  InvoerFoutFlag() = 0;
  CellLostFocus(grid_->Cell(ref));
  if (InvoerFoutFlag() > 0) {
    InvoerFoutFlag() = 0;
    return false;
  }
  return true;
}

void FocusProtocol::GoTo(CellRef ref) {
  txtFocus_->setFocus(Qt::OtherFocusReason);
  FocusCell(ref);
}

void FocusProtocol::FocusCell(CellRef ref) {
  grid_->Cell(ref).setFocus(Qt::OtherFocusReason);
}

// ---- Keys ----

bool FocusProtocol::IsScrollBar(const QObject* object) const {
  return object == &grid_->HScroll() || object == &grid_->VScroll();
}

bool FocusProtocol::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pressedWindow_) {
    if (event->type() == QEvent::MouseButtonPress) ActivateBeforePress();
    return false;
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Alt+B, Alt+W, Alt+O and Alt+H are the control's keys, not the buttons' mnemonics.
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (AltMenuKey(VirtualKey(key.key()), ShiftState(key))) {
        event->accept();
        return true;
      }
      // The boxes claim the history's keys for their own text undo; outside an open edit they
      // go on to the window's undo and redo.
      if (IsHistoryKey(key) && !EditOpen()) {
        event->ignore();
        return true;
      }
      break;
    }
    case QEvent::KeyPress:
      return KeyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A refused entry keeps the bar still, so that it does not repeat for a release that
      // the message window took.
      if (IsScrollBar(watched)) return ScrollBarPressed();
      break;
    case QEvent::FocusIn:
      // A scroll bar never keeps the focus.
      if (!quiet_ && IsScrollBar(watched)) FocusTxtFocus();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// True when the press must not reach the bar. The click has already tried to give the bar
// the focus; a cell that still has it refused to be left.
bool FocusProtocol::ScrollBarPressed() const {
  return FocusedCell() != nullptr;
}

// True when the key is used up and must not reach the box.
bool FocusProtocol::KeyPressed(const QKeyEvent& event) {
  if (!control_.isEnabled()) return false;
  const int shift = ShiftState(event);
  // Tab in a cell goes to a catcher, which moves on once the cell has been left.
  if (FocusedCell() && VirtualKey(event.key()) == kKeyTab && (shift & ~kShiftBit) == 0) {
    (shift == kShiftBit ? txtShiftTab_ : txtTab_)->setFocus(Qt::TabFocusReason);
    return true;
  }
  int keyCode = VirtualKey(event.key());
  UserControl_KeyDown(keyCode, shift);
  const int typed = KeyAscii(event);
  int keyAscii = typed;
  if (keyAscii != 0) UserControl_KeyPress(keyAscii);
  return keyCode == 0 || (typed != 0 && keyAscii == 0);
}

void FocusProtocol::UserControl_KeyDown(int& keyCode, int shift) {
  txtFocus_->clear();
  if (const auto menu = AltMenuKey(keyCode, shift)) {
    keyCode = 0;
    FocusTxtFocus();
    // The focus stays in a cell whose entry was refused; the menu then stays closed.
    if (QApplication::focusWidget() != txtFocus_) return;
    popUpMenu(*menu, HeaderStrip::ButtonLeftTwips(*menu) + kPopUpRightOfButton);
    return;
  }
  CellBox* cell = FocusedCell();
  if (!cell) return;
  if (shift == kCtrlBit && keyCode == kKeyEnter) {
    keyCode = 0;
    FocusTxtFocus();
    FocusCell(cell->Ref());
    return;
  }
  NavigateCells(context_, *this, CellArrayName(cell->Ref().array), cell->Ref().index, keyCode,
                shift);
}

void FocusProtocol::UserControl_KeyPress(int& keyAscii) {
  if (keyAscii == kKeyEnter) {
    keyAscii = 0;
  } else if (keyAscii == kKeyEscape) {
    keyAscii = 0;
    // Esc marks only an edit that is being left, so it can never undo a later one.
    if (EditOpen()) intLaatsteToets_ = kEscapeKey;
    FocusTxtFocus();
  }
}

// ---- Focus of the control as a whole ----

bool FocusProtocol::Holds(const QWidget* widget) const {
  return widget && (widget == &control_ || control_.isAncestorOf(widget));
}

bool FocusProtocol::HoldsFocusTarget(ScrollBars bars) const {
  QWidget* focus = QApplication::focusWidget();
  if (!Holds(focus)) return false;
  if (FocusedCell()) return true;
  for (const char* name : kFocusKeepingButtons) {
    if (focus->objectName() == QLatin1String(name)) return true;
  }
  return bars == ScrollBars::kKeepTheFocus && IsScrollBar(focus);
}

void FocusProtocol::OnFocusChanged(QWidget* old, QWidget* now) {
  if (quiet_) return;
  if (Holds(now) && !Holds(old)) UserControl_EnterFocus();
  if (Holds(old) && !Holds(now)) SetHeaderActive(kFalse);
}

void FocusProtocol::UserControl_EnterFocus() {
  if (!HoldsFocusTarget(ScrollBars::kKeepTheFocus)) FocusTxtFocus();
  SetHeaderActive(kTrue);
  UserControl_Click();
}

void FocusProtocol::UserControl_Click() {
  if (HoldsFocusTarget(ScrollBars::kGiveItUp)) return;
  FocusTxtFocus();
  SetHeaderActive(kTrue);
}

void FocusProtocol::HeaderClicked() {
  SetHeaderActive(kTrue);
  if (!Holds(QApplication::focusWidget())) FocusTxtFocus();
}

void FocusProtocol::FocusBoxGotFocus(FocusBox& box) {
  if (quiet_) return;
  if (&box == txtFocus_) {
    txtFocus_->clear();
    SetHeaderActive(kTrue);
    ForgetLeftCell();
    return;
  }
  CatcherGotFocus(&box == txtShiftTab_ ? kShiftBit : 0);
}

void FocusProtocol::CatcherGotFocus(int shift) {
  const std::string name = strVerlatenCel_;
  const int index = intVerlatenIndex_;
  int keyCode = kKeyTab;
  NavigateCells(context_, *this, name, index, keyCode, shift);
  ForgetLeftCell();
}

void FocusProtocol::ForgetLeftCell() {
  strVerlatenCel_.clear();
  intVerlatenIndex_ = -1;
}

void FocusProtocol::SetHeaderActive(Bool16 blnActief) {
  header_->SetHeaderActive(blnActief);
}

void FocusProtocol::FocusTxtFocus() {
  txtFocus_->setFocus(Qt::OtherFocusReason);
}

bool FocusProtocol::LeaveCell() {
  FocusTxtFocus();
  return qobject_cast<CellBox*>(QApplication::focusWidget()) == nullptr;
}

void FocusProtocol::ActivateOnFirstShow() {
  WatchWindowPresses();
  txtFocus_->setFocus(Qt::OtherFocusReason);
  SetHeaderActive(kTrue);
}

void FocusProtocol::FocusQuietly(QWidget& widget) {
  ++quiet_;
  widget.setFocus(Qt::OtherFocusReason);
  // After a modal window the window manager gives the control's window its activation back a
  // moment later; the handlers that run on next (a refusal taking the focus back, a move to
  // the next cell) need the focus now.
  if (!control_.window()->isActiveWindow()) QApplication::setActiveWindow(control_.window());
  --quiet_;
  // No handler ran for the focus entering the control.
  SetHeaderActive(kTrue);
}

// ---- Modal windows ----

QPointer<QWidget> FocusProtocol::LeaveForModal() {
  QWidget* focus = QApplication::focusWidget();
  // Just after a pop-up menu the window may not have its activation back yet; the focus it
  // will get back is its own focus widget.
  if (focus == nullptr) focus = control_.window()->focusWidget();
  ++quiet_;
  control_.setEnabled(false);
  --quiet_;
  // The focus is in the modal window now.
  SetHeaderActive(kFalse);
  return Holds(focus) ? focus : nullptr;
}

void FocusProtocol::BackFromModal(QWidget* focus) {
  control_.setEnabled(true);
  WatchWindowPresses();
  if (focus) FocusQuietly(*focus);
}

void FocusProtocol::WatchWindowPresses() {
  QWindow* window = control_.window()->windowHandle();
  if (!window || window == pressedWindow_) return;
  window->installEventFilter(this);
  pressedWindow_ = window;
}

// After a modal window Qt takes the activation from the control's window until the window
// manager gives it back, which on a busy desktop comes after the learner's next click. A press
// meanwhile would only note its widget as the window's focus widget: no cell would be left
// and a menu button would find itself without the focus. The window takes its activation
// first, as the window manager is about to give it, so the press moves the focus as always.
void FocusProtocol::ActivateBeforePress() {
  QWidget* window = control_.window();
  if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
}

}  // namespace tablaris
