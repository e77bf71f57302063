#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "engine/commands/engine_context.h"
#include "face/focus_rules.h"
#include "numbers/exported.h"
#include "view/face_events.h"
#include "view/geometry.h"
#include "view/header_strip.h"

class QKeyEvent;
class QWidget;
class QWindow;

namespace tablaris {

class CellBox;
class FocusBox;
class TableauGrid;

// The Qt face of the focus rules: the key preview over every box of the control, the three
// hidden focus boxes, and the translation of Qt's focus, key and press events into the rules'
// terms; the rules decide.
class TABLARIS_EXPORT FocusProtocol : public QObject, public FaceEvents, private FocusSurface {
 public:
  // Makes the focus boxes in the control; Watch starts the key preview once the face is built.
  FocusProtocol(QWidget& control, EngineContext& context);
  void Watch(TableauGrid& grid, HeaderStrip& header);

  // Alt+B, Alt+W, Alt+O and Alt+H pop up a menu here, in twips of the control.
  std::function<void(MenuButton button, TwipsPosition at)> popUpMenu;

  EngineContext& Context() { return context_; }
  FocusBox& TxtFocus() { return *txtFocus_; }
  FocusBox& TxtTab() { return *txtTab_; }
  FocusBox& TxtShiftTab() { return *txtShiftTab_; }

  const std::string& VerlatenCel() const;
  int VerlatenIndex() const;
  int LaatsteToets() const;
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
  FocusPlace LeaveForModal();
  void BackFromModal(const FocusPlace& focus);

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
  bool IsScrollBar(const QObject* object) const;
  FocusPlace PlaceOfWidget(QWidget* widget) const;
  QWidget* WidgetOf(const FocusPlace& place) const;

  // FocusSurface.
  FocusPlace FocusNow() const override;
  FocusPlace FocusToComeBack() const override;
  void MoveFocus(const FocusPlace& place) override;
  std::string CellText(CellRef cell) const override;
  void ShowCellText(CellRef cell, const std::string& text) override;
  void SelectCellText(CellRef cell) override;
  void ClearTxtFocus() override;
  void Beep() override;
  void SetHeaderActive(Bool16 blnActief) override;
  void PopUpMenu(MenuButton button) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool WindowActive() const override;
  void ActivateWindow() override;
  void WatchWindowPresses() override;

  QWidget& control_;
  EngineContext& context_;
  FocusRules rules_;
  QPointer<QWindow> pressedWindow_;
  TableauGrid* grid_ = nullptr;
  HeaderStrip* header_ = nullptr;
  FocusBox* txtFocus_ = nullptr;
  FocusBox* txtTab_ = nullptr;
  FocusBox* txtShiftTab_ = nullptr;
  // The other boxes the focus has been in, numbered for FocusPlace::box.
  mutable std::vector<QPointer<QWidget>> boxes_;
};

}  // namespace tablaris
