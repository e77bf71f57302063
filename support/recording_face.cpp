/*
 * Plays the user interface for tests by writing each call of the face as a line of text in one
 * list, in call order. Some windows and the pause then run a hook, if the test has set one, so a
 * test can act in the middle of a command. The queries select lines by prefix or by exact text, so
 * a changed wording here changes what tests must expect. Menu marks bypass the list: they read and
 * write the tableau and the menu state directly.
 */
#include "support/recording_face.h"

#include <algorithm>

#include "engine/commands/messages.h"

namespace tablaris {
namespace {

const char* MenuName(MenuItem item) {
  switch (item) {
    case MenuItem::kInvullen:
      return "Invullen";
    case MenuItem::kInvullenAfsluiten:
      return "InvullenAfsluiten";
    case MenuItem::kBreuken:
      return "Breuken";
    case MenuItem::kGrafiek:
      break;
  }
  return "Grafiek";
}

// Puts a blank before each number, so the result joins straight onto a call's name: {1, 2} gives "
// 1 2".
std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (int v : values)
    text += " " + std::to_string(v);
  return text;
}

}  // namespace

// The constructors set exactly one of the two pointers. A Bool16 is written as kTrue or kFalse
// because reading it back counts kTrue alone as on.
MenuMark& MenuMark::operator=(bool on) {
  if (mark_) {
    *mark_ = on;
  } else {
    *bool16_ = on ? kTrue : kFalse;
  }
  return *this;
}

// Enabling is kept in the menu state for each item, so that case comes first; a check mark that
// belongs to the model is blnBreuken instead. The result refers to the stored mark, so assigning
// to it changes the state itself.
MenuMark MenuMarks::operator[](MenuItem item) {
  if (!checks_) return MenuMark(menus_.enabled[MenuState::Index(item)]);
  if (IsModelMark(item)) return MenuMark(tableau_.blnBreuken);
  return MenuMark(menus_.checked[MenuState::Index(item)]);
}

std::vector<std::string> RecordingFace::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 can match at the start only, so a prefix found later in
    // a line does not count.
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}

std::vector<std::string> RecordingFace::Messages() const {
  std::vector<std::string> texts;
  for (const std::string& call : CallsStartingWith("Melding "))
    texts.push_back(call.substr(8));
  return texts;
}

int RecordingFace::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingFace::RefreshTableau(int eersteKolom, int eersteRij) {
  Record("RefreshTableau" + Numbers({eersteKolom, eersteRij}));
}

void RecordingFace::ShowfrmMelding() {
  // Recorded before the hook runs, so lines that the hook causes come after the message.
  Record("Melding " + MeldingText(tableau_));
  if (onMessage) onMessage();
}

void RecordingFace::ShowfrmPivotelement() {
  Record("Pivotelement" + Numbers({tableau_.intPivotKolom, tableau_.intPivotRij}));
}

void RecordingFace::ShowfrmFoutmelding() {
  Record("Foutmelding " + tableau_.strFoutmelding);
}

void RecordingFace::ShowBasisOplossing() {
  Record("BasisOplossing");
}

void RecordingFace::ShowAboutBox() {
  Record("AboutBox");
}

void RecordingFace::ShowNewProblemDialog(ProblemKind kind) {
  Record(kind == ProblemKind::kBigM ? "NieuwBigM" : "NieuwSimplex");
  if (onNewProblemDialog) onNewProblemDialog();
}

void RecordingFace::ShowColumnDialog(ColumnDialog dialog) {
  Record(dialog == ColumnDialog::kVegen ? "KolommenVegen" : "KolommenNormeren");
  if (onColumnDialog) onColumnDialog(dialog);
}

std::optional<std::string> RecordingFace::ChooseFile(const FileDialogRequest& request) {
  Record(std::string("ChooseFile ") + (request.save ? "save" : "open"));
  fileRequests.push_back(request);
  return chosenFile;
}

bool RecordingFace::IsMenuChecked(MenuItem item) const {
  // The namespace is needed: the bare name would find this member, which hides the free function.
  return tablaris::IsMenuChecked(tableau_, control_.menus, item);
}

bool RecordingFace::IsMenuEnabled(MenuItem item) const {
  return control_.menus.Enabled(item);
}

void RecordingFace::ShowMenuChecked(MenuItem item, bool on) {
  Record(std::string("Check ") + MenuName(item) + (on ? " on" : " off"));
}

void RecordingFace::ShowMenuEnabled(MenuItem item, bool on) {
  Record(std::string("Enable ") + MenuName(item) + (on ? " on" : " off"));
}

void RecordingFace::mnu_Grafiek_Click() {
  // Setting the mark through checked records no "Check Grafiek" line; the click line is the one
  // trace in the list.
  checked[MenuItem::kGrafiek] = !IsMenuChecked(MenuItem::kGrafiek);
  Record("GrafiekClick");
}

void RecordingFace::HideGraph() {
  Record("HideGraph");
}

void RecordingFace::FocusTxtFocus() {
  Record("FocusTxtFocus");
}

void RecordingFace::ActivateOnFirstShow() {
  Record("ActivateOnFirstShow");
}

void RecordingFace::SetHScrollValue(int value) {
  Record("HScroll" + Numbers({value}) + Gate());
}

void RecordingFace::SetVScrollValue(int value) {
  Record("VScroll" + Numbers({value}) + Gate());
}

void RecordingFace::SetHScrollRange(int minimum, int maximum, int value) {
  Record("HScrollRange" + Numbers({minimum, maximum, value}) + Gate());
}

void RecordingFace::SetVScrollRange(int minimum, int maximum, int value) {
  Record("VScrollRange" + Numbers({minimum, maximum, value}) + Gate());
}

void RecordingFace::ProcessPendingEvents() {
  Record("ProcessEvents");
}

void RecordingFace::PauseOneSecond() {
  Record("Pause");
  if (onPause) onPause();
}

}  // namespace tablaris
