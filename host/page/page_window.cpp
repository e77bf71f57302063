#include "host/page/page_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "control/control_factory.h"
#include "control/identity.h"
#include "control/object_safety.h"
#include "control/persisted_properties.h"
#include "control/varoctrl.h"
#include "engine/commands/property_bag.h"
#include "host/handout/handout.h"
#include "host/page/control_server.h"
#include "host/page/safety_query.h"
#include "host/program/container_window.h"
#include "host/program/trail_tool_bar.h"

namespace tablaris {

namespace {

// The page is one column as wide as the control, so its text lines up with it.
constexpr int kColumnWidth = 600;
constexpr int kMargin = 12;
constexpr int kSpacing = 8;
// The size of a box for an object that names no size.
constexpr int kMissingWidth = 600;
constexpr int kMissingHeight = 296;
const QColor kMissingGrey{192, 192, 192};
const QColor kNoteRed{176, 0, 0};
// Every control costs some megabytes, so a page cannot ask for thousands of them.
constexpr std::size_t kMostControls = 16;
// The tallest window a page gets; beyond it, and beyond the screen, the page scrolls.
constexpr int kTallestWindow = 1600;

constexpr char kNotSafeForData[] =
    "Het object is niet veilig voor de gegevens van deze pagina: de parameters zijn niet "
    "gelezen.";
constexpr char kNotSafeForScripts[] =
    "Het object is niet veilig voor scripts: de scripts van deze pagina kunnen het niet "
    "gebruiken.";

constexpr char kReadingStopped[] =
    "Het lezen is hier gestopt: de parameters daarna en de teksten zijn niet gelezen.";

// The reading's own description names the key and value that stopped it; counts that fit
// alone but not together have no key of their own, and leave the model as it was.
std::string PropertyErrorText(const PropertyError& error) {
  if (error.key.empty()) return error.description;
  return error.description + " " + kReadingStopped;
}

// Names are exact, as the reading matches them.
std::string UnknownParameterText(const std::string& name) {
  return "Onbekende parameter \"" + name +
         "\": het tableau kent hem niet en heeft hem niet gelezen (hoofdletters en kleine "
         "letters tellen mee).";
}

// The box of an object that is not shown, as a browser shows an object whose class it does not
// have; the container says so when the class is not the control's.
std::string ClassIdText(const std::string& classId) {
  return "clsid:\n" + classId;
}

std::string OtherClassText(const std::string& classId) {
  return "Dit object is niet het besturingselement " + std::string(kControlClassName) + ".\n" +
         ClassIdText(classId);
}

// A note of the page in red, as wide as the page's column.
QLabel* RedNote(const std::string& text, const char* name, QWidget* content) {
  auto* note = new QLabel(QString::fromStdString(text), content);
  note->setObjectName(name);
  note->setWordWrap(true);
  note->setFixedWidth(kColumnWidth);
  QPalette palette = note->palette();
  palette.setColor(QPalette::WindowText, kNoteRed);
  note->setPalette(palette);
  return note;
}

IObjectSafety& OwnSafety(ControlFactory& factory) {
  return factory.Safety();
}

// The offscreen screen's size says nothing of the window it may hold, so an unattended
// picture shows a page up to the tallest window.
int TallestWindowOn(const QScreen* screen) {
  if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen")) {
    return kTallestWindow;
  }
  return std::min(kTallestWindow, screen->availableGeometry().height());
}

}  // namespace

PageWindow::PageWindow(const Page& page, const std::string& pagePath, PageHost host)
    : pageScripts_(page.scripts),
      externalScripts_(page.externalScripts),
      otherLanguageScripts_(page.otherLanguageScripts),
      host_(std::move(host)),
      scripts_(pagePath, host_.output, host_.scriptLimit, host_.scriptBudget) {
  scripts_.SetNotes([this](const std::string& text) { AddScriptNote(text); });
  scripts_.SetUnattended(host_.unattended);
  scripts_.LimitMemory(host_.scriptMemory);
  if (!host_.safety) host_.safety = OwnSafety;
  // A page without a title is named by its file, as a browser names it.
  const QString title =
      page.title.empty() ? WindowTitle(pagePath) : QString::fromStdString(page.title);
  setWindowTitle(title);
  scripts_.SetWindow(this, title);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // A step goes back into the control that took it; the first stands in for one that is gone.
  // The page lives in the module beside the handout writers.
  toolBar_ = new TrailToolBar(
      *this, [this] { return controls_.empty() ? nullptr : controls_.front(); }, WriteHandout);
  outer->addWidget(toolBar_);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The page's own widgets take the focus, never the area around them.
  scroll_->setFocusPolicy(Qt::NoFocus);
  outer->addWidget(scroll_);
  content_ = new QWidget;
  content_->setObjectName("page");
  layout_ = new QVBoxLayout(content_);
  layout_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout_->setSpacing(kSpacing);
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  for (const PageBlock& block : page.blocks) {
    std::visit([this](const auto& b) { Add(b); }, block);
  }
  scroll_->setWidget(content_);
  FitToPage();
  connect(&scripts_, &PageScripts::closeRequested, this, [this] {
    closing_ = true;
    // After the code that asked has run to its end.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  });
}

// As large as the page under the tool bar, up to the tallest window; a scrolled page keeps its
// whole width.
void PageWindow::FitToPage() {
  content_->adjustSize();
  const int toolBar = toolBar_->sizeHint().height();
  const int height = std::min(content_->height(), TallestWindowOn(screen()) - toolBar);
  const int bar =
      height < content_->height() ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
  resize(content_->width() + bar, toolBar + height);
}

void PageWindow::Add(const PageText& text) {
  buttonRow_ = nullptr;
  auto* label = new QLabel(QString::fromStdString(text.html), content_);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setFixedWidth(kColumnWidth);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout_->addWidget(label);
}

void PageWindow::Add(const PageButton& button) {
  if (!buttonRow_) {
    buttonRow_ = new QHBoxLayout;
    layout_->addLayout(buttonRow_);
    buttonRow_->addStretch();
  }
  auto* push = new QPushButton(QString::fromStdString(button.caption), content_);
  // Before the stretch, so the row fills from the left.
  buttonRow_->insertWidget(buttonRow_->count() - 1, push);
  connect(push, &QPushButton::clicked, this, [this, code = button.onclick, line = button.line] {
    if (!code.empty()) scripts_.RunHandler(code, line);
  });
}

void PageWindow::Add(const PageObject& object) {
  buttonRow_ = nullptr;
  if (!host_.server) return AddMissing(object, ClassIdText(object.classId), "");
  if (!host_.server->Serves(object.classId)) {
    // Without the control's plugin no class is known: the page may well name the control.
    const std::string& problem = host_.server->Problem();
    if (!problem.empty()) return AddMissing(object, ClassIdText(object.classId), problem);
    return AddMissing(object, OtherClassText(object.classId), "");
  }
  ControlFactory* factory = host_.server->Factory();
  if (!factory) return AddMissing(object, ClassIdText(object.classId), host_.server->Problem());
  if (controls_.size() == kMostControls) {
    // Said once, under the first object left out.
    const bool first = !tooManyControls_;
    tooManyControls_ = true;
    return AddMissing(object, ClassIdText(object.classId),
                      first ? "Deze pagina heeft meer dan " + std::to_string(kMostControls) +
                                  " tableaus; de volgende worden niet getoond."
                            : "");
  }
  AddControl(object, *factory);
}

// Create (which initialises), read the parameters, and show with the window: the order of a
// control's start. The container asks first whether the control is safe for each use.
void PageWindow::AddControl(const PageObject& object, ControlFactory& factory) {
  Varoctrl* control = factory.CreateControl(content_);
  controls_.push_back(control);
  layout_->addWidget(control);
  IObjectSafety& safety = host_.safety(factory);
  if (IsSafeFor(safety, kIID_IPersistPropertyBag, kSafeForUntrustedData)) {
    if (const auto error = ReadProperties(*control, object.params)) {
      AddNote(PropertyErrorText(*error));
    }
    for (const auto& [name, value] : object.params) {
      if (!IsPropertyKey(name)) AddNote(UnknownParameterText(name));
    }
  } else {
    AddNote(kNotSafeForData);
  }
  if (IsSafeFor(safety, kIID_IDispatch, kSafeForUntrustedCaller)) {
    scripts_.AddControl(object.id, *control);
  } else {
    AddNote(kNotSafeForScripts);
  }
}

// A grey box of the object's size with that caption, and why it is there when that needs
// saying.
void PageWindow::AddMissing(const PageObject& object, const std::string& caption,
                            const std::string& why) {
  auto* box = new QLabel(QString::fromStdString(caption), content_);
  box->setObjectName("missingObject");
  box->setAlignment(Qt::AlignCenter);
  // The object's size, but never smaller than its text.
  const QSize text = box->sizeHint() + QSize(2 * kMargin, 2 * kMargin);
  box->setFixedSize(std::max(object.width > 0 ? object.width : kMissingWidth, text.width()),
                    std::max(object.height > 0 ? object.height : kMissingHeight, text.height()));
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, kMissingGrey);
  box->setPalette(palette);
  layout_->addWidget(box);
  if (!why.empty()) AddNote(why);
}

void PageWindow::AddNote(const std::string& text) {
  layout_->addWidget(RedNote(text, "pageNote", content_));
}

// Under the first control, in the order they came; at the top of a page without one.
void PageWindow::AddScriptNote(const std::string& text) {
  QLabel* note = RedNote(text, "scriptNote", content_);
  note->setTextFormat(Qt::PlainText);
  const int first = controls_.empty() ? -1 : layout_->indexOf(controls_.front());
  layout_->insertWidget(first + 1 + scriptNotes_++, note);
  // Once the code has run: a window just shown may not yet have the size it was given.
  QMetaObject::invokeMethod(this, &PageWindow::FitToPage, Qt::QueuedConnection);
}

// The code that runs waits in a modal window of its own, or will stop at once; it then unwinds
// with no window to open and no call to make, and the program ends with the page.
void PageWindow::closeEvent(QCloseEvent* event) {
  closing_ = true;
  scripts_.End();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialog->isVisible() && dialog->isModal()) dialog->reject();
  }
  QWidget::closeEvent(event);
  emit closed();
}

void PageWindow::RunScripts() {
  if (externalScripts_ > 0)
    scripts_.ReportPage("scripts uit andere bestanden (src) worden niet geladen.");
  if (otherLanguageScripts_ > 0) {
    scripts_.ReportPage(
        "scripts in een andere taal dan JavaScript (zoals VBScript) worden niet uitgevoerd.");
  }
  for (const PageScript& script : pageScripts_) {
    if (closing_) return;
    scripts_.RunScript(script.code, script.line);
  }
}

}  // namespace tablaris
