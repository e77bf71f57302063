#include "control/varoctrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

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
#include "engine/commands.h"
#include "engine/common_steps.h"
#include "engine/control_lifecycle.h"
#include "engine/fill_in_mode.h"
#include "engine/pivot_search.h"
#include "engine/steady_pause.h"
#include "numbers/general_number_text.h"
#include "view/face_style.h"
#include "view/focus_box.h"
#include "view/header_strip.h"
#include "view/tableau_grid.h"
#include "view/twips.h"

namespace tablaris {

namespace {

constexpr int kControlWidth = 9000;
constexpr int kControlHeight = 4440;
const QColor kControlBackground{238, 238, 238};
const QColor kFooterText{128, 128, 128};
constexpr char kFooterNotice[] = "Tablaris \u2013 de simplexmethode stap voor stap";

// The buttons that keep the focus when the control is entered or clicked (the graph brings
// the last three).
const char* const kFocusKeepingButtons[] = {"cmd_Bestand", "cmd_Bewerken", "cmd_Opties", "cmd_Help",
                                            "cmdSluiten",  "cmdReset",     "cmdKopieren"};

// Where each menu pops up when its button is clicked, in twips of the control.
constexpr int kPopUpTop = 285;
constexpr int PopUpLeftOnClick(MenuButton button) {
  switch (button) {
    case MenuButton::kBestand:
      return 105;
    case MenuButton::kBewerken:
      return 1200;
    case MenuButton::kOpties:
      return 2530;
    case MenuButton::kHelp:
      break;
  }
  return 3645;
}
// By its Alt key a menu pops up a little right of its button's left edge.
constexpr int kPopUpRightOfButton = 60;

// The engine's commands behind the menu items.
constexpr struct {
  const char* name;
  void (*run)(EngineContext&);
} kEngineCommands[] = {
    {"mnu_Nieuw_Simplex", mnu_Nieuw_Simplex_Click},
    {"mnu_Nieuw_Big_M", mnu_Nieuw_Big_M_Click},
    {"mnu_Openen", mnu_Openen_Click},
    {"mnu_Tableau_Opslaan_Als", mnu_Tableau_Opslaan_Als_Click},
    {"mnu_Tableau_Invullen", mnu_Tableau_Invullen_Click},
    {"mnu_Tableau_Invullen_Afsluiten", mnu_Tableau_Invullen_Afsluiten_Click},
    {"mnu_Pivot_element", mnu_Pivot_element_Click},
    {"mnu_Basisoplossing", mnu_Basisoplossing_Click},
    {"mnu_Kolommen_Normeren", mnu_Kolommen_Normeren_Click},
    {"mnu_Kolommen_vegen", mnu_Kolommen_vegen_Click},
    {"mnu_Automatisch_vegen", mnu_Automatisch_vegen_Click},
    {"mnu_optimaliseren", mnu_optimaliseren_Click},
    {"mnu_Reset", mnu_Reset_Click},
    {"mnu_Breuken", mnu_Breuken_Click},
};

// The keys the control's handlers know, as virtual key codes; letters and digits keep their
// codes, everything else is a code no handler acts on.
constexpr int kUnhandledKey = 255;
constexpr int kKeyB = 'B', kKeyW = 'W', kKeyO = 'O', kKeyH = 'H';

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      break;
  }
  const bool letterOrDigit =
      (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
  return letterOrDigit ? qtKey : kUnhandledKey;
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftBit : 0) |
         (modifiers & Qt::ControlModifier ? kCtrlBit : 0) |
         (modifiers & Qt::AltModifier ? kAltBit : 0);
}

int KeyAscii(const QKeyEvent& event) {
  const int key = VirtualKey(event.key());
  if (key == kKeyEnter || key == kKeyEscape) return key;
  const QString text = event.text();
  return text.size() == 1 ? text.at(0).unicode() : 0;
}

bool IsAltMenuKey(int keyCode, int shift) {
  return shift == kAltBit &&
         (keyCode == kKeyB || keyCode == kKeyW || keyCode == kKeyO || keyCode == kKeyH);
}

MenuButton MenuOfKey(int keyCode) {
  switch (keyCode) {
    case kKeyB:
      return MenuButton::kBestand;
    case kKeyW:
      return MenuButton::kBewerken;
    case kKeyO:
      return MenuButton::kOpties;
    default:
      return MenuButton::kHelp;
  }
}

// intInvoerFout: one for the thread, as the model is.
int& InvoerFoutFlag() {
  thread_local int flag = 0;
  return flag;
}

}  // namespace

// While a modal window is open the control is disabled; the focus it had comes back when
// the window closes, without running any focus handler on the way.
class Varoctrl::ModalScope {
 public:
  explicit ModalScope(Varoctrl& control) : control_(control) {
    QWidget* focus = QApplication::focusWidget();
    // Just after a pop-up menu the window may not have its activation back yet; the focus
    // it will get back is its own focus widget.
    if (focus == nullptr) focus = control_.window()->focusWidget();
    if (control_.Holds(focus)) focus_ = focus;
    ++control_.quiet_;
    control_.setEnabled(false);
    --control_.quiet_;
  }
  ~ModalScope() {
    control_.setEnabled(true);
    if (!focus_) return;
    control_.FocusQuietly(*focus_);
    control_.SetHeaderActive(kTrue);
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  Varoctrl& control_;
  QPointer<QWidget> focus_;
};

Varoctrl::Varoctrl(QWidget* parent) : QWidget(parent), context_{SharedTableau(), control_, *this} {
  setObjectName("Varoctrl");
  setFixedSize(TwipsSize(kControlWidth, kControlHeight));
  setFocusPolicy(Qt::NoFocus);
  setFont(FaceFont());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kControlBackground);
  setPalette(palette);

  CreateFocusBoxes();
  CellEvents& cellEvents = *this;
  grid_ = std::make_unique<TableauGrid>(*this, cellEvents);
  header_ = new HeaderStrip(*this);
  CreateFooter();
  UseDutchToolkitTexts();
  menus_ = std::make_unique<ControlMenus>(*this);
  popUp_ = [this](QMenu& menu, QPoint at) { menu.exec(mapToGlobal(at)); };
  ConnectMenus();
  ConnectScrollBars();
  WatchKeys();
  connect(header_, &HeaderStrip::clicked, this, [this] { FrameHead_Click(); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });

  InitialiseControl(context_);
}

Varoctrl::~Varoctrl() = default;

int Varoctrl::InvoerFout() {
  return InvoerFoutFlag();
}

FileResult Varoctrl::OpenTableauFile(const std::string& path) {
  return tablaris::OpenTableauFile(context_, path);
}

void Varoctrl::CreateFocusBoxes() {
  txtFocus_ = new FocusBox("txtFocus", *this);
  txtFocus_->setGeometry(TwipsRect(2550, 60, 375, 225));
  txtFocus_->setFocusPolicy(Qt::ClickFocus);
  txtFocus_->onFocusIn = [this] {
    if (quiet_) return;
    txtFocus_->clear();
    SetHeaderActive(kTrue);
    ForgetLeftCell();
  };
  txtShiftTab_ = new FocusBox("txtShiftTab", *this);
  txtShiftTab_->setGeometry(TwipsRect(5670, 30, 285, 285));
  txtShiftTab_->onFocusIn = [this] { CatcherGotFocus(kShiftBit); };
  txtTab_ = new FocusBox("txtTab", *this);
  txtTab_->setGeometry(TwipsRect(6090, 30, 300, 285));
  txtTab_->onFocusIn = [this] { CatcherGotFocus(0); };
  for (FocusBox* catcher : {txtShiftTab_, txtTab_}) {
    catcher->setFocusPolicy(Qt::StrongFocus);
    connect(catcher, &QLineEdit::textChanged, catcher, [catcher] {
      if (!catcher->text().isEmpty()) catcher->clear();
    });
  }
  QWidget::setTabOrder(txtShiftTab_, txtTab_);
}

void Varoctrl::CreateFooter() {
  footer_ = new QLabel(QString::fromUtf8(kFooterNotice), this);
  footer_->setObjectName("lblFooter");
  footer_->setGeometry(TwipsRect(30, 4140, 8955, 255));
  footer_->setAlignment(Qt::AlignCenter);
  QPalette palette = footer_->palette();
  palette.setColor(QPalette::WindowText, kFooterText);
  footer_->setPalette(palette);
}

QAction& Varoctrl::Action(MenuItem item) {
  return menus_->Item(item);
}

void Varoctrl::ConnectMenus() {
  for (MenuButton button :
       {MenuButton::kBestand, MenuButton::kBewerken, MenuButton::kOpties, MenuButton::kHelp}) {
    connect(&header_->Button(button), &QPushButton::clicked, this,
            [this, button] { cmd_Click(button); });
  }
  for (const auto& command : kEngineCommands) {
    QAction& action = *menus_->Item(QString::fromUtf8(command.name));
    RunCommand(action, [this, run = command.run] { run(context_); });
  }
  RunCommand(*menus_->Item(QStringLiteral("mnu_Grafiek")), [this] { mnu_Grafiek_Click(); });
  RunCommand(*menus_->Item(QStringLiteral("mnu_About")), [this] { mnu_About_Click(); });
}

void Varoctrl::RunCommand(QAction& action, const std::function<void()>& command) {
  connect(&action, &QAction::triggered, this, [&action, command] {
    // The handlers own the check marks: Qt's own toggle on triggering is undone first.
    if (action.isCheckable()) action.setChecked(!action.isChecked());
    command();
  });
}

// A menu button passes the focus on before its menu opens, so a cell being edited is left
// and validated first; a refused entry keeps the focus, and the click does nothing more.
void Varoctrl::cmd_Click(MenuButton button) {
  if (QApplication::focusWidget() != &header_->Button(button)) return;
  FocusTxtFocus();
  if (button == MenuButton::kHelp) ProcessPendingEvents();
  PopUpMenu(button, PopUpLeftOnClick(button));
  if (button == MenuButton::kHelp) FocusTxtFocus();
}

void Varoctrl::PopUpMenu(MenuButton button, int xTwips) {
  popUp_(menus_->Menu(button), TwipsPoint(xTwips, kPopUpTop));
}

void Varoctrl::mnu_About_Click() {
  FocusTxtFocus();
  ProcessPendingEvents();
  ShowAboutBox();
  FocusTxtFocus();
}

void Varoctrl::ConnectScrollBars() {
  QScrollBar& h = grid_->HScroll();
  QScrollBar& v = grid_->VScroll();
  connect(&h, &QScrollBar::valueChanged, this,
          [this, &h] { OnScroll(h, context_.tableau.intEersteKolom); });
  connect(&v, &QScrollBar::valueChanged, this,
          [this, &v] { OnScroll(v, context_.tableau.intEersteRij); });
}

// Key preview: every box of the control passes its keys and focus through the control first.
void Varoctrl::WatchKeys() {
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

void Varoctrl::OnScroll(QScrollBar& bar, std::int16_t& position) {
  if (control_.blnScrollen != kTrue) return;
  position = static_cast<std::int16_t>(bar.value());
  Redraw();
  // While the thumb is dragged the grid follows it.
  if (bar.isSliderDown()) ProcessPendingEvents();
}

// ---- Face ----

void Varoctrl::RefreshTableau(int eersteKolom, int eersteRij) {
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
  ModalScope scope(*this);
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
  ModalScope scope(*this);
  return ChooseFileWithDialog(request, Owner());
}

bool Varoctrl::IsMenuChecked(MenuItem item) const {
  return menus_->Item(item).isChecked();
}

void Varoctrl::SetMenuChecked(MenuItem item, bool checked) {
  Action(item).setChecked(checked);
}

void Varoctrl::SetMenuEnabled(MenuItem item, bool enabled) {
  Action(item).setEnabled(enabled);
}

void Varoctrl::mnu_Grafiek_Click() {
  QAction& grafiek = Action(MenuItem::kGrafiek);
  grafiek.setChecked(!grafiek.isChecked());
}

void Varoctrl::HideGraph() {}

void Varoctrl::FocusTxtFocus() {
  txtFocus_->setFocus(Qt::OtherFocusReason);
}

void Varoctrl::ActivateOnFirstShow() {
  txtFocus_->setFocus(Qt::OtherFocusReason);
  SetHeaderActive(kTrue);
}

void Varoctrl::SetHScrollValue(int value) {
  grid_->HScroll().setValue(value);
}
void Varoctrl::SetVScrollValue(int value) {
  grid_->VScroll().setValue(value);
}

void Varoctrl::SetHScrollRange(int minimum, int maximum, int value) {
  grid_->HScroll().setRange(minimum, maximum);
  grid_->HScroll().setValue(value);
}

void Varoctrl::SetVScrollRange(int minimum, int maximum, int value) {
  grid_->VScroll().setRange(minimum, maximum);
  grid_->VScroll().setValue(value);
}

void Varoctrl::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

void Varoctrl::PauseOneSecond() {
  PauseOnSteadyClock(kStepPause);
  DropPendingInput();
}

// ---- Cells ----

CellBox* Varoctrl::FocusedCell() const {
  auto* cell = qobject_cast<CellBox*>(QApplication::focusWidget());
  return cell && Holds(cell) ? cell : nullptr;
}

void Varoctrl::CellGotFocus(CellBox& cell) {
  if (quiet_) return;
  InvoerFoutFlag() = 0;
  cell.selectAll();
}

void Varoctrl::CellLostFocus(CellBox& cell) {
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

void Varoctrl::CellMouseMove(CellBox& cell) {
  if (cell.Ref().array != CellArray::kRL) return;
  const ModelCell element = ModelCellOf(context_.tableau, cell.Ref());
  if (!cell.isReadOnly() || !element.inside) {
    cell.setToolTip(QString());
    return;
  }
  cell.setToolTip(QString::fromStdString(GeneralNumberText(context_.tableau.dblRL[element.row])));
}

bool Varoctrl::Validate(CellBox& cell) {
  const std::string typed = cell.text().toStdString();
  switch (ValidateCellEntry(context_.tableau, cell.Ref(), typed, intLaatsteToets_)) {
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

void Varoctrl::Refuse(CellBox& cell) {
  context_.tableau.intMeldingNr = kMeldingInvoerfout;
  ShowfrmMelding();
  InvoerFoutFlag() = 1;
  QApplication::beep();
  FocusQuietly(cell);
  cell.selectAll();
}

// ---- Navigation ----

bool Varoctrl::ValidateLeaving(CellRef ref) {
  CellLostFocus(grid_->Cell(ref));
  if (InvoerFoutFlag() > 0) {
    InvoerFoutFlag() = 0;
    return false;
  }
  return true;
}

void Varoctrl::GoTo(CellRef ref) {
  txtFocus_->setFocus(Qt::OtherFocusReason);
  FocusCell(ref);
}

void Varoctrl::FocusCell(CellRef ref) {
  grid_->Cell(ref).setFocus(Qt::OtherFocusReason);
}

void Varoctrl::Redraw() {
  tablaris::Redraw(context_);
}
void Varoctrl::SyncH() {
  SyncHScrollBar(context_);
}
void Varoctrl::SyncV() {
  SyncVScrollBar(context_);
}
void Varoctrl::SyncHV() {
  SyncScrollBars(context_);
}

// ---- Keys and focus ----

bool Varoctrl::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Alt+B, Alt+W, Alt+O and Alt+H are the control's keys, not the buttons' mnemonics.
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (IsAltMenuKey(VirtualKey(key.key()), ShiftState(key.modifiers()))) {
        event->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress:
      return KeyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
      // A scroll bar never keeps the focus.
      if (!quiet_ && (watched == &grid_->HScroll() || watched == &grid_->VScroll())) {
        FocusTxtFocus();
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// True when the key is used up and must not reach the box.
bool Varoctrl::KeyPressed(const QKeyEvent& event) {
  if (!isEnabled()) return false;
  const int shift = ShiftState(event.modifiers());
  // Tab in a cell goes to a catcher, which moves on once the cell has been left.
  if (FocusedCell() && VirtualKey(event.key()) == kKeyTab && (shift & ~kShiftBit) == 0) {
    (event.key() == Qt::Key_Backtab || shift == kShiftBit ? txtShiftTab_ : txtTab_)
        ->setFocus(Qt::TabFocusReason);
    return true;
  }
  int keyCode = VirtualKey(event.key());
  UserControl_KeyDown(keyCode, shift);
  const int typed = KeyAscii(event);
  int keyAscii = typed;
  if (keyAscii != 0) UserControl_KeyPress(keyAscii);
  return keyCode == 0 || (typed != 0 && keyAscii == 0);
}

void Varoctrl::UserControl_KeyDown(int& keyCode, int shift) {
  txtFocus_->clear();
  if (IsAltMenuKey(keyCode, shift)) {
    const MenuButton button = MenuOfKey(keyCode);
    keyCode = 0;
    FocusTxtFocus();
    // The focus stays in a cell whose entry was refused; the menu then stays closed.
    if (QApplication::focusWidget() != txtFocus_) return;
    PopUpMenu(button, HeaderStrip::ButtonLeftTwips(button) + kPopUpRightOfButton);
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
  NavigateCells(context_.tableau, *this, CellArrayName(cell->Ref().array), cell->Ref().index,
                keyCode, shift);
}

void Varoctrl::UserControl_KeyPress(int& keyAscii) {
  if (keyAscii == kKeyEnter) {
    keyAscii = 0;
  } else if (keyAscii == kKeyEscape) {
    keyAscii = 0;
    // Esc marks only an edit that is being left, so it can never undo a later one.
    if (CellBox* cell = FocusedCell();
        cell && cell->text().toStdString() != StoredText(context_.tableau, cell->Ref())) {
      intLaatsteToets_ = kEscapeKey;
    }
    FocusTxtFocus();
  }
}

bool Varoctrl::Holds(const QWidget* widget) const {
  return widget && (widget == this || isAncestorOf(widget));
}

bool Varoctrl::HoldsFocusTarget(bool withScrollBars) const {
  QWidget* focus = QApplication::focusWidget();
  if (!Holds(focus)) return false;
  if (FocusedCell()) return true;
  for (const char* name : kFocusKeepingButtons) {
    if (focus->objectName() == QLatin1String(name)) return true;
  }
  return withScrollBars && (focus == &grid_->HScroll() || focus == &grid_->VScroll());
}

void Varoctrl::OnFocusChanged(QWidget* old, QWidget* now) {
  if (quiet_) return;
  if (Holds(now) && !Holds(old)) UserControl_EnterFocus();
  if (Holds(old) && !Holds(now)) SetHeaderActive(kFalse);
}

void Varoctrl::UserControl_EnterFocus() {
  if (!HoldsFocusTarget(true)) FocusTxtFocus();
  SetHeaderActive(kTrue);
  UserControl_Click();
}

void Varoctrl::UserControl_Click() {
  if (HoldsFocusTarget(false)) return;
  FocusTxtFocus();
  SetHeaderActive(kTrue);
}

void Varoctrl::FrameHead_Click() {
  SetHeaderActive(kTrue);
  if (!Holds(QApplication::focusWidget())) FocusTxtFocus();
}

void Varoctrl::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  UserControl_Click();
}

void Varoctrl::CatcherGotFocus(int shift) {
  if (quiet_) return;
  const std::string name = strVerlatenCel_;
  const int index = intVerlatenIndex_;
  int keyCode = kKeyTab;
  NavigateCells(context_.tableau, *this, name, index, keyCode, shift);
  ForgetLeftCell();
}

void Varoctrl::ForgetLeftCell() {
  strVerlatenCel_.clear();
  intVerlatenIndex_ = -1;
}

void Varoctrl::SetHeaderActive(Bool16 blnActief) {
  header_->SetHeaderActive(blnActief);
}

void Varoctrl::FocusQuietly(QWidget& widget) {
  ++quiet_;
  widget.setFocus(Qt::OtherFocusReason);
  // After a modal window the window manager gives the control's window its activation back a
  // moment later; the handlers that run on next (a refusal taking the focus back, a move to
  // the next cell) need the focus now.
  if (!window()->isActiveWindow()) QApplication::setActiveWindow(window());
  --quiet_;
}

// ---- Lifecycle and paint ----

void Varoctrl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) ShowControl(context_);
}

void Varoctrl::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  TableauGrid::PaintLines(*this);
}

}  // namespace tablaris
