// The control's focus and keys over a surface that moves the focus as a toolkit does: the box
// left hears of it first, then the box reached if the focus is still going there, then the
// control as a whole. These are the rules every face is held to.
#include "face/focus_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/model/problem_setup.h"
#include "support/recording_face.h"

namespace tablaris {
namespace {

const CellRef kFirstCoefficient{CellArray::kTableau, 1};
const CellRef kSecondCoefficient{CellArray::kTableau, 2};
const CellRef kLastOfRowF{CellArray::kRijF, 2};  // two decision variables

bool Same(const FocusPlace& a, const FocusPlace& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == FocusKind::kCell)
    return a.cell.array == b.cell.array && a.cell.index == b.cell.index;
  return a.box == b.box;
}

bool Held(const FocusPlace& place) {
  return place.kind != FocusKind::kOutside && place.kind != FocusKind::kCellElsewhere;
}

std::string Named(const FocusPlace& place) {
  switch (place.kind) {
    case FocusKind::kCell:
      return std::string(CellArrayName(place.cell.array)) + "(" + std::to_string(place.cell.index) +
             ")";
    case FocusKind::kTxtFocus:
      return "txtFocus";
    case FocusKind::kTxtTab:
      return "txtTab";
    case FocusKind::kTxtShiftTab:
      return "txtShiftTab";
    case FocusKind::kScrollBar:
      return "scroll bar";
    case FocusKind::kBox:
      return place.name;
    case FocusKind::kCellElsewhere:
      return "another control's cell";
    case FocusKind::kOutside:
      break;
  }
  return "outside";
}

FocusPlace Box(const char* name, int number) {
  FocusPlace place = PlaceOf(FocusKind::kBox);
  place.name = name;
  place.box = number;
  return place;
}

// A face without a screen: its focus, the texts its cells show (the model's, unless typed
// over), and a line for each thing it shows the learner.
class RecordingSurface : public FocusSurface {
 public:
  explicit RecordingSurface(const Tableau& tableau) : tableau_(tableau) {}

  FocusRules* rules = nullptr;
  // The window's focus: the focus itself while the window is active.
  FocusPlace windowFocus = PlaceOf(FocusKind::kTxtFocus);
  bool windowActive = true;
  bool enabled = true;
  bool watchingPresses = false;
  std::map<std::pair<int, int>, std::string> shown;
  std::vector<std::string> calls;

  void Type(CellRef cell, const std::string& text) { shown[Key(cell)] = text; }
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // The learner or the window manager moves the focus.
  void Put(const FocusPlace& place) { MoveFocus(place); }

  FocusPlace FocusNow() const override {
    return windowActive ? windowFocus : PlaceOf(FocusKind::kOutside);
  }
  FocusPlace FocusToComeBack() const override { return windowFocus; }

  void MoveFocus(const FocusPlace& place) override {
    if (!enabled && Held(place)) return;
    // A window without its activation only notes where its focus will be.
    if (!windowActive) {
      windowFocus = place;
      return;
    }
    if (Same(place, windowFocus)) return;
    const FocusPlace left = windowFocus;
    windowFocus = place;
    if (left.kind == FocusKind::kCell) rules->CellLostFocus(left.cell);
    if (Same(windowFocus, place)) Arrive(place);
    rules->FocusChanged(Held(left), Held(windowFocus));
  }
  std::string CellText(CellRef cell) const override {
    const auto typed = shown.find(Key(cell));
    return typed != shown.end() ? typed->second : StoredText(tableau_, cell);
  }
  void ShowCellText(CellRef cell, const std::string& text) override { shown[Key(cell)] = text; }
  void SelectCellText(CellRef cell) override { calls.push_back("select " + Named(PlaceOf(cell))); }
  void ClearTxtFocus() override {}
  void Beep() override { calls.push_back("beep"); }
  void SetHeaderActive(Bool16 blnActief) override {
    calls.push_back(blnActief == kTrue ? "header active" : "header inactive");
  }
  void PopUpMenu(MenuButton button) override {
    calls.push_back("menu " + std::to_string(static_cast<int>(button)));
  }
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool on) override {
    // A box that is disabled loses the focus.
    if (!on && Held(windowFocus)) MoveFocus(PlaceOf(FocusKind::kOutside));
    enabled = on;
  }
  bool WindowActive() const override { return windowActive; }
  void ActivateWindow() override {
    calls.push_back("activate");
    windowActive = true;
    rules->FocusChanged(false, Held(windowFocus));
  }
  void WatchWindowPresses() override { watchingPresses = true; }

 private:
  static std::pair<int, int> Key(CellRef cell) {
    return {static_cast<int>(cell.array), cell.index};
  }
  void Arrive(const FocusPlace& place) {
    switch (place.kind) {
      case FocusKind::kCell:
        return rules->CellGotFocus(place.cell);
      case FocusKind::kTxtFocus:
      case FocusKind::kTxtTab:
      case FocusKind::kTxtShiftTab:
        return rules->FocusBoxGotFocus(place.kind);
      case FocusKind::kScrollBar:
        return rules->ScrollBarGotFocus();
      default:
        return;
    }
  }

  const Tableau& tableau_;
};

// A control on a problem of two variables and two rows, the focus in its first coefficient.
struct Control {
  Control() {
    tableau.NrBeslisVar = 2;
    tableau.NrKleinerGelijkVglen = 2;
    tableau.RecomputeDerivedCounts();
    EXPECT_TRUE(InitTableau(tableau));
    surface.rules = &rules;
    surface.Put(PlaceOf(kFirstCoefficient));
    surface.calls.clear();
  }

  std::string Focus() const { return Named(surface.FocusNow()); }
  bool Press(const struct KeyCase& key);
  // Tab refused once: the focus is back in the cell with the text still there.
  void RefuseOnce(const std::string& typed);

  Tableau tableau;
  ControlState control;
  RecordingFace face{tableau, control};
  EngineContext context{tableau, control, face, nullptr};
  RecordingSurface surface{tableau};
  FocusRules rules{context, surface};
};

struct KeyCase {
  const char* name;
  int keyCode, shift, keyAscii;
};

bool Control::Press(const KeyCase& key) {
  return rules.KeyPressed(key.keyCode, key.shift, key.keyAscii);
}

const KeyCase kTab{"Tab", kKeyTab, 0, '\t'};
const KeyCase kShiftTab{"Shift+Tab", kKeyTab, kShiftBit, 0};
const KeyCase kEnter{"Enter", kKeyEnter, 0, kKeyEnter};
const KeyCase kCtrlEnter{"Ctrl+Enter", kKeyEnter, kCtrlBit, 0};
const KeyCase kEsc{"Esc", kEscapeKey, 0, kEscapeKey};
const KeyCase kAltB{"Alt+B", 'B', kAltBit, 0};
const KeyCase kAltH{"Alt+H", 'H', kAltBit, 0};

void Control::RefuseOnce(const std::string& typed) {
  surface.Type(kFirstCoefficient, typed);
  Press(kTab);
  ASSERT_EQ(Focus(), "txtTableau(1)");
  ASSERT_EQ(FocusRules::InvoerFout(), 1);
  surface.calls.clear();
  face.calls.clear();
}

struct LeavingCase {
  KeyCase key;
  const char* typed;
  const char* focus;
  const char* shownAfter;
  const char* stored;
  bool refused;
  int menu;  // -1: none
};

void ExpectLeaving(Control& c, const LeavingCase& row) {
  EXPECT_TRUE(c.Press(row.key));
  EXPECT_EQ(c.Focus(), row.focus);
  EXPECT_EQ(c.surface.CellText(kFirstCoefficient), row.shownAfter);
  EXPECT_EQ(StoredText(c.tableau, kFirstCoefficient), row.stored);
  EXPECT_EQ(c.surface.Count("beep"), row.refused ? 1 : 0);
  EXPECT_EQ(c.face.Messages(),
            row.refused ? std::vector<std::string>{"Invoerfout!"} : std::vector<std::string>{});
  const std::vector<std::string> menus = c.surface.CallsStartingWith("menu ");
  EXPECT_EQ(menus, row.menu >= 0 ? std::vector<std::string>{"menu " + std::to_string(row.menu)}
                                 : std::vector<std::string>{});
  // The catchers forget the cell they left once they have moved on.
  EXPECT_EQ(c.rules.VerlatenCel(), "");
  EXPECT_EQ(c.rules.VerlatenIndex(), -1);
}

const int kBestand = static_cast<int>(MenuButton::kBestand);

// What a key does to the cell being edited: where the focus goes, what the cell shows and the
// model holds, and whether the learner hears the refusal. A refusal keeps the focus in the
// cell, the model untouched and the menus closed.
TEST(FocusRules, KeysLeaveACellThroughItsValidation) {
  const LeavingCase cases[] = {
      {kTab, "5", "txtTableau(2)", "5", "5", false, -1},
      {kTab, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kTab, "", "txtTableau(1)", "", " 0", true, -1},
      {kShiftTab, "2*3", "txtRij_F(2)", "2*3", "2*3", false, -1},
      {kShiftTab, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kEnter, "7", "txtTableau(2)", "7", "7", false, -1},
      {kEnter, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kCtrlEnter, "4", "txtTableau(1)", "4", "4", false, -1},
      {kCtrlEnter, "x", "txtTableau(1)", "x", " 0", true, -1},
      // Esc gives back what the model holds, even for a text it would refuse.
      {kEsc, "5", "txtFocus", " 0", " 0", false, -1},
      {kEsc, "x", "txtFocus", " 0", " 0", false, -1},
      {kAltB, "5", "txtFocus", "5", "5", false, kBestand},
      {kAltH, "5", "txtFocus", "5", "5", false, static_cast<int>(MenuButton::kHelp)},
      {kAltB, "x", "txtTableau(1)", "x", " 0", true, -1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.key.name) + " after \"" + row.typed + "\"");
    Control c;
    c.surface.Type(kFirstCoefficient, row.typed);
    ExpectLeaving(c, row);
  }
}

// After a refusal the cell holds the focus and the refused text: the same keys meet the same
// validation, once each, and Esc still gives back the stored text.
TEST(FocusRules, AfterARefusalEachKeyValidatesOnceMore) {
  const LeavingCase cases[] = {
      {kTab, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kShiftTab, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kEnter, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kAltB, "x", "txtTableau(1)", "x", " 0", true, -1},
      {kEsc, "x", "txtFocus", " 0", " 0", false, -1},
      // The learner mends the text: the refusal is over.
      {kTab, "3", "txtTableau(2)", "3", "3", false, -1},
      {kAltB, "3", "txtFocus", "3", "3", false, kBestand},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.key.name) + " after \"" + row.typed + "\"");
    Control c;
    c.RefuseOnce("x");
    c.surface.Type(kFirstCoefficient, row.typed);
    ExpectLeaving(c, row);
  }
}

// The keys that move through the cells, in reading order on the problem's cells; every move
// is used up, Left and Right alone are the box's caret keys.
TEST(FocusRules, KeysTourTheCells) {
  const KeyCase kDown{"Down", kKeyDown, 0, 0};
  const KeyCase kUp{"Up", kKeyUp, 0, 0};
  const KeyCase kCtrlRight{"Ctrl+Right", kKeyRight, kCtrlBit, 0};
  const KeyCase kCtrlLeft{"Ctrl+Left", kKeyLeft, kCtrlBit, 0};
  const struct {
    KeyCase key;
    CellRef from;
    std::vector<std::string> tour;
  } cases[] = {
      {kTab,
       {CellArray::kRijF, 1},
       {"txtRij_F(2)", "txtTableau(1)", "txtTableau(2)", "txtRL(1)", "txtTableau(6)",
        "txtTableau(7)", "txtRL(2)", "txtRij_F(1)"}},
      {kEnter, {CellArray::kRijF, 1}, {"txtRij_F(2)", "txtTableau(1)"}},
      {kCtrlRight, kSecondCoefficient, {"txtRL(1)", "txtTableau(6)"}},
      {kShiftTab, {CellArray::kRL, 2}, {"txtTableau(7)", "txtTableau(6)", "txtRL(1)"}},
      {kShiftTab, kFirstCoefficient, {"txtRij_F(2)", "txtRij_F(1)", "txtRij_F(1)"}},
      {kCtrlLeft, {CellArray::kRL, 1}, {"txtTableau(2)", "txtTableau(1)"}},
      {kDown, kLastOfRowF, {"txtTableau(2)", "txtTableau(7)", "txtTableau(7)"}},
      {kUp, {CellArray::kTableau, 7}, {"txtTableau(2)", "txtRij_F(2)", "txtRij_F(2)"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.key.name) + " from " + Named(PlaceOf(row.from)));
    Control c;
    c.surface.Put(PlaceOf(row.from));
    std::vector<std::string> tour;
    for (std::size_t i = 0; i < row.tour.size(); ++i) {
      EXPECT_TRUE(c.Press(row.key));
      tour.push_back(c.Focus());
    }
    EXPECT_EQ(tour, row.tour);
  }
  Control c;
  for (const int caretKey : {kKeyLeft, kKeyRight}) {
    EXPECT_FALSE(c.rules.KeyPressed(caretKey, 0, 0));
    EXPECT_EQ(c.Focus(), "txtTableau(1)");
  }
}

// Esc marks only the edit being left: pressed with nothing changed it leaves no mark that
// could undo a later edit.
TEST(FocusRules, EscWithoutAnEditLeavesNoMark) {
  Control c;
  EXPECT_TRUE(c.Press(kEsc));
  EXPECT_EQ(c.Focus(), "txtFocus");
  EXPECT_EQ(c.rules.LaatsteToets(), 0);
  c.surface.Put(PlaceOf(kFirstCoefficient));
  c.surface.Type(kFirstCoefficient, "8");
  c.surface.Put(PlaceOf(FocusKind::kTxtFocus));
  EXPECT_EQ(StoredText(c.tableau, kFirstCoefficient), "8");
}

// Only Enter and Esc are used up, wherever the focus is; the other characters reach the box,
// and a disabled control decides nothing.
TEST(FocusRules, OnlyEnterAndEscAreSwallowed) {
  Control c;
  c.surface.Put(PlaceOf(FocusKind::kTxtFocus));
  EXPECT_TRUE(c.Press(kEnter));
  EXPECT_TRUE(c.Press(kEsc));
  EXPECT_EQ(c.Focus(), "txtFocus");
  c.surface.Put(PlaceOf(kFirstCoefficient));
  EXPECT_FALSE(c.rules.KeyPressed('5', 0, '5'));
  EXPECT_FALSE(c.rules.KeyPressed(kUnhandledKey, 0, '+'));
  EXPECT_EQ(c.Focus(), "txtTableau(1)");
  c.surface.enabled = false;
  EXPECT_FALSE(c.Press(kEnter));
  EXPECT_FALSE(c.Press(kAltB));
  EXPECT_EQ(c.surface.Count("menu " + std::to_string(kBestand)), 0);
}

// Tab reaching a catcher from outside a cell moves no cell and leaves no memory.
TEST(FocusRules, TheCatchersMoveOnOnlyFromTheCellLeft) {
  Control c;
  c.surface.Put(PlaceOf(FocusKind::kTxtFocus));
  c.surface.Put(PlaceOf(FocusKind::kTxtTab));
  EXPECT_EQ(c.Focus(), "txtTab");
  EXPECT_EQ(c.rules.VerlatenCel(), "");
}

// The history's keys are the box's own text undo only while its edit is open; the Alt menu
// keys are always the control's.
TEST(FocusRules, HistoryKeysGoToTheWindowOutsideAnOpenEdit) {
  using Shortcut = FocusRules::Shortcut;
  const struct {
    const char* name;
    FocusPlace focus;
    const char* typed;  // nullptr: the cell shows the model's text
    int keyCode, shift;
    bool historyKey;
    Shortcut shortcut;
  } cases[] = {
      {"Ctrl+Z in txtFocus", PlaceOf(FocusKind::kTxtFocus), nullptr, 'Z', kCtrlBit, true,
       Shortcut::kWindow},
      {"Ctrl+Z in an unchanged cell", PlaceOf(kFirstCoefficient), nullptr, 'Z', kCtrlBit, true,
       Shortcut::kWindow},
      {"Ctrl+Y in an unchanged cell", PlaceOf(kFirstCoefficient), nullptr, 'Y', kCtrlBit, true,
       Shortcut::kWindow},
      {"Ctrl+Z in an open edit", PlaceOf(kFirstCoefficient), "5", 'Z', kCtrlBit, true,
       Shortcut::kBox},
      {"Ctrl+Shift+Z in an open edit", PlaceOf(kFirstCoefficient), "5", 'Z', kCtrlBit | kShiftBit,
       true, Shortcut::kBox},
      {"Ctrl+A in a cell", PlaceOf(kFirstCoefficient), nullptr, 'A', kCtrlBit, false,
       Shortcut::kBox},
      {"Alt+B in an open edit", PlaceOf(kFirstCoefficient), "5", 'B', kAltBit, false,
       Shortcut::kControl},
      {"Alt+O in txtFocus", PlaceOf(FocusKind::kTxtFocus), nullptr, 'O', kAltBit, false,
       Shortcut::kControl},
      {"Alt+Shift+B", PlaceOf(FocusKind::kTxtFocus), nullptr, 'B', kAltBit | kShiftBit, false,
       Shortcut::kBox},
      {"Alt+X", PlaceOf(FocusKind::kTxtFocus), nullptr, 'X', kAltBit, false, Shortcut::kBox},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Control c;
    if (row.typed) c.surface.Type(kFirstCoefficient, row.typed);
    c.surface.windowFocus = row.focus;
    EXPECT_EQ(c.rules.ShortcutOf(row.keyCode, row.shift, row.historyKey), row.shortcut);
  }
}

// A click on a scroll bar first leaves the cell: the bar gives the focus on to txtFocus and
// moves; after a refusal the cell keeps the focus and the bar stays still.
TEST(FocusRules, AScrollBarNeverKeepsTheFocusAndStaysStillForARefusal) {
  const struct {
    const char* from;
    const char* typed;
    const char* focus;
    bool barStill;
  } cases[] = {
      {"txtFocus", nullptr, "txtFocus", false},
      {"cell", nullptr, "txtFocus", false},
      {"cell", "5", "txtFocus", false},
      {"cell", "x", "txtTableau(1)", true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.from) + " " + (row.typed ? row.typed : ""));
    Control c;
    if (std::string(row.from) == "txtFocus") c.surface.Put(PlaceOf(FocusKind::kTxtFocus));
    if (row.typed) c.surface.Type(kFirstCoefficient, row.typed);
    c.surface.Put(PlaceOf(FocusKind::kScrollBar));
    EXPECT_EQ(c.Focus(), row.focus);
    EXPECT_EQ(c.rules.ScrollBarPressed(), row.barStill);
  }
}

// Entering the control: a cell, a menu button or a button of the graph keep the focus (a
// scroll bar gives it on as always); any other box gives it to txtFocus; the header turns
// active.
TEST(FocusRules, EnteringTheControlKeepsTheFocusOnlyInItsTargets) {
  const struct {
    FocusPlace to;
    const char* focus;
  } cases[] = {
      {PlaceOf(kSecondCoefficient), "txtTableau(2)"}, {Box("cmd_Opties", 1), "cmd_Opties"},
      {Box("cmdKopieren", 2), "cmdKopieren"},         {Box("lblVersie", 3), "txtFocus"},
      {PlaceOf(FocusKind::kScrollBar), "txtFocus"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(Named(row.to));
    Control c;
    c.surface.Put(PlaceOf(FocusKind::kOutside));
    EXPECT_EQ(c.surface.calls, std::vector<std::string>{"header inactive"});
    c.surface.calls.clear();
    c.surface.Put(row.to);
    EXPECT_EQ(c.Focus(), row.focus);
    EXPECT_EQ(c.surface.calls.back(), "header active");
  }
}

// A click on the header of a control that has not the focus gives it to txtFocus; a click on
// the control's background takes it from every box but a cell or a button that keeps it.
TEST(FocusRules, ClicksOnTheHeaderAndTheBackground) {
  Control c;
  c.surface.windowFocus = PlaceOf(FocusKind::kCellElsewhere);
  c.rules.HeaderClicked();
  EXPECT_EQ(c.Focus(), "txtFocus");
  c.surface.windowFocus = PlaceOf(kSecondCoefficient);
  c.rules.HeaderClicked();
  c.rules.Click();
  EXPECT_EQ(c.Focus(), "txtTableau(2)");
  c.surface.windowFocus = PlaceOf(FocusKind::kScrollBar);
  c.rules.Click();
  EXPECT_EQ(c.Focus(), "txtFocus");
}

// LeaveCell is false while any cell keeps the focus, another control's included.
TEST(FocusRules, LeaveCellFailsWhileACellKeepsTheFocus) {
  Control c;
  EXPECT_TRUE(c.rules.LeaveCell());
  c.surface.Put(PlaceOf(kFirstCoefficient));
  c.surface.Type(kFirstCoefficient, "x");
  EXPECT_FALSE(c.rules.LeaveCell());
  c.surface.Type(kFirstCoefficient, "1");
  c.surface.windowFocus = PlaceOf(FocusKind::kCellElsewhere);
  c.surface.enabled = false;  // the other control's cell keeps it
  EXPECT_FALSE(c.rules.LeaveCell());
}

// Around a modal window the control is disabled and inactive; afterwards the focus it had comes
// back with no handler run (nothing validated, nothing selected) and the window takes its
// activation back for it.
TEST(FocusRules, TheFocusComesBackAfterAModalWindow) {
  const struct {
    const char* name;
    FocusPlace had;
    const char* typed;
    bool windowActiveBefore;
    const char* back;
  } cases[] = {
      {"a cell", PlaceOf(kFirstCoefficient), nullptr, true, "txtTableau(1)"},
      {"a cell with an open edit", PlaceOf(kFirstCoefficient), "x", true, "txtTableau(1)"},
      {"a menu button", Box("cmd_Bestand", 0), nullptr, true, "cmd_Bestand"},
      {"txtFocus", PlaceOf(FocusKind::kTxtFocus), nullptr, true, "txtFocus"},
      // Just after a pop-up menu the window has not its activation back yet.
      {"a menu button before the activation", Box("cmd_Bewerken", 1), nullptr, false,
       "cmd_Bewerken"},
      {"outside", PlaceOf(FocusKind::kOutside), nullptr, true, "outside"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Control c;
    if (row.typed) c.surface.Type(kFirstCoefficient, row.typed);
    c.surface.windowFocus = row.had;
    c.surface.windowActive = row.windowActiveBefore;
    const FocusPlace had = c.rules.LeaveForModal();
    EXPECT_EQ(c.surface.Count("beep"), 0);
    EXPECT_FALSE(c.surface.enabled);
    EXPECT_EQ(c.surface.calls.back(), "header inactive");
    // The modal window has the activation and the focus.
    c.surface.windowActive = false;
    c.surface.windowFocus = PlaceOf(FocusKind::kOutside);
    c.surface.calls.clear();
    c.rules.BackFromModal(had);
    EXPECT_TRUE(c.surface.enabled);
    EXPECT_TRUE(c.surface.watchingPresses);
    const bool comesBack = Held(row.had);
    EXPECT_EQ(Named(c.surface.windowFocus), row.back);
    const std::vector<std::string> returning = {"activate", "header active"};
    EXPECT_EQ(c.surface.calls, comesBack ? returning : std::vector<std::string>{});
    EXPECT_EQ(c.surface.Count("beep"), 0);
    EXPECT_TRUE(c.face.Messages().empty());
    EXPECT_EQ(c.surface.CellText(kFirstCoefficient), row.typed ? row.typed : " 0");
    EXPECT_EQ(StoredText(c.tableau, kFirstCoefficient), " 0");
  }
}

// After a modal window a press in the control's window can come before the window manager gives
// the window its activation back: the window takes it first, so the press leaves the cell as
// any press does.
TEST(FocusRules, APressBeforeTheActivationActivatesTheWindowFirst) {
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active ? "active" : "not yet active");
    Control c;
    c.surface.Type(kFirstCoefficient, "6");
    c.surface.windowActive = active;
    c.rules.PressInWindow();
    EXPECT_EQ(c.surface.Count("activate"), active ? 0 : 1);
    EXPECT_TRUE(c.surface.WindowActive());
    c.surface.Put(Box("cmd_Bestand", 0));
    EXPECT_EQ(c.Focus(), "cmd_Bestand");
    EXPECT_EQ(StoredText(c.tableau, kFirstCoefficient), "6");
  }
}

}  // namespace
}  // namespace tablaris
