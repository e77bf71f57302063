#pragma once

#include <QAction>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine_context.h"
#include "engine/tableau_file.h"
#include "view/cell_box.h"
#include "view/header_strip.h"
#include "view/navigation.h"

class QLabel;
class QMenu;
class QScrollBar;

namespace tablaris {

class ControlMenus;
class FocusBox;
class TableauGrid;

// The control: a fixed face of 9000 x 4440 twips over the tableau shared by every control of
// the thread. It is the engine's face, and it turns the learner's keys, clicks and focus moves
// into the engine's handlers.
class Varoctrl : public QWidget, public Face, private CellEvents, private NavigationHost {
  Q_OBJECT

 public:
  explicit Varoctrl(QWidget* parent = nullptr);
  ~Varoctrl() override;

  EngineContext& Context() { return context_; }
  Tableau& Model() { return context_.tableau; }

  // Opens a tableau file as the Open command does after its dialog; the caller reports a
  // failure.
  FileResult OpenTableauFile(const std::string& path);

  // The parts of the face, for containers and tests.
  TableauGrid& Grid() { return *grid_; }
  HeaderStrip& Header() { return *header_; }
  FocusBox& TxtFocus() { return *txtFocus_; }
  FocusBox& TxtTab() { return *txtTab_; }
  FocusBox& TxtShiftTab() { return *txtShiftTab_; }
  QLabel& Footer() { return *footer_; }
  ControlMenus& Menus() { return *menus_; }
  QAction& Action(MenuItem item);

  // How a menu pops up: at a point of the control, in pixels, returning when it has closed.
  // Tests put their own here.
  using MenuPopUp = std::function<void(QMenu& menu, QPoint at)>;
  void SetMenuPopUp(MenuPopUp popUp) { popUp_ = std::move(popUp); }

  // The windows a host page may show.
  void ShowAboutBox();

  // The members the focus handling keeps.
  const std::string& VerlatenCel() const { return strVerlatenCel_; }
  int VerlatenIndex() const { return intVerlatenIndex_; }
  int LaatsteToets() const { return intLaatsteToets_; }
  static int InvoerFout();

  // Face.
  void RefreshTableau(int eersteKolom, int eersteRij) override;
  void ShowfrmMelding() override;
  void ShowfrmPivotelement() override;
  void ShowfrmFoutmelding() override;
  void ShowBasisOplossing() override;
  void ShowNewProblemDialog(ProblemKind kind) override;
  void ShowColumnDialog(ColumnDialog dialog) override;
  std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
  bool IsMenuChecked(MenuItem item) const override;
  void SetMenuChecked(MenuItem item, bool checked) override;
  void SetMenuEnabled(MenuItem item, bool enabled) override;
  void mnu_Grafiek_Click() override;
  void HideGraph() override;
  void FocusTxtFocus() override;
  void ActivateOnFirstShow() override;
  void SetHScrollValue(int value) override;
  void SetVScrollValue(int value) override;
  void SetHScrollRange(int minimum, int maximum, int value) override;
  void SetVScrollRange(int minimum, int maximum, int value) override;
  void ProcessPendingEvents() override;
  void PauseOneSecond() override;

 signals:
  // After every redraw of the grid.
  void tableauRefreshed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  class ModalScope;

  void CreateFocusBoxes();
  void CreateFooter();
  void ConnectMenus();
  void RunCommand(QAction& action, const std::function<void()>& command);
  void cmd_Click(MenuButton button);
  void PopUpMenu(MenuButton button, int xTwips);
  void mnu_About_Click();
  template <typename Window, typename... Args>
  void ShowModal(Args&... args);
  void ConnectScrollBars();
  void WatchKeys();

  // Cells.
  void CellGotFocus(CellBox& cell) override;
  void CellLostFocus(CellBox& cell) override;
  void CellMouseMove(CellBox& cell) override;
  bool Validate(CellBox& cell);
  void Refuse(CellBox& cell);
  CellBox* FocusedCell() const;

  // Navigation.
  bool ValidateLeaving(CellRef cell) override;
  void GoTo(CellRef cell) override;
  void FocusCell(CellRef cell) override;
  void Redraw() override;
  void SyncH() override;
  void SyncV() override;
  void SyncHV() override;

  // Keys and focus of the control as a whole.
  bool KeyPressed(const QKeyEvent& event);
  void UserControl_KeyDown(int& keyCode, int shift);
  void UserControl_KeyPress(int& keyAscii);
  void UserControl_EnterFocus();
  void UserControl_Click();
  void FrameHead_Click();
  void OnFocusChanged(QWidget* old, QWidget* now);
  void CatcherGotFocus(int shift);
  void ForgetLeftCell();
  void SetHeaderActive(Bool16 blnActief);
  bool Holds(const QWidget* widget) const;
  bool HoldsFocusTarget(bool withScrollBars) const;
  void FocusQuietly(QWidget& widget);

  void OnScroll(QScrollBar& bar, std::int16_t& position);

  QWidget* Owner();

  ControlState control_;
  EngineContext context_;

  std::unique_ptr<TableauGrid> grid_;
  HeaderStrip* header_ = nullptr;
  FocusBox* txtFocus_ = nullptr;
  FocusBox* txtTab_ = nullptr;
  FocusBox* txtShiftTab_ = nullptr;
  QLabel* footer_ = nullptr;
  std::unique_ptr<ControlMenus> menus_;
  MenuPopUp popUp_;

  std::string strVerlatenCel_;
  int intVerlatenIndex_ = -1;
  std::int16_t intLaatsteToets_ = 0;
  // Focus moves of the control's own making (around a modal window, taking the focus back
  // after a refusal) run no focus handlers.
  int quiet_ = 0;
};

}  // namespace tablaris
