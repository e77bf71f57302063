#pragma once

namespace tablaris {

class Varoctrl;

// "Uitwerking opslaan...": the learner's worked solution so far, written as a handout to a file
// chosen in the common file dialog; a file it cannot write is reported in a message window.
// A cell being edited is left first, as before every command.
void SaveTrailAsHandout(Varoctrl& via);

}  // namespace tablaris
