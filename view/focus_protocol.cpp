/*
 * Carries Qt's focus, key and press events to rules_ and carries out what the rules ask for
 * through the FocusSurface methods. Events arrive by three ways: the application's focusChanged
 * signal, the event filter, and the FaceEvents calls of the boxes and header. PlaceOfWidget turns
 * a widget into a FocusPlace and WidgetOf turns it back, so the rules handle no widgets. Watch
 * must run before the grid or header is used, as both pointers are null until then.
 */
#include "view/focus_protocol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#include "view/cell_box.h"
#include "view/control_layout.h"
#include "view/focus_box.h"
#include "view/grid_picture.h"
#include "view/key_translation.h"
#include "view/tableau_grid.h"
#include "view/twips.h"

namespace tablaris {

// rules_ receives this object as its surface while the later members, the box pointers among them,
// are not yet initialised, so its constructor must not call back.
FocusProtocol::FocusProtocol(QWidget& control, EngineContext& context)
    : QObject(&control), control_(control), context_(context), rules_(context, *this) {
  CreateFocusBoxes();
  // Either widget may be null, as when the application loses the focus; Holds answers false for
  // it.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { rules_.FocusChanged(Holds(old), Holds(now)); });
}

void FocusProtocol::CreateFocusBoxes() {
  const auto make = [this](const NamedBox& design) {
    auto* box = new FocusBox(design.name, control_, *this);
    box->setGeometry(TwipsRect(design.box));
    return box;
  };
  txtFocus_ = make(kTxtFocus);
  // Click focus alone keeps txtFocus out of the Tab chain, whereas the two catchers must be
  // reachable by Tab.
  txtFocus_->setFocusPolicy(Qt::ClickFocus);
  txtShiftTab_ = make(kTxtShiftTab);
  txtTab_ = make(kTxtTab);
  for (FocusBox* catcher : {txtShiftTab_, txtTab_}) {
    catcher->setFocusPolicy(Qt::StrongFocus);
    // Drops whatever is typed into a catcher. clear() emits textChanged again, now with empty
    // text, and the test ends the recursion there.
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
  // The pointers are set first because the filter reads grid_ for its scroll bar test. The search
  // covers all depths but only widgets that exist now; one made later has no key preview.
  for (QWidget* child : control_.findChildren<QWidget*>()) {
    if (!child->isWindow()) child->installEventFilter(this);
  }
}

// ---- The boxes' reports ----

void FocusProtocol::CellGotFocus(CellBox& cell) {
  rules_.CellGotFocus(cell.Ref());
}

void FocusProtocol::CellLostFocus(CellBox& cell) {
  rules_.CellLostFocus(cell.Ref());
}

void FocusProtocol::CellMouseMove(CellBox& cell) {
  // Without a new tooltip the cell keeps the one it has.
  const auto tooltip = TooltipOnMouseMove(context_.tableau, cell.Ref(), cell.isReadOnly());
  if (tooltip) cell.setToolTip(QString::fromStdString(*tooltip));
}

void FocusProtocol::FocusBoxGotFocus(FocusBox& box) {
  rules_.FocusBoxGotFocus(PlaceOfWidget(&box).kind);
}

void FocusProtocol::HeaderClicked() {
  rules_.HeaderClicked();
}

bool FocusProtocol::IsScrollBar(const QObject* object) const {
  return object == &grid_->HScroll() || object == &grid_->VScroll();
}

// Returning true ends the event here; false or the base call lets it go on to the watched object.
bool FocusProtocol::eventFilter(QObject* watched, QEvent* event) {
  // The native window gets a press before the widget under the pointer does, so the rules hear of
  // it first; false then lets it travel on.
  if (watched == pressedWindow_) {
    if (event->type() == QEvent::MouseButtonPress) rules_.PressInWindow();
    return false;
  }
  switch (event->type()) {
    // Qt sends this before it tries shortcuts. Accepting it makes the key arrive as an ordinary
    // KeyPress; ignoring it and returning true keeps the box from claiming the key, so a shortcut
    // of the window can run. For kBox the box decides by itself.
    case QEvent::ShortcutOverride: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      switch (rules_.ShortcutOf(VirtualKey(key.key()), ShiftState(key), IsHistoryKey(key))) {
        case FocusRules::Shortcut::kControl:
          event->accept();
          return true;
        case FocusRules::Shortcut::kWindow:
          event->ignore();
          return true;
        case FocusRules::Shortcut::kBox:
          break;
      }
      break;
    }
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      return rules_.KeyPressed(VirtualKey(key.key()), ShiftState(key), KeyAscii(key));
    }
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case every second fast
    // click on a scroll bar would pass the rules by.
    case QEvent::MouseButtonDblClick:
      if (IsScrollBar(watched)) return rules_.ScrollBarPressed();
      break;
    case QEvent::FocusIn:
      if (IsScrollBar(watched)) rules_.ScrollBarGotFocus();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// ---- The focus in the rules' terms ----

bool FocusProtocol::Holds(const QWidget* widget) const {
  // isAncestorOf is false for the widget itself, hence the separate comparison, and false across
  // windows, so a pop-up menu counts as outside.
  return widget && (widget == &control_ || control_.isAncestorOf(widget));
}

FocusPlace FocusProtocol::PlaceOfWidget(QWidget* widget) const {
  // Cells are tested before Holds, so that a cell of another control gives kCellElsewhere and not
  // kOutside. A null widget fails the cast and ends as kOutside.
  if (auto* cell = qobject_cast<CellBox*>(widget)) {
    if (!Holds(cell)) return PlaceOf(FocusKind::kCellElsewhere);
    return PlaceOf(cell->Ref());
  }
  if (!Holds(widget)) return PlaceOf(FocusKind::kOutside);
  if (widget == txtFocus_) return PlaceOf(FocusKind::kTxtFocus);
  if (widget == txtTab_) return PlaceOf(FocusKind::kTxtTab);
  if (widget == txtShiftTab_) return PlaceOf(FocusKind::kTxtShiftTab);
  FocusPlace place = PlaceOf(IsScrollBar(widget) ? FocusKind::kScrollBar : FocusKind::kBox);
  place.name = widget->objectName().toStdString();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i] == widget) place.box = static_cast<int>(i);
  }
  // A widget met for the first time takes the next number: with two known boxes it becomes 2.
  // Entries are never removed, so numbers given out earlier keep their meaning.
  if (place.box < 0) {
    place.box = static_cast<int>(boxes_.size());
    boxes_.emplace_back(widget);
  }
  return place;
}

QWidget* FocusProtocol::WidgetOf(const FocusPlace& place) const {
  switch (place.kind) {
    case FocusKind::kCell:
      return &grid_->Cell(place.cell);
    case FocusKind::kTxtFocus:
      return txtFocus_;
    case FocusKind::kTxtTab:
      return txtTab_;
    case FocusKind::kTxtShiftTab:
      return txtShiftTab_;
    case FocusKind::kScrollBar:
    case FocusKind::kBox:
      // The QPointer is null once its widget is destroyed, so an old place then leads to no
      // widget, and MoveFocus does nothing.
      return place.box >= 0 && place.box < static_cast<int>(boxes_.size())
                 ? boxes_[static_cast<std::size_t>(place.box)].data()
                 : nullptr;
    case FocusKind::kOutside:
    case FocusKind::kCellElsewhere:
      break;
  }
  return nullptr;
}

// ---- FocusSurface ----

FocusPlace FocusProtocol::FocusNow() const {
  return PlaceOfWidget(QApplication::focusWidget());
}

FocusPlace FocusProtocol::FocusToComeBack() const {
  QWidget* focus = QApplication::focusWidget();
  // Just after a pop-up menu the window may not have its activation back yet; the focus it
  // will get back is its own focus widget.
  if (focus == nullptr) focus = control_.window()->focusWidget();
  return PlaceOfWidget(focus);
}

void FocusProtocol::MoveFocus(const FocusPlace& place) {
  QWidget* widget = WidgetOf(place);
  if (!widget) return;
  // Both reasons pass IsFocusMove, so a focus box reached this way still reports its focus to the
  // rules.
  const bool catcher = widget == txtTab_ || widget == txtShiftTab_;
  widget->setFocus(catcher ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

std::string FocusProtocol::CellText(CellRef cell) const {
  return grid_->Cell(cell).text().toStdString();
}

void FocusProtocol::ShowCellText(CellRef cell, const std::string& text) {
  grid_->Cell(cell).setText(QString::fromStdString(text));
}

void FocusProtocol::SelectCellText(CellRef cell) {
  grid_->Cell(cell).selectAll();
}

void FocusProtocol::ClearTxtFocus() {
  txtFocus_->clear();
}

void FocusProtocol::Beep() {
  QApplication::beep();
}

void FocusProtocol::SetHeaderActive(Bool16 blnActief) {
  header_->SetHeaderActive(blnActief);
}

void FocusProtocol::PopUpMenu(MenuButton button) {
  // popUpMenu must be set by now, since calling an empty std::function throws.
  popUpMenu(button, PopUpOnAltKey(button));
}

bool FocusProtocol::Enabled() const {
  // This is also false while a parent is disabled, whereas SetEnabled changes the control's own
  // setting.
  return control_.isEnabled();
}

void FocusProtocol::SetEnabled(bool enabled) {
  control_.setEnabled(enabled);
}

bool FocusProtocol::WindowActive() const {
  return control_.window()->isActiveWindow();
}

void FocusProtocol::ActivateWindow() {
  QApplication::setActiveWindow(control_.window());
}

void FocusProtocol::WatchWindowPresses() {
  // The handle is null until the native window exists, so a call before that has no effect and a
  // later one is needed. A repeated call for the same window changes nothing.
  QWindow* window = control_.window()->windowHandle();
  if (!window || window == pressedWindow_) return;
  window->installEventFilter(this);
  pressedWindow_ = window;
}

// Out of line, so that the rules stay inside the control's library.
const std::string& FocusProtocol::VerlatenCel() const {
  return rules_.VerlatenCel();
}

int FocusProtocol::VerlatenIndex() const {
  return rules_.VerlatenIndex();
}

int FocusProtocol::LaatsteToets() const {
  return rules_.LaatsteToets();
}

int FocusProtocol::InvoerFout() {
  return FocusRules::InvoerFout();
}

void FocusProtocol::FocusTxtFocus() {
  rules_.FocusTxtFocus();
}

bool FocusProtocol::LeaveCell() {
  return rules_.LeaveCell();
}

void FocusProtocol::ActivateOnFirstShow() {
  rules_.ActivateOnFirstShow();
}

void FocusProtocol::UserControl_Click() {
  rules_.Click();
}

FocusPlace FocusProtocol::LeaveForModal() {
  return rules_.LeaveForModal();
}

// Takes the place that LeaveForModal returned, so the two calls form a pair around the modal
// window.
void FocusProtocol::BackFromModal(const FocusPlace& focus) {
  rules_.BackFromModal(focus);
}

}  // namespace tablaris
