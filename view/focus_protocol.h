#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine_context.h"
#include "numbers/exported.h"
#include "view/face_events.h"
#include "view/header_strip.h"
#include "view/navigation.h"

class QKeyEvent;
class QWidget;
class QWindow;

namespace tablaris {

class CellBox;
class FocusBox;
class TableauGrid;

// The control's keyboard focus and keys: the key preview over every box of the face, the
// cells' got-focus, validation and lost-focus, the three hidden focus boxes, the header's
// active colour, and the focus coming back after a modal window.
class TABLARIS_EXPORT FocusProtocol : public QObject, public FaceEvents, private CellFocus {
 public:
  // Makes the focus boxes in the control; Watch starts the key preview once the face is built.
  FocusProtocol(QWidget& control, EngineContext& context);
  void Watch(TableauGrid& grid, HeaderStrip& header);

  // Alt+B, Alt+W, Alt+O and Alt+H pop up a menu here, x in twips of the control.
  std::function<void(MenuButton button, int xTwips)> popUpMenu;

  EngineContext& Context() { return context_; }
  FocusBox& TxtFocus() { return *txtFocus_; }
  FocusBox& TxtTab() { return *txtTab_; }
  FocusBox& TxtShiftTab() { return *txtShiftTab_; }

  const std::string& VerlatenCel() const { return strVerlatenCel_; }
  int VerlatenIndex() const { return intVerlatenIndex_; }
  int LaatsteToets() const { return intLaatsteToets_; }
  static int InvoerFout();

  void FocusTxtFocus();
  // The focus to txtFocus, through the cell's own leaving check; false when a cell keeps it
  // (its entry refused).
  bool LeaveCell();
  void ActivateOnFirstShow();
  // A click on the control's background.
  void UserControl_Click();
  // True when the widget is the control or one of its boxes.
  bool Holds(const QWidget* widget) const;

  // Around a modal window: the control is disabled and shows as inactive; afterwards the
  // focus it had comes back without running any focus handler.
  QPointer<QWidget> LeaveForModal();
  void BackFromModal(QWidget* focus);

  // FaceEvents.
  void CellGotFocus(CellBox& cell) override;
  void CellLostFocus(CellBox& cell) override;
  void CellMouseMove(CellBox& cell) override;
  void FocusBoxGotFocus(FocusBox& box) override;
  void HeaderClicked() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateFocusBoxes();
  bool Validate(CellBox& cell);
  void Refuse(CellBox& cell);
  CellBox* FocusedCell() const;
  // Whether the focused cell shows another text than the model holds for it.
  bool EditOpen() const;
  bool IsScrollBar(const QObject* object) const;
  bool ScrollBarPressed() const;

  // CellFocus.
  bool ValidateLeaving(CellRef cell) override;
  void GoTo(CellRef cell) override;
  void FocusCell(CellRef cell) override;

  bool KeyPressed(const QKeyEvent& event);
  void UserControl_KeyDown(int& keyCode, int shift);
  void UserControl_KeyPress(int& keyAscii);
  void UserControl_EnterFocus();
  void OnFocusChanged(QWidget* old, QWidget* now);
  void CatcherGotFocus(int shift);
  void ForgetLeftCell();
  void SetHeaderActive(Bool16 blnActief);
  // Whether a cell or a button that keeps the focus has it; entering the control lets the
  // scroll bars keep it too.
  enum class ScrollBars { kKeepTheFocus, kGiveItUp };
  bool HoldsFocusTarget(ScrollBars bars) const;
  // The focus to one of the control's boxes without running a focus handler; the control is
  // then active.
  void FocusQuietly(QWidget& widget);
  // The presses in the control's window, seen before any widget takes the focus from them.
  void WatchWindowPresses();
  void ActivateBeforePress();

  QWidget& control_;
  EngineContext& context_;
  QPointer<QWindow> pressedWindow_;
  TableauGrid* grid_ = nullptr;
  HeaderStrip* header_ = nullptr;
  FocusBox* txtFocus_ = nullptr;
  FocusBox* txtTab_ = nullptr;
  FocusBox* txtShiftTab_ = nullptr;

  std::string strVerlatenCel_;
  int intVerlatenIndex_ = -1;
  std::int16_t intLaatsteToets_ = 0;
  // Focus moves of the control's own making (around a modal window, taking the focus back
  // after a refusal) run no focus handlers.
  int quiet_ = 0;
};

}  // namespace tablaris
