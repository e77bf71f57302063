#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/commands/engine_context.h"

namespace tablaris {

// One mark of the menu state (engine/model/menu_state.h) as a test reads or sets it directly, as
// the state stood before a command: setting it shows nothing.
class MenuMark {
 public:
  explicit MenuMark(bool& mark) : mark_(&mark) {}
  explicit MenuMark(Bool16& mark) : bool16_(&mark) {}
  operator bool() const { return mark_ ? *mark_ : *bool16_ == kTrue; }  // NOLINT
  MenuMark& operator=(bool on);

 private:
  bool* mark_ = nullptr;
  Bool16* bool16_ = nullptr;
};

// The check marks or the enabling of the menu state, by item.
class MenuMarks {
 public:
  MenuMarks(Tableau& tableau, MenuState& menus, bool checks)
      : tableau_(tableau), menus_(menus), checks_(checks) {}
  MenuMark operator[](MenuItem item);

 private:
  Tableau& tableau_;
  MenuState& menus_;
  bool checks_;
};

// A face that records every call as a line ("RefreshTableau 1 1", "Check Breuken on",
// "Melding Modelfout!") and lets a test play the learner in the dialogs. The menu state it
// shows is the control's, which checked and enabled reach.
class RecordingFace : public Face {
 public:
  RecordingFace(Tableau& tableau, ControlState& control)
      : checked(tableau, control.menus, true),
        enabled(tableau, control.menus, false),
        tableau_(tableau),
        control_(control) {}

  std::vector<std::string> calls;
  MenuMarks checked;
  MenuMarks enabled;

  // What the learner does in each window; unset: the window is closed without a choice.
  std::function<void()> onNewProblemDialog;
  std::function<void(ColumnDialog)> onColumnDialog;
  std::function<void()> onMessage;  // runs while the message window is open
  std::function<void()> onPause;    // runs during the pause of a step
  std::optional<std::string> chosenFile;
  std::vector<FileDialogRequest> fileRequests;

  // The calls that begin with prefix, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
  // Messages shown, in order.
  std::vector<std::string> Messages() const;
  int Count(const std::string& call) const;

  void RefreshTableau(int eersteKolom, int eersteRij) override;
  void ShowfrmMelding() override;
  void ShowfrmPivotelement() override;
  void ShowfrmFoutmelding() override;
  void ShowBasisOplossing() override;
  void ShowAboutBox() override;
  void ShowNewProblemDialog(ProblemKind kind) override;
  void ShowColumnDialog(ColumnDialog dialog) override;
  std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
  bool IsMenuChecked(MenuItem item) const;
  bool IsMenuEnabled(MenuItem item) const;
  void ShowMenuChecked(MenuItem item, bool on) override;
  void ShowMenuEnabled(MenuItem item, bool on) override;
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

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }

  // Scroll-bar calls note whether the change events were gated meanwhile.
  std::string Gate() const { return control_.blnScrollen == kFalse ? " gated" : " live"; }

  const Tableau& tableau_;
  const ControlState& control_;
};

// A model, control members and a recording face wired together, for one test.
struct EngineFixture {
  Tableau tableau;
  ControlState control;
  RecordingFace face{tableau, control};
  EngineContext context{tableau, control, face};
};

}  // namespace tablaris
