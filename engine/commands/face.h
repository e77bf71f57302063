#pragma once

#include <optional>
#include <string>

#include "engine/model/menu_state.h"
#include "engine/model/problem_setup.h"

namespace tablaris {

enum class ColumnDialog {
  kNormeren,  // frmKolommen_normeren: writes intNormeerKolom
  kVegen,     // frmKolommen_vegen: writes intPivotKolom and intPivotRij
};

// What the common file dialog is set to before it is shown.
struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;    // "Simplex tableau|*.tbl"
  std::string fileName;  // "*.tbl"
  int flags = 0;
};

// Everything the engine needs that is not its own: the control's screen, its windows and
// menus, the event loop and the file dialog. The control implements it; tests record it.
class Face {
 public:
  virtual ~Face() = default;

  virtual void RefreshTableau(int eersteKolom, int eersteRij) = 0;

  // Modal windows; each disables the control while it is open. The message window shows the
  // text that intMeldingNr and strMelding select, the error window strFoutmelding.
  virtual void ShowfrmMelding() = 0;
  virtual void ShowfrmPivotelement() = 0;
  virtual void ShowfrmFoutmelding() = 0;
  virtual void ShowBasisOplossing() = 0;
  // The About window, frmAboutVaro.
  virtual void ShowAboutBox() {}

  // Modal dialogs that write their choice into the model and raise blnUitvoeren on OK.
  virtual void ShowNewProblemDialog(ProblemKind kind) = 0;
  virtual void ShowColumnDialog(ColumnDialog dialog) = 0;

  // The chosen path, or nothing when the learner cancelled.
  virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
  // The tableau shown is now the one of the file at path, opened or saved as, or of no file
  // (""): a new problem. A window may name it.
  virtual void TableauFileShown(const std::string& path) { static_cast<void>(path); }

  // The menu state changed (engine/model/menu_state.h owns it): the face shows it.
  virtual void ShowMenuChecked(MenuItem item, bool checked) = 0;
  virtual void ShowMenuEnabled(MenuItem item, bool enabled) = 0;

  // The click handler of "&Grafisch": toggles the graph and draws it when it turns it on.
  virtual void mnu_Grafiek_Click() = 0;
  // A problem set up or read: the graph hidden and its picture white, so that the new problem
  // is never drawn over the old one.
  virtual void HideGraph() = 0;

  // The keyboard focus to the hidden box txtFocus; a cell being edited validates first.
  virtual void FocusTxtFocus() = 0;
  // The first show: the control takes the focus and its header shows as active.
  virtual void ActivateOnFirstShow() = 0;

  // Scroll-bar values and ranges; the engine gates the change events around these calls.
  virtual void SetHScrollValue(int value) = 0;
  virtual void SetVScrollValue(int value) = 0;
  virtual void SetHScrollRange(int minimum, int maximum, int value) = 0;
  virtual void SetVScrollRange(int minimum, int maximum, int value) = 0;

  virtual void ProcessPendingEvents() = 0;
  // The pause of automatic sweeping, during which no events are processed; what the learner
  // typed or clicked meanwhile is dropped afterwards, never taken.
  virtual void PauseOneSecond() = 0;
};

}  // namespace tablaris
