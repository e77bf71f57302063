#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "host/program/handout_command.h"

namespace tablaris {

class TrailToolBar;
class Varoctrl;

// The title of a window of varo: the name of the file it shows, then the program's, as desktop
// programs name their windows ("werk.tbl – Tablaris"); the program's alone for no file.
QString WindowTitle(const std::string& file);

// varo's window: the tool bar of the learner's trail over one control, at the control's fixed
// size, on the default problem until a tableau file is opened in it. Its title names the file
// last opened or saved as, until a new problem is set up. Its tool bar writes handouts with
// writeHandout.
class ContainerWindow : public QWidget {
 public:
  explicit ContainerWindow(HandoutWriter writeHandout);

  Varoctrl& Control() { return *control_; }
  TrailToolBar& ToolBar() { return *toolBar_; }

  // Opens the tableau file named on the command line as the Open command does; "" opens
  // nothing. What went wrong, naming the file, or nothing when it opened. Unlike the Open
  // command, which passes over a file that is not a tableau in silence, the command line
  // asked for this one file and says why it is not shown.
  std::optional<std::string> OpenStartFile(const std::string& file);

  // The same on screen: a failure is shown in frmFoutmelding once the event loop runs.
  void StartOnScreen(const std::string& file);

  // Why the file named on the command line is not shown, in frmFoutmelding once the event
  // loop runs.
  void ReportOnScreen(const std::string& failure);

 private:
  Varoctrl* control_ = nullptr;
  TrailToolBar* toolBar_ = nullptr;
};

}  // namespace tablaris
