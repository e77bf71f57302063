#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/face.h"

namespace tablaris {

// A face without a screen: it keeps the menu state, which the fill-in switch and the history
// read, and does nothing else. The worked solution runs the engine on it; benchmarks time the
// engine alone on it, and fuzzing runs fast.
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
  bool IsMenuChecked(MenuItem item) const override { return checked_[Index(item)]; }
  void SetMenuChecked(MenuItem item, bool on) override { checked_[Index(item)] = on; }
  bool IsMenuEnabled(MenuItem item) const override { return enabled_[Index(item)]; }
  void SetMenuEnabled(MenuItem item, bool on) override { enabled_[Index(item)] = on; }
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

 private:
  static std::size_t Index(MenuItem item) { return static_cast<std::size_t>(item); }

  static constexpr std::size_t kItems = static_cast<std::size_t>(MenuItem::kGrafiek) + 1;
  std::array<bool, kItems> checked_{};
  std::array<bool, kItems> enabled_{};
};

}  // namespace tablaris
