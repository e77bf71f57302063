#include "face/focus_rules.h"

#include "engine/commands/common_steps.h"
#include "engine/model/tableau.h"

namespace tablaris {

namespace {

// The buttons that keep the focus when the control is entered or clicked (the graph brings
// the last three).
const char* const kFocusKeepingButtons[] = {"cmd_Bestand", "cmd_Bewerken", "cmd_Opties", "cmd_Help",
                                            "cmdSluiten",  "cmdReset",     "cmdKopieren"};

// intInvoerFout: one for the thread, as the model is.
int& InvoerFoutFlag() {
  thread_local int flag = 0;
  return flag;
}

bool KeepsFocus(const FocusPlace& place) {
  for (const char* name : kFocusKeepingButtons) {
    if (place.name == name) return true;
  }
  return false;
}

bool InControl(const FocusPlace& place) {
  return place.kind != FocusKind::kOutside && place.kind != FocusKind::kCellElsewhere;
}

}  // namespace

FocusPlace PlaceOf(FocusKind kind) {
  FocusPlace place;
  place.kind = kind;
  return place;
}

FocusPlace PlaceOf(CellRef cell) {
  FocusPlace place = PlaceOf(FocusKind::kCell);
  place.cell = cell;
  return place;
}

int FocusRules::InvoerFout() {
  return InvoerFoutFlag();
}

// ---- Cells ----

bool FocusRules::CellFocused() const {
  return surface_.FocusNow().kind == FocusKind::kCell;
}

bool FocusRules::EditOpen() const {
  const FocusPlace focus = surface_.FocusNow();
  return focus.kind == FocusKind::kCell &&
         surface_.CellText(focus.cell) != StoredText(context_.tableau, focus.cell);
}

void FocusRules::CellGotFocus(CellRef cell) {
  if (quiet_) return;
  InvoerFoutFlag() = 0;
  surface_.SelectCellText(cell);
}

void FocusRules::CellLostFocus(CellRef cell) {
  if (quiet_) return;
  Validate(cell);
  const FocusKind now = surface_.FocusNow().kind;
  if (now == FocusKind::kTxtTab || now == FocusKind::kTxtShiftTab) {
    strVerlatenCel_ = CellArrayName(cell.array);
    intVerlatenIndex_ = cell.index;
  } else {
    ForgetLeftCell();
  }
}

bool FocusRules::Validate(CellRef cell) {
  switch (ValidateCellEntry(context_, cell, surface_.CellText(cell), intLaatsteToets_)) {
    case EntryOutcome::kUnchanged:
      return true;
    case EntryOutcome::kRestored:
      surface_.ShowCellText(cell, StoredText(context_.tableau, cell));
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

void FocusRules::Refuse(CellRef cell) {
  context_.tableau.intMeldingNr = kMeldingInvoerfout;
  context_.face.ShowfrmMelding();
  InvoerFoutFlag() = 1;
  surface_.Beep();
  FocusQuietly(PlaceOf(cell));
  surface_.SelectCellText(cell);
}

// ---- Navigation ----

bool FocusRules::ValidateLeaving(CellRef cell) {
  // Only a refusal of this validation stops the move: the mark of an earlier one, whose focus
  // came back to the cell by the control's own doing, is no longer current.
  InvoerFoutFlag() = 0;
  CellLostFocus(cell);
  if (InvoerFoutFlag() > 0) {
    InvoerFoutFlag() = 0;
    return false;
  }
  return true;
}

void FocusRules::GoTo(CellRef cell) {
  surface_.MoveFocus(PlaceOf(FocusKind::kTxtFocus));
  FocusCell(cell);
}

void FocusRules::FocusCell(CellRef cell) {
  surface_.MoveFocus(PlaceOf(cell));
}

// ---- Keys ----

FocusRules::Shortcut FocusRules::ShortcutOf(int keyCode, int shift, bool historyKey) const {
  if (AltMenuKey(keyCode, shift)) return Shortcut::kControl;
  // The boxes claim the history's keys for their own text undo; outside an open edit they go
  // on to the window's undo and redo.
  if (historyKey && !EditOpen()) return Shortcut::kWindow;
  return Shortcut::kBox;
}

bool FocusRules::KeyPressed(int keyCode, int shift, int keyAscii) {
  if (!surface_.Enabled()) return false;
  // Tab in a cell goes to a catcher, which moves on once the cell has been left.
  if (CellFocused() && keyCode == kKeyTab && (shift & ~kShiftBit) == 0) {
    surface_.MoveFocus(PlaceOf(shift == kShiftBit ? FocusKind::kTxtShiftTab : FocusKind::kTxtTab));
    return true;
  }
  KeyDown(keyCode, shift);
  const int typed = keyAscii;
  if (keyAscii != 0) KeyPress(keyAscii);
  return keyCode == 0 || (typed != 0 && keyAscii == 0);
}

void FocusRules::KeyDown(int& keyCode, int shift) {
  surface_.ClearTxtFocus();
  if (const auto menu = AltMenuKey(keyCode, shift)) {
    keyCode = 0;
    FocusTxtFocus();
    // The focus stays in a cell whose entry was refused; the menu then stays closed.
    if (surface_.FocusNow().kind != FocusKind::kTxtFocus) return;
    surface_.PopUpMenu(*menu);
    return;
  }
  const FocusPlace focus = surface_.FocusNow();
  if (focus.kind != FocusKind::kCell) return;
  if (shift == kCtrlBit && keyCode == kKeyEnter) {
    keyCode = 0;
    FocusTxtFocus();
    FocusCell(focus.cell);
    return;
  }
  int intShift = shift;
  NavigateCells(context_, *this, CellArrayName(focus.cell.array), focus.cell.index, keyCode,
                intShift);
}

void FocusRules::KeyPress(int& keyAscii) {
  if (keyAscii == kKeyEnter) {
    keyAscii = 0;
  } else if (keyAscii == kEscapeKey) {
    keyAscii = 0;
    // Esc marks only an edit that is being left, so it can never undo a later one.
    if (EditOpen()) intLaatsteToets_ = kEscapeKey;
    FocusTxtFocus();
  }
}

// ---- Scroll bars ----

// The click has already tried to give the bar the focus; a cell that still has it refused to
// be left. The bar then stays still, so that it does not repeat for a release that the
// message window took.
bool FocusRules::ScrollBarPressed() const {
  return CellFocused();
}

// A scroll bar never keeps the focus.
void FocusRules::ScrollBarGotFocus() {
  if (!quiet_) FocusTxtFocus();
}

// ---- Focus of the control as a whole ----

bool FocusRules::HoldsFocusTarget(ScrollBars bars) const {
  const FocusPlace focus = surface_.FocusNow();
  switch (focus.kind) {
    case FocusKind::kCell:
      return true;
    case FocusKind::kBox:
      return KeepsFocus(focus);
    case FocusKind::kScrollBar:
      return bars == ScrollBars::kKeepTheFocus;
    default:
      return false;
  }
}

void FocusRules::FocusChanged(bool heldBefore, bool holdsNow) {
  if (quiet_) return;
  if (holdsNow && !heldBefore) EnterFocus();
  if (heldBefore && !holdsNow) surface_.SetHeaderActive(kFalse);
}

void FocusRules::EnterFocus() {
  if (!HoldsFocusTarget(ScrollBars::kKeepTheFocus)) FocusTxtFocus();
  surface_.SetHeaderActive(kTrue);
  Click();
}

void FocusRules::Click() {
  if (HoldsFocusTarget(ScrollBars::kGiveItUp)) return;
  FocusTxtFocus();
  surface_.SetHeaderActive(kTrue);
}

void FocusRules::HeaderClicked() {
  surface_.SetHeaderActive(kTrue);
  if (!InControl(surface_.FocusNow())) FocusTxtFocus();
}

void FocusRules::FocusBoxGotFocus(FocusKind box) {
  if (quiet_) return;
  if (box == FocusKind::kTxtFocus) {
    surface_.ClearTxtFocus();
    surface_.SetHeaderActive(kTrue);
    ForgetLeftCell();
    return;
  }
  CatcherGotFocus(box == FocusKind::kTxtShiftTab ? kShiftBit : 0);
}

void FocusRules::CatcherGotFocus(int shift) {
  const std::string name = strVerlatenCel_;
  const int index = intVerlatenIndex_;
  int keyCode = kKeyTab;
  NavigateCells(context_, *this, name, index, keyCode, shift);
  ForgetLeftCell();
}

void FocusRules::ForgetLeftCell() {
  strVerlatenCel_.clear();
  intVerlatenIndex_ = -1;
}

void FocusRules::FocusTxtFocus() {
  surface_.MoveFocus(PlaceOf(FocusKind::kTxtFocus));
}

bool FocusRules::LeaveCell() {
  FocusTxtFocus();
  const FocusKind now = surface_.FocusNow().kind;
  return now != FocusKind::kCell && now != FocusKind::kCellElsewhere;
}

void FocusRules::ActivateOnFirstShow() {
  surface_.WatchWindowPresses();
  FocusTxtFocus();
  surface_.SetHeaderActive(kTrue);
}

void FocusRules::FocusQuietly(const FocusPlace& place) {
  ++quiet_;
  surface_.MoveFocus(place);
  // After a modal window the window manager gives the control's window its activation back a
  // moment later; the handlers that run on next (a refusal taking the focus back, a move to
  // the next cell) need the focus now.
  if (!surface_.WindowActive()) surface_.ActivateWindow();
  --quiet_;
  // No handler ran for the focus entering the control.
  surface_.SetHeaderActive(kTrue);
}

// ---- Modal windows ----

FocusPlace FocusRules::LeaveForModal() {
  const FocusPlace focus = surface_.FocusToComeBack();
  ++quiet_;
  surface_.SetEnabled(false);
  --quiet_;
  // The focus is in the modal window now.
  surface_.SetHeaderActive(kFalse);
  return InControl(focus) ? focus : FocusPlace{};
}

void FocusRules::BackFromModal(const FocusPlace& focus) {
  surface_.SetEnabled(true);
  surface_.WatchWindowPresses();
  if (InControl(focus)) FocusQuietly(focus);
}

// After a modal window the toolkit takes the activation from the control's window until the
// window manager gives it back, which on a busy desktop comes after the learner's next click.
// A press meanwhile would only note its box as the window's focus: no cell would be left and a
// menu button would find itself without the focus. The window takes its activation first, as
// the window manager is about to give it, so the press moves the focus as always.
void FocusRules::PressInWindow() {
  if (!surface_.WindowActive()) surface_.ActivateWindow();
}

}  // namespace tablaris
