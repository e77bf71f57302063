#pragma once

#include <cstdint>
#include <string>

#include "engine/commands/cell_entry.h"
#include "engine/commands/engine_context.h"
#include "face/keys.h"
#include "face/navigation.h"
#include "numbers/bool16.h"

namespace tablaris {

// Where the keyboard focus is, in the terms of the focus rules.
enum class FocusKind {
  kOutside,        // not in the control, or nowhere
  kCellElsewhere,  // a cell of another control of the page
  kCell,           // one of the control's cells
  kTxtFocus,       // the hidden box that holds the focus when no cell has it
  kTxtTab,         // the hidden boxes that catch Tab and Shift+Tab in a cell
  kTxtShiftTab,
  kScrollBar,
  kBox,  // any other box of the control: a menu button, a button of the graph
};

struct FocusPlace {
  FocusKind kind = FocusKind::kOutside;
  CellRef cell;      // of a kCell
  std::string name;  // of a kBox, as "cmd_Bestand"
  int box = -1;      // of a kBox: the face's own number for it, to give the focus back
};

// What the focus rules ask of a face: its focus, its cells' texts, its header, its menus and
// its window. A focus move reports back to the rules as the face's boxes report any move: the
// box left first (CellLostFocus), then, if the focus is still on its way there, the box
// reached, then FocusChanged.
class FocusSurface {
 public:
  virtual ~FocusSurface() = default;
  virtual FocusPlace FocusNow() const = 0;
  // The focus now or, while the control's window waits for its activation back (just after a
  // pop-up menu), the focus it will get back.
  virtual FocusPlace FocusToComeBack() const = 0;
  virtual void MoveFocus(const FocusPlace& place) = 0;
  virtual std::string CellText(CellRef cell) const = 0;
  virtual void ShowCellText(CellRef cell, const std::string& text) = 0;
  virtual void SelectCellText(CellRef cell) = 0;
  // txtFocus and the catchers hold no text: what is typed there is dropped.
  virtual void ClearTxtFocus() = 0;
  virtual void Beep() = 0;
  // True: the active colour; False: the inactive one.
  virtual void SetHeaderActive(Bool16 blnActief) = 0;
  virtual void PopUpMenu(MenuButton button) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool WindowActive() const = 0;
  virtual void ActivateWindow() = 0;
  // From now on a press in the control's window is told to PressInWindow before any box takes
  // the focus from it.
  virtual void WatchWindowPresses() = 0;
};

// The control's focus and keys, decided alike for every face: validation on leaving a cell and
// the refusal, the tab catchers and the cell they left, Esc, Enter, the Alt menu keys, the
// history's keys, the scroll bars, the header's active colour, and the focus around a modal
// window.
class FocusRules : private CellFocus {
 public:
  FocusRules(EngineContext& context, FocusSurface& surface)
      : context_(context), surface_(surface) {}

  // intInvoerFout: 1 while the focus is back in a cell whose entry was refused.
  static int InvoerFout();
  const std::string& VerlatenCel() const { return strVerlatenCel_; }
  int VerlatenIndex() const { return intVerlatenIndex_; }
  int LaatsteToets() const { return intLaatsteToets_; }

  // What the face's boxes report.
  void CellGotFocus(CellRef cell);
  void CellLostFocus(CellRef cell);
  // txtFocus or a catcher.
  void FocusBoxGotFocus(FocusKind box);
  void ScrollBarGotFocus();
  // True when the press must not reach the bar.
  bool ScrollBarPressed() const;
  // The focus moved; whether the control held it before and holds it now.
  void FocusChanged(bool heldBefore, bool holdsNow);
  void HeaderClicked();
  // UserControl_Click: a click on the control's background.
  void Click();
  void PressInWindow();

  // Keys, seen before any box of the control; a face maps its keys to the codes of
  // face/keys.h. historyKey: Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z.
  enum class Shortcut {
    kBox,      // the box's own
    kControl,  // the control's: it comes as a key press, not as a box's mnemonic
    kWindow,   // the window's undo and redo, not the box's text undo
  };
  Shortcut ShortcutOf(int keyCode, int shift, bool historyKey) const;
  // True when the key is used up and must not reach the box. keyAscii: the character the key
  // types (kKeyEnter, kEscapeKey), 0 for none.
  bool KeyPressed(int keyCode, int shift, int keyAscii);

  void FocusTxtFocus();
  // The focus to txtFocus, through the cell's own leaving check; false when a cell keeps it.
  bool LeaveCell();
  void ActivateOnFirstShow();

  // Around a modal window the control is disabled and shows as inactive; afterwards the focus
  // it had comes back without running any focus handler.
  FocusPlace LeaveForModal();
  void BackFromModal(const FocusPlace& focus);

 private:
  bool Validate(CellRef cell);
  void Refuse(CellRef cell);
  bool CellFocused() const;
  // Whether the focused cell shows another text than the model holds for it.
  bool EditOpen() const;
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void EnterFocus();
  void CatcherGotFocus(int shift);
  void ForgetLeftCell();
  // Whether a cell or a button that keeps the focus has it; entering the control lets the
  // scroll bars keep it too.
  enum class ScrollBars { kKeepTheFocus, kGiveItUp };
  bool HoldsFocusTarget(ScrollBars bars) const;
  // The focus to one of the control's boxes without running a focus handler; the control is
  // then active.
  void FocusQuietly(const FocusPlace& place);

  // CellFocus.
  bool ValidateLeaving(CellRef cell) override;
  void GoTo(CellRef cell) override;
  void FocusCell(CellRef cell) override;

  EngineContext& context_;
  FocusSurface& surface_;
  std::string strVerlatenCel_;
  int intVerlatenIndex_ = -1;
  std::int16_t intLaatsteToets_ = 0;
  // Focus moves of the control's own making (around a modal window, taking the focus back
  // after a refusal) run no focus handlers.
  int quiet_ = 0;
};

FocusPlace PlaceOf(FocusKind kind);
FocusPlace PlaceOf(CellRef cell);

}  // namespace tablaris
