#pragma once

// A learner's desktop for one test: its own Xvfb, the window manager openbox and the real varo,
// driven with real input through XTest and read back from the screen. Xlib stays inside the
// unit: its macros (Status, None, True) would clash with the engine's names.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/model/tableau.h"

struct _XDisplay;

namespace tablaris::desktop {

// A point and a rectangle of a window's client area, in twips (15 to a pixel, as the program
// lays out).
struct Place {
  int x, y;
};
struct Area {
  Place topLeft;
  int width, height;
};

// Every place the tests click or read. The places of the main window are taken from the
// control's top left corner, under the tool bar; the places of a dialog are in its own client
// area.
namespace at {
// The control's header strip, clear of its buttons, and the four menu buttons.
inline constexpr Place kStrip{5000, 150};
// The tool bar's first button, "Ongedaan maken", in the window of one control, whose tool bar
// is as high as the control lies below the window's top.
Place UndoButton(int controlTop);
// The strip's left end, left of the first button: the modal windows, placed over the middle of
// the control, leave it uncovered.
inline constexpr Place kStripLeftEnd{15, 150};
inline constexpr Place kBestand{590, 172};
inline constexpr Place kBewerken{1685, 172};
inline constexpr Place kOpties{2780, 172};
inline constexpr Place kHelp{3875, 172};
// The middles of the grid's cells; columns and rows of the visible window count from 1.
Place FRow(int j);
Place Coefficient(int i, int j);
Place RL(int i);
Area CellAround(Place middle);
// A click here places the caret after a short text instead of in the middle of the cell.
Place RightPartOf(Place cell);
// The grid's cells, and the numbers of its columns and rows: they change when it scrolls.
inline constexpr Area kCells{{1920, 1410}, 6615, 2355};
inline constexpr Area kColumnNumbers{{1920, 780}, 5445, 255};
inline constexpr Area kRowNumbers{{195, 1710}, 525, 2055};
// The scroll bars: the horizontal one, its right arrow, its thumb at the leftmost place and
// the middle of its track; the vertical one's lower arrow.
inline constexpr Area kHScroll{{1920, 3810}, 5445, 255};
inline constexpr Place kHScrollRightArrow{7290, 3937};
inline constexpr Place kHScrollThumbAtStart{2190, 3937};
inline constexpr Place kHScrollMiddle{4642, 3937};
inline constexpr Place kVScrollDownArrow{8707, 3660};

// The column dialogs (" Kolom normeren", " Kolom vegen met een rij").
inline constexpr Place kColumnOk{4402, 1222};
inline constexpr Place kColumnCancel{3187, 1222};
inline constexpr Place kColumnSpinUp{1552, 285};

// The new-problem dialogs (" Simplex-tableau initialiseren"): the simplex one's Annuleren and OK,
// the Big-M one's OK, and the upper arrows of the Big-M one's spins, each a count one higher.
inline constexpr Place kSimplexCancel{1927, 1657};
inline constexpr Place kSimplexOk{3142, 1657};
inline constexpr Place kBigMOk{3142, 3262};
inline constexpr Place kBigMCancel{1927, 3262};
inline constexpr Place kBigMDecisionUp{3907, 465};
inline constexpr Place kBigMGreaterEqualUp{3907, 1140};
inline constexpr Place kBigMEqualUp{3907, 1455};
inline constexpr Place kBigMValueUp{3907, 2805};

inline constexpr Place kPivotOk{1057, 982};
inline constexpr Place kBasisOk{1537, 3412};
// A message window's warning picture, on the yellow of its triangle.
inline constexpr Place kWarningYellow{240, 570};
// A fixed dialog's hidden focus box, in its top left corner.
inline constexpr Area kDialogFocusBox{{0, 0}, 45, 45};
}  // namespace at

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

inline constexpr Rgb kStripActive{0, 192, 192};
inline constexpr Rgb kStripInactive{192, 192, 192};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kWarningYellow{255, 214, 0};
// Qt's highlight behind selected text.
inline constexpr Rgb kSelection{48, 140, 198};

// Window titles. The main window's names the file it shows: TitleNaming.
inline constexpr char kMainTitle[] = "Tablaris";
inline constexpr char kMessageTitle[] = " Tablaris";  // frmMelding, frmFoutmelding
inline constexpr char kSaveTitle[] = "Simplex tableau opslaan als...";
inline constexpr char kOpenTitle[] = "Simplex tableau openen";
inline constexpr char kPivotTitle[] = " Pivot-element";
inline constexpr char kBasisTitle[] = " Basis oplossing";
inline constexpr char kNormerenTitle[] = " Kolom normeren";
inline constexpr char kVegenTitle[] = " Kolom vegen met een rij";
inline constexpr char kNewProblemTitle[] = " Simplex-tableau initialiseren";
inline constexpr char kHandoutTitle[] = "Uitwerking opslaan";
inline constexpr char kAboutTitle[] = "Over Tablaris";

// "werk.tbl – Tablaris" for a file of any folder.
std::string TitleNaming(const std::string& file);

using WindowId = unsigned long;

// A rectangle of the screen as pixels, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  bool operator==(const Image& o) const {
    return width == o.width && height == o.height && pixels == o.pixels;
  }
  bool operator!=(const Image& o) const { return !(*this == o); }
};
void PrintTo(const Image& image, std::ostream* out);

// Polls a condition every few milliseconds until it holds or the deadline passes.
inline constexpr int kDeadlineMilliseconds = 5000;
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = kDeadlineMilliseconds);

// Where varo's main window is found: its title. The control is found in it by its header
// strip, and every place of the main window is taken from the control's top left corner.
struct MainWindow {
  std::string title = kMainTitle;
  // Under a modal window from the start: shown, but neither it nor its control active.
  bool underAModalWindow = false;
};

// One desktop. The constructor starts X and the window manager, Launch starts varo and waits
// until its window is shown and active; the destructor ends all three.
class Desktop {
 public:
  Desktop();
  void Launch(const std::vector<std::string>& varoArguments, const MainWindow& main = {});
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // A folder of the test's own, varo's working directory; removed at the end.
  std::string InFolder(const std::string& name) const { return folder_ + "/" + name; }
  // What a program started here wrote ("varo", "openbox", "Xvfb").
  std::string Log(const std::string& program) const;

  // ---- Windows ----
  WindowId Main() const { return main_; }
  // How far the control lies below the window's top, in twips: the tool bar and, on a page,
  // the page's margin.
  int ControlTop() const { return control_.y; }
  // The shown top-level window of that title.
  std::optional<WindowId> Find(const std::string& title) const;
  // varo's open pop-up windows: its menus, and the list of names under a file dialog's box.
  int PopUps() const;
  // Waits until a window of that title is shown, drawn and has the keyboard focus.
  std::optional<WindowId> WaitForWindow(const std::string& title,
                                        int milliseconds = kDeadlineMilliseconds);
  bool WaitUntilClosed(const std::string& title);
  // Asks the window manager to close the window, as the close button of its frame does.
  void CloseByWindowManager(WindowId window);
  // Whether varo has ended, within the deadline.
  bool VaroEnded();
  // Closes a window by a key and waits until the main window has the focus again.
  bool Dismiss(const std::string& title, const std::string& key);
  // Whether a message window shows the warning picture ("Invoerfout!" does, "Optimale
  // oplossing gevonden!" does not). Both this and ShowsSelection wait a while for it, so a
  // false answer takes that while.
  bool ShowsWarning(WindowId message) const;
  // The titles of the open windows and the focus, for failure messages.
  std::string Describe() const;

  // Holds the window manager still, as a busy desktop does, until ResumeWindowManager: it then
  // gives no window its activation, and the frame of a window closed meanwhile stays on the
  // screen.
  void HoldWindowManager();
  void ResumeWindowManager();

  // ---- Input ----
  void Click(WindowId window, Place place);
  void Click(Place place) { Click(main_, place); }
  void Drag(WindowId window, Place from, Place to);
  // Moves the pointer off every window, so no hover look or tooltip changes what is read.
  void ParkPointer();
  // Types text as on a US keyboard, shifted characters with Shift.
  void Type(const std::string& text);
  // One key by its X name ("Tab", "Return", "Escape", "Down", "a"), with modifiers held.
  enum Modifier { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
  void Key(const std::string& name, int modifiers = kNone);

  // ---- Pixels ----
  Rgb Pixel(WindowId window, Place place) const;
  Rgb Pixel(Place place) const { return Pixel(main_, place); }
  Image Grab(WindowId window, Area area) const;
  Image Grab(Area area) const { return Grab(main_, area); }
  // What the main window shows there once the pointer is off it and the picture has stopped
  // changing.
  Image Settled(Area area);
  // Waits until the main window shows that image there, the pointer off it: a window that
  // covered it may not have been drawn over yet.
  bool Shows(Area area, const Image& expected);
  // Whether the cell around that middle shows selected text.
  bool ShowsSelection(Place cell) const;
  // The whole screen as a PPM file, for looking at a failure.
  void SaveScreen(const std::string& path) const;
  // The picture on the clipboard as another X client reads it, by the xclip program; nothing
  // when the clipboard holds none.
  std::optional<Image> ClipboardImage() const;

  // ---- Commands through the menus ----
  // Pops up the menu of a header button by a click and waits for it.
  bool PopUp(Place button);
  // The same by the button's Alt key ("b" for "&Bestand").
  bool PopUpByKey(const std::string& altKey);
  // Bestand > Opslaan als ..., the path of a new file in the folder typed into the file dialog,
  // Enter; then the file is read back with the program's own reader. Nothing when a step
  // failed (Describe tells which). The menu pops up by a click, or by Alt+B.
  enum class MenuBy { kClick, kAltKey };
  std::optional<Tableau> SaveAs(const std::string& name, MenuBy menuBy = MenuBy::kClick);
  // Bestand > Openen, the path typed into the file dialog, Enter.
  bool Open(const std::string& path);

 private:
  pid_t Spawn(const std::vector<std::string>& command, int keepFd = -1) const;
  void StartX();
  void StartWindowManager();
  // Notes the step that failed, for Describe; false.
  bool Trouble(const std::string& what);
  // Whether varo still runs, or how it ended.
  std::string VaroState();
  bool HasFocus(WindowId window) const;
  // The top left pixel of the active header strip's teal, in twips of the window.
  std::optional<Place> FindControl() const;
  bool Painted(WindowId window) const;
  void MoveTo(WindowId window, Place place);
  bool ChooseInFileDialog(const std::string& title, const std::string& path, bool existing);
  void Sync() const;
  void FakeKey(unsigned long keysym, bool down);
  std::pair<int, int> RootPixel(WindowId window, Place place) const;

  std::string folder_;
  std::vector<std::string> environment_;
  pid_t xvfb_ = -1, openbox_ = -1, varo_ = -1;
  bool windowManagerHeld_ = false;
  _XDisplay* display_ = nullptr;
  WindowId main_ = 0;
  Place control_{0, 0};
  std::string trouble_;
};

// One desktop for each test, started by the test with the arguments it needs. A failing test
// leaves its screen as a PPM file in the build folder and prints what varo wrote.
class DesktopTest : public ::testing::Test {
 protected:
  // A tableau file among the arguments is named in the main window's title.
  void Start(const std::vector<std::string>& varoArguments = {}, const MainWindow& main = {});
  // varo on a new problem of that size in fill-in mode, written by the program's own writer.
  void StartOnNewProblem(int decisionVariables, int rows);
  // varo on a lesson page of that text, written into the desktop's folder as les.html.
  void StartOnPage(const std::string& html, const MainWindow& main);
  void TearDown() override;
  Desktop& desktop() { return *desktop_; }

 private:
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace tablaris::desktop
