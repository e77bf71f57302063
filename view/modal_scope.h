#pragma once

#include "engine/history/history.h"
#include "view/focus_protocol.h"

namespace tablaris {

// While a modal window is open the control is disabled and nothing is undone; the focus it had
// comes back when the window closes.
class ModalScope {
 public:
  explicit ModalScope(FocusProtocol& focus)
      : focus_(focus), hold_(focus.Context().history), had_(focus.LeaveForModal()) {}
  ~ModalScope() { focus_.BackFromModal(had_); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  FocusProtocol& focus_;
  HistoryHold hold_;
  FocusPlace had_;
};

}  // namespace tablaris
