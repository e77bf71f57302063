#pragma once

namespace tablaris {

// Processes the pending events, discarding every key, mouse, wheel and touch event among
// them: what the learner did while the control was not listening is not taken.
void DropPendingInput();

}  // namespace tablaris
