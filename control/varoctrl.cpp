/*
 * Builds the control from its parts and links them to the engine, which works on a tableau shared
 * by the thread's controls and calls back into this class to show results. Menu choices, scroll
 * moves and show events go to the engine with this control's context. Refreshes and model marks
 * come back and are spread over all controls of the thread, while focus, scroll positions and
 * enabled items stay with one control. Windows that block are run inside a ModalScope.
 */
#include "control/varoctrl.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>
#include <vector>

#include "control/dropped_input.h"
#include "control/dutch_toolkit_texts.h"
#include "control/file_chooser.h"
#include "control/menus.h"
#include "dialogs/frmAboutVaro.h"
#include "dialogs/frmBasis_Oplossing.h"
#include "dialogs/frmFoutmelding.h"
#include "dialogs/frmKolommen_normeren.h"
#include "dialogs/frmKolommen_vegen.h"
#include "dialogs/frmMelding.h"
#include "dialogs/frmNieuw_Big_M.h"
#include "dialogs/frmNieuw_Simplex.h"
#include "dialogs/frmPivot_element.h"
#include "engine/commands/commands.h"
#include "engine/commands/control_lifecycle.h"
#include "engine/commands/steady_pause.h"
#include "engine/history/history.h"
#include "face/control_handlers.h"
#include "face/window_texts.h"
#include "graph/graph_frame.h"
#include "view/control_layout.h"
#include "view/face_style.h"
#include "view/focus_protocol.h"
#include "view/header_strip.h"
#include "view/modal_scope.h"
#include "view/tableau_grid.h"
#include "view/twips.h"

namespace tablaris {

namespace {

const QColor kControlBackground{238, 238, 238};
const QColor kFooterText{128, 128, 128};

// Every control of the thread shows the one shared tableau, so a redraw reaches them all.
std::vector<Varoctrl*>& ControlsOfThread() {
  // One list per thread. A control enters it in its constructor and leaves it in its destructor,
  // so the pointers in it stay valid.
  thread_local std::vector<Varoctrl*> controls;
  return controls;
}

}  // namespace

Varoctrl::Varoctrl(QWidget* parent)
    : QWidget(parent), context_{SharedTableau(), control_, *this, &SharedHistory()} {
  setObjectName("Varoctrl");
  setFixedSize(TwipsSize(kControlBox));
  setFocusPolicy(Qt::NoFocus);
  setFont(FaceFont());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kControlBackground);
  setPalette(palette);

  // Made first, because the grid and the header take it by reference.
  focus_ = new FocusProtocol(*this, context_);
  grid_ = std::make_unique<TableauGrid>(*this, *focus_);
  header_ = new HeaderStrip(*this, *focus_);
  CreateFooter();
  graph_ = new GraphFrame(*this, context_);
  UseDutchToolkitTexts();
  menus_ = std::make_unique<ControlMenus>(*this);
  // Runs until the menu closes. exec wants a screen position, so the point within the control is
  // mapped first.
  popUp_ = [this](QMenu& menu, QPoint at) { menu.exec(mapToGlobal(at)); };
  focus_->popUpMenu = [this](MenuButton button, TwipsPosition at) { PopUpMenu(button, at); };
  ConnectMenuButtons();
  ConnectScrollBars();
  focus_->Watch(*grid_, *header_);
  // Listed before StartControl, and with all parts made, so that a refresh or mark coming back
  // from that call finds a complete control.
  ControlsOfThread().push_back(this);

  StartControl(context_);
}

Varoctrl::~Varoctrl() {
  // Runs while the parts still exist and the control is still listed, so calls back into it still
  // work.
  EndControl(context_);
  auto& controls = ControlsOfThread();
  controls.erase(std::find(controls.begin(), controls.end(), this));
}

FileResult Varoctrl::OpenTableauFile(const std::string& path) {
  return tablaris::OpenTableauFile(context_, path);
}

void Varoctrl::ClearGraphPictures() {
  for (Varoctrl* control : ControlsOfThread())
    control->Graph().ClearPicture();
}

void Varoctrl::CreateFooter() {
  footer_ = new QLabel(QString::fromUtf8(window_texts::kFooterNotice), this);
  footer_->setObjectName(kFooter.name);
  footer_->setGeometry(TwipsRect(kFooter.box));
  footer_->setAlignment(Qt::AlignCenter);
  QPalette palette = footer_->palette();
  palette.setColor(QPalette::WindowText, kFooterText);
  footer_->setPalette(palette);
}

QAction& Varoctrl::Action(MenuItem item) {
  return menus_->Item(item);
}

void Varoctrl::ConnectMenuButtons() {
  for (MenuButton button : kMenuButtons) {
    connect(&header_->Button(button), &QPushButton::clicked, this,
            [this, button] { cmd_Click(button); });
  }
}

void Varoctrl::cmd_Click(MenuButton button) {
  // Whether the button holds the focus is read at the click and passed on; the menu opens only if
  // MenuButtonClicked calls the lambda.
  MenuButtonClicked(*this, button, QApplication::focusWidget() == &header_->Button(button),
                    [this](MenuButton shown) { PopUpMenu(shown, PopUpOnClick(shown)); });
}

void Varoctrl::PopUpMenu(MenuButton button, TwipsPosition at) {
  popUp_(menus_->Menu(button), TwipsPoint(at));
}

void Varoctrl::mnu_About_Click() {
  AboutClicked(*this);
}

void Varoctrl::ConnectScrollBars() {
  QScrollBar& h = grid_->HScroll();
  QScrollBar& v = grid_->VScroll();
  connect(&h, &QScrollBar::valueChanged, this, [this, &h] { OnScroll(h, ScrollBar::kHorizontal); });
  connect(&v, &QScrollBar::valueChanged, this, [this, &v] { OnScroll(v, ScrollBar::kVertical); });
}

void Varoctrl::OnScroll(QScrollBar& bar, ScrollBar which) {
  // isSliderDown tells a drag by the learner from other changes, such as a setValue from the
  // engine.
  ScrollBarMoved(context_, which, bar.value(), bar.isSliderDown());
}

// ---- Face ----

void Varoctrl::RefreshTableau(int eersteKolom, int eersteRij) {
  for (Varoctrl* control : ControlsOfThread())
    control->RefreshGrid(eersteKolom, eersteRij);
}

void Varoctrl::RefreshGrid(int eersteKolom, int eersteRij) {
  // The tableau is shared but blnInvullen is this control's own, so two controls can draw the same
  // tableau differently.
  grid_->Refresh(context_.tableau, control_.blnInvullen, eersteKolom, eersteRij);
  emit tableauRefreshed();
}

QWidget* Varoctrl::Owner() {
  // A disabled window disables its children, so a window of its own is owned by nothing.
  return window() == this ? nullptr : window();
}

// Every window is made when shown and gone when closed, so none keeps state between showings.
template <typename Window, typename... Args>
void Varoctrl::ShowModal(Args&... args) {
  // Declared before the window, so the scope ends only after the window has been destroyed.
  ModalScope scope(*focus_);
  Window window(args..., Owner());
  window.exec();
}

void Varoctrl::ShowfrmMelding() {
  ShowModal<frmMelding>(context_.tableau);
}

void Varoctrl::ShowfrmFoutmelding() {
  ShowModal<frmFoutmelding>(context_.tableau);
}

void Varoctrl::ShowfrmPivotelement() {
  ShowModal<frmPivot_element>(context_.tableau);
}

void Varoctrl::ShowBasisOplossing() {
  ShowModal<frmBasis_Oplossing>(context_.tableau);
}

void Varoctrl::ShowNewProblemDialog(ProblemKind kind) {
  // Every kind other than kBigM gets the simplex window.
  if (kind == ProblemKind::kBigM) {
    ShowModal<frmNieuw_Big_M>(context_.tableau);
  } else {
    ShowModal<frmNieuw_Simplex>(context_.tableau);
  }
}

void Varoctrl::ShowColumnDialog(ColumnDialog dialog) {
  if (dialog == ColumnDialog::kNormeren) {
    ShowModal<frmKolommen_normeren>(context_.tableau);
  } else {
    ShowModal<frmKolommen_vegen>(context_.tableau);
  }
}

void Varoctrl::ShowAboutBox() {
  ShowModal<frmAboutVaro>();
}

std::optional<std::string> Varoctrl::ChooseFile(const FileDialogRequest& request) {
  // The file dialog does not go through ShowModal, so it needs a scope of its own.
  ModalScope scope(*focus_);
  return ChooseFileWithDialog(request, Owner());
}

void Varoctrl::TableauFileShown(const std::string& path) {
  emit tableauFileShown(QString::fromStdString(path));
}

void Varoctrl::ShowMenuChecked(MenuItem item, bool checked) {
  // A model mark belongs to the shared tableau, so the item changes in every control. Setting an
  // action to the state it already has emits no signal, which ends the round through the menus'
  // toggled handler.
  if (IsModelMark(item)) {
    for (Varoctrl* control : ControlsOfThread())
      control->Action(item).setChecked(checked);
    return;
  }
  Action(item).setChecked(checked);
}

void Varoctrl::ShowMenuEnabled(MenuItem item, bool enabled) {
  // Unlike a model mark, this stays with the one control.
  Action(item).setEnabled(enabled);
}

void Varoctrl::mnu_Grafiek_Click() {
  graph_->mnu_Grafiek_Click();
}

void Varoctrl::HideGraph() {
  graph_->HideGraph();
}

void Varoctrl::FocusTxtFocus() {
  focus_->FocusTxtFocus();
}

void Varoctrl::ActivateOnFirstShow() {
  focus_->ActivateOnFirstShow();
}

void Varoctrl::SetHScrollValue(int value) {
  // A changed value emits valueChanged and so comes back through OnScroll.
  grid_->HScroll().setValue(value);
}

void Varoctrl::SetVScrollValue(int value) {
  grid_->VScroll().setValue(value);
}

void Varoctrl::SetHScrollRange(int minimum, int maximum, int value) {
  // The range goes first because setValue clamps to it: with an old range of 0 to 5, a value of 8
  // would end as 5.
  grid_->HScroll().setRange(minimum, maximum);
  grid_->HScroll().setValue(value);
}

void Varoctrl::SetVScrollRange(int minimum, int maximum, int value) {
  // Either call can change the value, so OnScroll may run twice, the first time with a value
  // clamped to the new range.
  grid_->VScroll().setRange(minimum, maximum);
  grid_->VScroll().setValue(value);
}

void Varoctrl::ProcessPendingEvents() {
  // Handlers run inside this call, input included, so the state may have changed when it returns.
  QCoreApplication::processEvents();
}

void Varoctrl::PauseOneSecond() {
  PauseOnSteadyClock(stepPause_);
  // Comes after the pause, so that keys and clicks made during it are dropped too.
  DropPendingInput();
}

// ---- Lifecycle and paint ----

void Varoctrl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; they do not run ShowControl again.
  if (!event->spontaneous()) ShowControl(context_);
}

void Varoctrl::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The lines are painted on the control itself, so child widgets lie over them.
  TableauGrid::PaintLines(*this);
}

void Varoctrl::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  // The control takes no focus by itself, so a press that reaches it is passed to the focus
  // protocol.
  focus_->UserControl_Click();
}

}  // namespace tablaris
