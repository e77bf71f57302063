#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/page/blocked_close.h"
#include "host/page/page.h"
#include "host/scripting/page_scripts.h"

class QBoxLayout;
class QHBoxLayout;
class QScrollArea;

namespace tablaris {

class ControlFactory;
class ControlServer;
class IObjectSafety;
class TrailToolBar;
class Varoctrl;

// What the container of a page takes from outside: the control's server, whom it asks
// whether a control is safe (the control itself unless a test puts another here), and where
// the page's code writes, and whether anyone watches (unattended, a modal window's time is
// the code's).
struct PageHost {
  ControlServer* server = nullptr;
  std::function<IObjectSafety&(ControlFactory&)> safety;
  ScriptOutput output = ScriptOutput::Standard();
  std::chrono::milliseconds scriptLimit = kScriptTimeLimit;
  std::chrono::milliseconds scriptBudget = kPageScriptBudget;
  std::size_t scriptMemory = kScriptMemoryLimit;
  bool unattended = false;
};

// A lesson page in a window under the tool bar of the learner's trail: its text around its
// objects in document order, each object of the control's class id a control that has been
// initialised and has read its parameters, any other a grey box. The controls are shown with
// the window; then RunScripts. A page taller than the window scrolls. What goes wrong in the
// page's code is said in the page, under its first control. Closing the window ends the code
// that runs and the page's program.
class PageWindow : public QWidget {
  Q_OBJECT

 public:
  PageWindow(const Page& page, const std::string& pagePath, PageHost host);

  // The page's scripts, in document order, once every object has been shown.
  void RunScripts();

  const std::vector<Varoctrl*>& Controls() const { return controls_; }
  TrailToolBar& ToolBar() { return *toolBar_; }
  // The page itself, inside the window's scroll area.
  QWidget& Content() { return *content_; }
  PageScripts& Scripts() { return scripts_; }

 signals:
  // The window was closed: nothing of the page runs any more.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Add(const PageText& text);
  void Add(const PageObject& object);
  void Add(const PageButton& button);
  void AddControl(const PageObject& object, ControlFactory& factory);
  void AddMissing(const PageObject& object, const std::string& caption, const std::string& why);
  void AddNote(const std::string& text);
  void AddScriptNote(const std::string& text);
  void FitToPage();

  const std::vector<PageScript> pageScripts_;
  const int externalScripts_;
  const int otherLanguageScripts_;
  PageHost host_;
  PageScripts scripts_;
  TrailToolBar* toolBar_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QBoxLayout* layout_ = nullptr;
  QHBoxLayout* buttonRow_ = nullptr;  // the row the next button joins, when the last block was one
  int scriptNotes_ = 0;               // the notes of the code so far
  std::vector<Varoctrl*> controls_;
  BlockedClose blockedClose_{*this, [this] { return scripts_.Running(); }};
  bool closing_ = false;
  bool tooManyControls_ = false;
};

}  // namespace tablaris
