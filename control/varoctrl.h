#pragma once

#include <QAction>
#include <QPoint>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/commands/engine_context.h"
#include "engine/commands/steady_pause.h"
#include "engine/commands/tableau_file.h"
#include "face/control_handlers.h"
#include "numbers/exported.h"
#include "view/geometry.h"
#include "view/header_strip.h"

class QLabel;
class QMenu;
class QScrollBar;

namespace tablaris {

class ControlMenus;
class FocusBox;
class FocusProtocol;
class GraphFrame;
class TableauGrid;

// The control: a fixed face of 9000 x 4440 twips over the tableau shared by every control of
// the thread. It is the engine's face: it owns the grid, the header and the menus, opens the
// modal windows, and leaves keys and focus to its focus protocol.
class TABLARIS_EXPORT Varoctrl : public QWidget, public Face {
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
  FocusProtocol& Focus() { return *focus_; }
  QLabel& Footer() { return *footer_; }
  GraphFrame& Graph() { return *graph_; }
  ControlMenus& Menus() { return *menus_; }
  QAction& Action(MenuItem item);

  // How a menu pops up: at a point of the control, in pixels, returning when it has closed.
  // Tests put their own here.
  using MenuPopUp = std::function<void(QMenu& menu, QPoint at)>;
  void SetMenuPopUp(MenuPopUp popUp) { popUp_ = std::move(popUp); }

  // The pause of automatic sweeping; a test that sweeps a great deal shortens it.
  void SetStepPause(std::chrono::milliseconds pause) { stepPause_ = pause; }

  // The graph of every control of the thread on a white picture: the shared tableau is going
  // to show another problem.
  static void ClearGraphPictures();

  // The windows a host page may show.
  void ShowAboutBox() override;

  // Menu handlers of the face's own.
  void mnu_About_Click();

  // Face.
  void RefreshTableau(int eersteKolom, int eersteRij) override;
  void ShowfrmMelding() override;
  void ShowfrmPivotelement() override;
  void ShowfrmFoutmelding() override;
  void ShowBasisOplossing() override;
  void ShowNewProblemDialog(ProblemKind kind) override;
  void ShowColumnDialog(ColumnDialog dialog) override;
  std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
  void TableauFileShown(const std::string& path) override;
  void ShowMenuChecked(MenuItem item, bool checked) override;
  void ShowMenuEnabled(MenuItem item, bool enabled) override;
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
  // After every redraw of the grid, the control's own or another's of the thread.
  void tableauRefreshed();
  // The tableau shown is the one of the file at path, or of no file ("").
  void tableauFileShown(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void RefreshGrid(int eersteKolom, int eersteRij);
  void CreateFooter();
  void ConnectMenuButtons();
  void cmd_Click(MenuButton button);
  void PopUpMenu(MenuButton button, TwipsPosition at);
  template <typename Window, typename... Args>
  void ShowModal(Args&... args);
  void ConnectScrollBars();
  void OnScroll(QScrollBar& bar, ScrollBar which);
  QWidget* Owner();

  ControlState control_;
  EngineContext context_;

  FocusProtocol* focus_ = nullptr;
  std::unique_ptr<TableauGrid> grid_;
  HeaderStrip* header_ = nullptr;
  QLabel* footer_ = nullptr;
  GraphFrame* graph_ = nullptr;
  std::unique_ptr<ControlMenus> menus_;
  MenuPopUp popUp_;
  std::chrono::milliseconds stepPause_ = kStepPause;
};

}  // namespace tablaris
