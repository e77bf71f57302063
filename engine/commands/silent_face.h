#pragma once

#include <optional>
#include <string>

#include "engine/commands/face.h"

namespace tablaris {

// A face without a screen: it does nothing. The worked solution runs the engine on it; benchmarks
// time the engine alone on it, and fuzzing runs fast.
class SilentFace : public Face {
 public:
  void RefreshTableau(int, int) override {}
  void ShowfrmMelding() override {}
  void ShowfrmPivotelement() override {}
  void ShowfrmFoutmelding() override {}
  void ShowBasisOplossing() override {}
  void ShowNewProblemDialog(ProblemKind) override {}
  void ShowColumnDialog(ColumnDialog) override {}
  std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return {}; }
  void ShowMenuChecked(MenuItem, bool) override {}
  void ShowMenuEnabled(MenuItem, bool) override {}
  void mnu_Grafiek_Click() override {}
  void HideGraph() override {}
  void FocusTxtFocus() override {}
  void ActivateOnFirstShow() override {}
  void SetHScrollValue(int) override {}
  void SetVScrollValue(int) override {}
  void SetHScrollRange(int, int, int) override {}
  void SetVScrollRange(int, int, int) override {}
  void ProcessPendingEvents() override {}
  void PauseOneSecond() override {}
};

}  // namespace tablaris
