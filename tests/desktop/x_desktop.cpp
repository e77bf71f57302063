/*
 * Starts Xvfb, openbox and varo as child processes, feeds them input and judges the outcome by
 * window properties and grabbed pixels. The order is fixed: StartX puts the display number into
 * the environment that openbox and varo then inherit, and Launch records the main window and the
 * corner of its control. From then on RootPixel turns places in twips into screen pixels for both
 * clicks and grabs, adding that corner for the main window alone. What another process must do
 * first is polled for with WaitUntil. Failed setup throws, while a failed menu command returns
 * false or nothing and leaves its reason in trouble_ for Describe.
 */
#include "tests/desktop/x_desktop.h"

// The engine's headers come first: Xlib's macros would rename their words.
#include "engine/commands/tableau_file.h"
#include "engine/model/problem_setup.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#undef Status

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tablaris::desktop {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 1440 twips to the inch, divided by the 96 dpi that StartX gives Xvfb.
constexpr int kTwipsPerPixel = 15;
constexpr auto kPollStep = std::chrono::milliseconds(10);
// Longer than a redraw of the grid, shorter than a scroll bar's repeat.
constexpr auto kSettleStep = std::chrono::milliseconds(40);
// A deadline, not a measure: a machine busy with a build can take long to start a program.
constexpr int kStartMilliseconds = 30000;
// Running out of this time is no failure: ChooseInFileDialog then presses Enter without closing a
// list first.
constexpr int kNameListMilliseconds = 1000;
// How long a part of a window shown a moment ago may take to be drawn.
constexpr int kDrawnMilliseconds = 1500;
// The size goes to Xvfb, and ParkPointer and SaveScreen count on it, so they must keep sharing
// these two constants.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Openbox as it comes, but with nothing bound to a click into a window: a binding there makes
// openbox hold every click until it has looked at it, while keys typed meanwhile go ahead.
constexpr char kOpenboxConfig[] = R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <keyboard></keyboard>
  <mouse>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// The grid of the control, in twips.
constexpr int kCellLeft = 1920;
constexpr int kCellPitch = 1080;
// Half of kCellPitch, so neighbouring cells touch: column 1 spans 1920 to 3000 and column 2 starts
// at 3000.
constexpr int kCellHalfWidth = 540;
constexpr int kRowHalfHeight = 127;
// One kRowPitch above kFirstRowTop, so the F row sits on the same raster as the coefficient rows.
constexpr int kFRowTop = 1410;
constexpr int kFirstRowTop = 1710;
constexpr int kRowPitch = 300;
// Off the raster of the other columns. One cell width further, at 8535, is the right edge of
// at::kCells (1920 + 6615).
constexpr int kRlLeft = 7455;
// Must stay below kCellHalfWidth, or the click would land outside the cell.
constexpr int kCaretRightOfMiddle = 360;
// A selected character or two cover this many pixels of the selection's colour; a cell with
// none selected shows none of it.
constexpr int kSelectedPixelsAtLeast = 40;

// Rounds to the nearest pixel: 22 twips give 1 and 23 give 2. Below zero the division cuts towards
// zero, so -750 gives -49 and not -50; RootPixel therefore has to add the control's corner before
// it converts.
int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Windows come and go while they are read; an error about one that is gone is no failure.
int IgnoreXError(Display*, XErrorEvent*) {
  // Xlib ignores this value. Having a handler at all is what counts, as the default one ends the
  // process. The failed call still reports through its own result, which the helpers below check.
  return 0;
}

// The result borrows the characters of the strings, so they must stay alive and unchanged until
// the exec. The null at the end is how exec finds the end of argv and envp.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings)
    pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// Asks with SIGTERM, gives the process three seconds, then kills it and waits, so no zombie is
// left either way. The guard matters: kill with 0 or -1 would signal a whole group or every
// process it may reach. Setting the pid to -1 makes a second call harmless.
void EndProcess(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const bool ended = WaitUntil([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 3000);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  pid = -1;
}

Atom Intern(Display* d, const char* name) {
  return XInternAtom(d, name, False);
}

// A window property as bytes, or nothing when the window lacks it.
std::optional<std::vector<unsigned char>> Property(Display* d, Window w, Atom property, Atom type,
                                                   int& format) {
  Atom actualType = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so at most 4096 bytes are read and a longer value is cut. A
  // property of another type than asked for still has an actual type, and comes back as an empty
  // value instead of nothing.
  if (XGetWindowProperty(d, w, property, 0, 1024, False, type, &actualType, &format, &items, &after,
                         &data) != Success ||
      actualType == 0) {
    if (data) XFree(data);
    return std::nullopt;
  }
  // Xlib hands over items of format 32 as longs, whatever their size: three atoms take 24 bytes
  // where a long has 8, not 12.
  const std::size_t bytes = items * (format == 32 ? sizeof(long) : format / 8);
  std::vector<unsigned char> value(data, data + bytes);
  XFree(data);
  return value;
}

std::string Title(Display* d, Window w) {
  int format = 0;
  // The UTF-8 name goes first because Find compares titles byte for byte, and those from
  // TitleNaming hold a dash outside ASCII. WM_NAME is the fallback for windows without it.
  if (auto name = Property(d, w, Intern(d, "_NET_WM_NAME"), Intern(d, "UTF8_STRING"), format)) {
    return std::string(name->begin(), name->end());
  }
  char* name = nullptr;
  std::string title;
  if (XFetchName(d, w, &name) && name) title = name;
  if (name) XFree(name);
  return title;
}

// XQueryTree lists children from bottom to top, and TopLevels takes its order from that. A window
// that has gone meanwhile gives an empty list.
std::vector<Window> Children(Display* d, Window w) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> result;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return result;
  result.assign(children, children + count);
  if (children) XFree(children);
  return result;
}

// Gives 0 for the root and also for a window that is gone, which ends the walk in HasFocus in both
// cases.
Window Parent(Display* d, Window w) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

// IsViewable needs the ancestors to be mapped too, so a window in a hidden frame does not count.
// When the window is gone, overrideRedirect is left as it was.
bool Viewable(Display* d, Window w, bool* overrideRedirect = nullptr) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, w, &attributes)) return false;
  if (overrideRedirect) *overrideRedirect = attributes.override_redirect;
  return attributes.map_state == IsViewable;
}

// The application's window inside a window manager's frame: the one with WM_STATE.
Window ClientOf(Display* d, Window w) {
  int format = 0;
  if (Property(d, w, Intern(d, "WM_STATE"), AnyPropertyType, format)) return w;
  // Depth first, as the client may lie several levels below the frame; the first window with the
  // property wins.
  for (Window child : Children(d, w)) {
    if (Window client = ClientOf(d, child)) return client;
  }
  return 0;
}

struct TopLevel {
  Window window;
  bool overrideRedirect;
};

// The viewable top-level windows, bottom to top: clients of frames and override-redirect ones.
std::vector<TopLevel> TopLevels(Display* d) {
  std::vector<TopLevel> result;
  for (Window w : Children(d, DefaultRootWindow(d))) {
    bool overrideRedirect = false;
    if (!Viewable(d, w, &overrideRedirect)) continue;
    if (overrideRedirect) {
      result.push_back({w, true});
      continue;
    }
    const Window client = ClientOf(d, w);
    // A frame whose client is gone yields 0 and is skipped. A window closed while the window
    // manager is held thus counts as closed, although its frame still stands on the screen.
    if (client && Viewable(d, client)) result.push_back({client, false});
  }
  return result;
}

// Qt marks its pop-up menus and lists as plain windows; a tooltip says what it is.
bool IsPopUpOfVaro(Display* d, Window w) {
  XClassHint hint{};
  if (!XGetClassHint(d, w, &hint)) return false;
  // Other programs, openbox among them, may have override-redirect windows too; the class name
  // keeps those out of the count.
  const bool varo = hint.res_name && std::string(hint.res_name) == "varo";
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  if (!varo) return false;
  int format = 0;
  const auto types = Property(d, w, Intern(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, format);
  // Without a readable type the window counts as a pop-up, since only a tooltip has to be told
  // apart.
  if (!types || format != 32) return true;
  const Atom tooltip = Intern(d, "_NET_WM_WINDOW_TYPE_TOOLTIP");
  // The cast holds because format 32 was checked: the bytes are then longs, the size of an Atom.
  const auto* atoms = reinterpret_cast<const Atom*>(types->data());
  for (std::size_t i = 0; i < types->size() / sizeof(Atom); ++i) {
    if (atoms[i] == tooltip) return false;
  }
  return true;
}

// Shifts each mask down until its lowest bit is set, then cuts the channel out. For the green mask
// 0xff00 the shift is 8 and the mask becomes 0xff, so pixel 0x00c0c0 gives 192. The channels are
// not scaled: the colours in the header fit because StartX asks for a depth of 24.
Rgb ToRgb(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  auto channel = [pixel](unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<int>((pixel >> shift) & mask);
  };
  return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

// The name is the X one without its XK_ prefix, and its case counts. A misspelt name throws, so a
// test cannot go on with a key that was never pressed.
unsigned long KeysymOf(const std::string& name) {
  const KeySym keysym = XStringToKeysym(name.c_str());
  if (keysym == NoSymbol) throw std::invalid_argument("no key " + name);
  return keysym;
}

}  // namespace

namespace at {

// FRow(1) is {2460, 1537}: 1920 + 540 across and 1410 + 127 down.
Place FRow(int j) {
  return {kCellLeft + kCellPitch * (j - 1) + kCellHalfWidth, kFRowTop + kRowHalfHeight};
}

// Row first, then column: Coefficient(2, 3) is {1920 + 2 * 1080 + 540, 1710 + 300 + 127}, that is
// {4620, 2137}.
Place Coefficient(int i, int j) {
  return {kCellLeft + kCellPitch * (j - 1) + kCellHalfWidth,
          kFirstRowTop + kRowPitch * (i - 1) + kRowHalfHeight};
}

Place RL(int i) {
  return {kRlLeft + kCellHalfWidth, kFirstRowTop + kRowPitch * (i - 1) + kRowHalfHeight};
}

// Undoes the half sizes that the functions above add, so it expects a middle and not a corner. The
// area is 1080 by 255 twips, or 72 by 17 pixels.
Area CellAround(Place middle) {
  return {{middle.x - kCellHalfWidth, middle.y - kRowHalfHeight},
          2 * kCellHalfWidth,
          2 * kRowHalfHeight + 1};
}

// The first text button of a tool bar begins a few pixels in and its text is wider than this.
Place UndoButton(int controlTop) {
  // The y is negative because places count from the control, which lies below the tool bar. With
  // controlTop 600 it is -300, and RootPixel adds the 600 again: 300 twips, or 20 pixels, under
  // the window's top. The place thus works for the main window only.
  constexpr int kInsideFirstButton = 40 * kTwipsPerPixel;
  return {kInsideFirstButton, -controlTop / 2};
}

Place RightPartOf(Place cell) {
  return {cell.x + kCaretRightOfMiddle, cell.y};
}

}  // namespace at

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "RGB(" << c.r << "," << c.g << "," << c.b << ")";
}

// GoogleTest calls this when a comparison fails. The size has to do, as a single cell already
// holds 72 * 17 = 1224 pixels.
void PrintTo(const Image& image, std::ostream* out) {
  *out << image.width << " x " << image.height << " pixels";
}

std::string TitleNaming(const std::string& file) {
  return fs::path(file).filename().string() + " \u2013 " + kMainTitle;
}

// The condition is tried before the deadline is looked at, so it runs at least once, even with 0
// milliseconds. It is not asked again after its first true, which lets callers reap a child with
// waitpid in it. A slow condition can overrun the deadline, as nothing interrupts it.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    if (condition()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
}

// ---- Starting and ending ----

Desktop::Desktop() {
  char pattern[] = "/tmp/tablaris-desktop-XXXXXX";
  // mkdtemp fills in the X's of the array itself, which is why the pattern is no constant.
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  for (const char* sub : {"/config", "/cache", "/data", "/runtime"})
    fs::create_directory(folder_ + sub);
  // The XDG specification wants the runtime folder open to its owner alone.
  fs::permissions(folder_ + "/runtime", fs::perms::owner_all);
  // A desktop of its own: nothing of the user's session, theme or settings leaks in.
  environment_ = {"HOME=" + folder_,
                  "XDG_CONFIG_HOME=" + folder_ + "/config",
                  "XDG_CACHE_HOME=" + folder_ + "/cache",
                  "XDG_DATA_HOME=" + folder_ + "/data",
                  "XDG_RUNTIME_DIR=" + folder_ + "/runtime",
                  "LANG=C.UTF-8",
                  "QT_QPA_PLATFORM=xcb",
                  "QT_ACCESSIBILITY=0",
                  "NO_AT_BRIDGE=1"};
  // What varo and openbox need to run at all: openbox finds touch, its startup command, through
  // PATH. A variable that is not set is left out, not passed on as empty.
  for (const char* passed : {"PATH", "LD_LIBRARY_PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(passed))
      environment_.push_back(passed + ("=" + std::string(value)));
  }
  StartX();
  StartWindowManager();
}

// A stopped openbox would not act on SIGTERM, so it is resumed first to spare the three seconds
// before the kill. The display is closed while Xvfb still runs, because Xlib ends the whole
// process when it finds its connection broken. The error code keeps the removal of the folder from
// throwing out of a destructor.
Desktop::~Desktop() {
  ResumeWindowManager();
  EndProcess(varo_);
  EndProcess(openbox_);
  if (display_) XCloseDisplay(display_);
  EndProcess(xvfb_);
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void Desktop::CloseByWindowManager(WindowId window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern(display_, "_NET_CLOSE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 2;  // as a pager or the frame asks, not the program itself
  // Window managers listen for such requests on the root with these masks, so the event goes there
  // and not to the window itself. Nothing is waited for here; WaitUntilClosed tells when the
  // window has gone.
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display_);
}

bool Desktop::VaroEnded() {
  if (!WaitUntil([this] { return waitpid(varo_, nullptr, WNOHANG) == varo_; })) return false;
  // The pid has been reaped and the system may give it to another process, so the destructor must
  // not signal it.
  varo_ = -1;
  return true;
}

// The name is that of the program's file, as Spawn names the log. A log that does not exist reads
// as empty.
std::string Desktop::Log(const std::string& program) const {
  std::ifstream in(InFolder(program + ".log"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

pid_t Desktop::Spawn(const std::vector<std::string>& command, int keepFd) const {
  // All that allocates is done before the fork, so the child only makes system calls up to the
  // exec.
  std::vector<char*> argv = Pointers(command);
  std::vector<char*> envp = Pointers(environment_);
  const std::string log = InFolder(fs::path(command.front()).filename().string() + ".log");
  const pid_t pid = fork();
  // A failed fork also leaves here, with -1, which EndProcess passes over.
  if (pid != 0) return pid;
  // The child: it dies with the test, whatever ends the test.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Appends, so a second run of the same program in this folder adds to the log. ClipboardImage
  // removes its log first for that reason.
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  // Clears close-on-exec in the child alone; the parent's descriptor keeps the flag, so programs
  // started later do not inherit it.
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  // _exit skips the exit handlers and buffered output copied from the test, which would otherwise
  // run or appear twice. The parent sees a failure here only as exit code 126, or 127 when the
  // program could not be run.
  if (chdir(folder_.c_str()) != 0) _exit(126);
  // The program is looked up in the PATH of the test process; the new environment only takes
  // effect in the program itself.
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
}

void Desktop::StartX() {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const std::string screen =
      std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
  // With -displayfd Xvfb picks a free display number itself, so several desktops can run side by
  // side. With -noreset it does not start afresh when its last client leaves.
  xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-dpi",
                 "96", "-nolisten", "tcp", "-noreset"},
                pipeFds[1]);
  // Once the parent's copy is closed, an Xvfb that dies early ends the pipe: read gives 0 and the
  // loop stops instead of sitting out the timeout.
  close(pipeFds[1]);
  // Xvfb writes the display it took once it accepts connections.
  std::string number;
  pollfd ready{pipeFds[0], POLLIN, 0};
  // The number may come in pieces, so only the newline shows that it is whole. The timeout holds
  // for each piece, not for the loop.
  while (number.find('\n') == std::string::npos && poll(&ready, 1, kStartMilliseconds) == 1) {
    char buffer[16];
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeFds[0]);
  if (number.find('\n') == std::string::npos) throw std::runtime_error("Xvfb did not start");
  // "12\n" becomes ":12".
  const std::string name = ":" + number.substr(0, number.find('\n'));
  environment_.push_back("DISPLAY=" + name);
  // The handler holds for the whole process and not for one display.
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(name.c_str());
  if (!display_) throw std::runtime_error("cannot open display " + name);
  // Otherwise openbox and varo would inherit the test's own connection to the server.
  fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw std::runtime_error("no XTest on " + name);
  }
  ParkPointer();
}

void Desktop::StartWindowManager() {
  const std::string config = InFolder("openbox.xml");
  // The stream is a temporary, so the file is written and closed before openbox reads it.
  std::ofstream(config) << kOpenboxConfig;
  // Openbox takes the root long before its startup ends, and a request that its startup reads
  // meanwhile waits in its own queue until some later event comes: a window mapped then would
  // stay unmapped. It runs its startup command once it is about to handle every event.
  const std::string started = InFolder("openbox.started");
  openbox_ =
      Spawn({"openbox", "--sm-disable", "--config-file", config, "--startup", "touch " + started});
  if (!WaitUntil([&] { return fs::exists(started); }, kStartMilliseconds)) {
    throw std::runtime_error("openbox did not start:\n" + Log("openbox"));
  }
}

// The sync makes the server handle everything sent so far before openbox stops. The flag is set
// only if the signal went out, so that ResumeWindowManager continues only what was really stopped.
void Desktop::HoldWindowManager() {
  Sync();
  if (kill(openbox_, SIGSTOP) == 0) windowManagerHeld_ = true;
}

void Desktop::ResumeWindowManager() {
  Sync();
  if (windowManagerHeld_ && kill(openbox_, SIGCONT) == 0) windowManagerHeld_ = false;
}

// Looks without waiting. Reading how varo ended also reaps it, hence the reset of varo_. Exit code
// 127 usually means that Spawn could not run the program.
std::string Desktop::VaroState() {
  int status = 0;
  if (varo_ <= 0 || waitpid(varo_, &status, WNOHANG) != varo_) return "varo runs";
  varo_ = -1;
  if (WIFSIGNALED(status)) return "varo was ended by signal " + std::to_string(WTERMSIG(status));
  return "varo ended with exit code " + std::to_string(WEXITSTATUS(status));
}

void Desktop::Launch(const std::vector<std::string>& arguments, const MainWindow& mainWindow) {
  std::vector<std::string> command{VARO_PATH};
  command.insert(command.end(), arguments.begin(), arguments.end());
  varo_ = Spawn(command);
  // FindControl grabs the main window through RootPixel, which adds control_. It must be zero
  // until the control is found, or a corner from an earlier launch would shift the search.
  control_ = {0, 0};
  std::optional<WindowId> main;
  // Under a modal window the main one cannot get the focus, so WaitForWindow would time out; being
  // shown is enough. The strip is not teal then either, so the search for the control is skipped
  // and places of the main window count from the window's own corner.
  if (mainWindow.underAModalWindow) {
    WaitUntil([&] { return (main = Find(mainWindow.title)).has_value(); }, kStartMilliseconds);
  } else {
    main = WaitForWindow(mainWindow.title, kStartMilliseconds);
  }
  if (!main) {
    throw std::runtime_error("varo's window did not come (" + VaroState() + "):\n" + Describe() +
                             "\n" + Log("varo"));
  }
  // Set before the search, since FindControl reads main_.
  main_ = *main;
  if (mainWindow.underAModalWindow) return;
  // Painted and active: the strip turns teal on the first show.
  std::optional<Place> control;
  if (!WaitUntil([&] { return (control = FindControl()).has_value(); }, kStartMilliseconds)) {
    throw std::runtime_error("varo's control did not become active:\n" + Describe());
  }
  control_ = *control;
}

// Nothing above the control is teal: the first pixel of it, row by row, is the strip's corner.
std::optional<Place> Desktop::FindControl() const {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, main_, &attributes)) return std::nullopt;
  const Image window =
      Grab(main_, {{0, 0}, attributes.width * kTwipsPerPixel, attributes.height * kTwipsPerPixel});
  const auto found = std::find(window.pixels.begin(), window.pixels.end(), kStripActive);
  if (found == window.pixels.end()) return std::nullopt;
  // In a window 600 pixels wide, index 24003 is column 3 of row 40, so the place is {45, 600} in
  // twips.
  const int pixel = static_cast<int>(found - window.pixels.begin());
  return Place{pixel % window.width * kTwipsPerPixel, pixel / window.width * kTwipsPerPixel};
}

// ---- Windows ----

std::optional<WindowId> Desktop::Find(const std::string& title) const {
  for (const TopLevel& top : TopLevels(display_)) {
    // Titles must match exactly, with their leading space: " Tablaris" is a message and "Tablaris"
    // the main window. Of several windows with the same title the lowest one is returned.
    if (!top.overrideRedirect && Title(display_, top.window) == title) return top.window;
  }
  return std::nullopt;
}

int Desktop::PopUps() const {
  int count = 0;
  for (const TopLevel& top : TopLevels(display_)) {
    if (top.overrideRedirect && IsPopUpOfVaro(display_, top.window)) ++count;
  }
  return count;
}

// The focus may sit on a window inside the one asked about, so the walk goes from the focus
// upwards. No focus at all, or a window that vanishes on the way, gives 0 and ends it.
bool Desktop::HasFocus(WindowId window) const {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  for (Window w = focus; w != 0 && w != DefaultRootWindow(display_); w = Parent(display_, w)) {
    if (w == window) return true;
  }
  return false;
}

// A window that is mapped but not yet drawn shows black, which no window of varo's has in its
// bottom right corner.
bool Desktop::Painted(WindowId window) const {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return false;
  const Place corner{(attributes.width - 3) * kTwipsPerPixel,
                     (attributes.height - 3) * kTwipsPerPixel};
  return Pixel(window, corner) != Rgb{0, 0, 0};
}

std::optional<WindowId> Desktop::WaitForWindow(const std::string& title, int milliseconds) {
  std::optional<WindowId> found;
  // The title is looked up anew in each round, so the id of a window that has been replaced is not
  // kept. A window that is found but lacks the focus or its drawing when time runs out is reported
  // as nothing.
  const bool ready = WaitUntil(
      [&] {
        found = Find(title);
        return found && HasFocus(*found) && Painted(*found);
      },
      milliseconds);
  return ready ? found : std::nullopt;
}

// Also true at once when no such window was ever open.
bool Desktop::WaitUntilClosed(const std::string& title) {
  return WaitUntil([&] { return !Find(title); });
}

// The key goes to whatever window has the focus; the title only says which one should vanish.
bool Desktop::Dismiss(const std::string& title, const std::string& key) {
  Key(key);
  return WaitUntilClosed(title) && WaitUntil([this] { return HasFocus(main_); });
}

// A window shown a moment ago may still be drawing its parts: wait for what is looked for.
bool Desktop::ShowsWarning(WindowId message) const {
  return WaitUntil([&] { return Pixel(message, at::kWarningYellow) == kWarningYellow; },
                   kDrawnMilliseconds);
}

std::string Desktop::Describe() const {
  std::string text = "open windows:";
  for (const TopLevel& top : TopLevels(display_)) {
    if (!top.overrideRedirect) text += " \"" + Title(display_, top.window) + "\"";
  }
  text += "; pop-ups: " + std::to_string(PopUps());
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // 0 and 1 stand for no focus and for focus that follows the pointer, and neither is a window
  // with a title.
  text += "; focus in: \"" + (focus > 1 ? Title(display_, focus) : std::string("none")) + "\"";
  // trouble_ holds the last step that failed and is not cleared by a later success.
  if (!trouble_.empty()) text += "; " + trouble_;
  return text;
}

// ---- Input ----

void Desktop::Sync() const {
  // Waits until the server has handled all requests, not until varo has reacted to them. Whoever
  // looks at an effect on the screen still has to poll for it.
  XSync(display_, False);
}

// The sum is rounded, not its parts. With the control at {0, 600}, at::kBestand {590, 172} becomes
// {590, 772}, which is pixel {39, 51} of the window. Dialogs and the root get no offset.
std::pair<int, int> Desktop::RootPixel(WindowId window, Place place) const {
  if (window == main_) place = {place.x + control_.x, place.y + control_.y};
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), Pixels(place.x),
                        Pixels(place.y), &x, &y, &child);
  return {x, y};
}

void Desktop::MoveTo(WindowId window, Place place) {
  const auto [x, y] = RootPixel(window, place);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  Sync();
}

// The pointer stays where it clicked, so hover looks can show in a later grab until ParkPointer is
// called.
void Desktop::Click(WindowId window, Place place) {
  MoveTo(window, place);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  Sync();
}

void Desktop::Drag(WindowId window, Place from, Place to) {
  constexpr int kSteps = 8;
  MoveTo(window, from);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  Sync();
  // Moves in steps with the button held, so the program sees motion and not one jump. Multiplying
  // before dividing makes the last step land exactly on the target: from 2190 to 4642 the first
  // step is 2496 and the eighth 4642.
  for (int step = 1; step <= kSteps; ++step) {
    MoveTo(window,
           {from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
  }
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  Sync();
}

void Desktop::ParkPointer() {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), kScreenWidth - 1, kScreenHeight - 1,
                       CurrentTime);
  Sync();
}

// Sends the bare key code: "a" and "A" share a key, so the caller has to hold Shift. It does not
// sync, so a whole chord goes out together.
void Desktop::FakeKey(unsigned long keysym, bool down) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  if (code == 0) throw std::invalid_argument("no key code for keysym " + std::to_string(keysym));
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
}

void Desktop::Key(const std::string& name, int modifiers) {
  const struct {
    Modifier modifier;
    KeySym keysym;
  } held[] = {{kShift, XK_Shift_L}, {kControl, XK_Control_L}, {kAlt, XK_Alt_L}};
  for (const auto& h : held) {
    if (modifiers & h.modifier) FakeKey(h.keysym, true);
  }
  FakeKey(KeysymOf(name), true);
  FakeKey(KeysymOf(name), false);
  // Modifiers left down would change every later key and click on this desktop.
  for (const auto& h : held) {
    if (modifiers & h.modifier) FakeKey(h.keysym, false);
  }
  Sync();
}

void Desktop::Type(const std::string& text) {
  for (const char c : text) {
    // Printable ASCII characters are their own keysyms.
    const KeySym keysym = static_cast<unsigned char>(c);
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0) throw std::invalid_argument(std::string("cannot type ") + c);
    // Compares with what the key gives without Shift: for 'A' that is 'a', so Shift is held, while
    // 'a' itself needs none.
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
    if (shifted) FakeKey(XK_Shift_L, true);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) FakeKey(XK_Shift_L, false);
  }
  Sync();
}

// ---- Pixels ----

Image Desktop::Grab(WindowId window, Area area) const {
  const auto [x, y] = RootPixel(window, area.topLeft);
  Image image;
  image.width = Pixels(area.width);
  image.height = Pixels(area.height);
  // Reads the root and not the window, so anything that covers the window is in the picture. The
  // area has to lie wholly on the screen: the server refuses one that sticks out, and the result
  // is then an image without pixels.
  XImage* shot =
      XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(image.width),
                static_cast<unsigned>(image.height), AllPlanes, ZPixmap);
  if (!shot) return {};
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column)
      image.pixels.push_back(ToRgb(shot, column, row));
  }
  XDestroyImage(shot);
  return image;
}

Rgb Desktop::Pixel(WindowId window, Place place) const {
  const Image one = Grab(window, {place, kTwipsPerPixel, kTwipsPerPixel});
  // No pixel on the screen has negative channels, so a failed grab equals none of the colours the
  // tests look for.
  return one.pixels.empty() ? Rgb{-1, -1, -1} : one.pixels.front();
}

Image Desktop::Settled(Area area) {
  ParkPointer();
  Image shown = Grab(area);
  // Two equal grabs in a row count as settled. If the picture keeps changing until the deadline,
  // the last grab is returned without a sign of that.
  WaitUntil([&] {
    std::this_thread::sleep_for(kSettleStep);
    Image now = Grab(area);
    const bool same = now == shown;
    shown = std::move(now);
    return same;
  });
  return shown;
}

bool Desktop::Shows(Area area, const Image& expected) {
  ParkPointer();
  return WaitUntil([&] { return Grab(area) == expected; });
}

bool Desktop::ShowsSelection(Place cell) const {
  return WaitUntil(
      [&] {
        const Image image = Grab(at::CellAround(cell));
        // Counts the exact colour anywhere in the cell, so it does not matter where in the cell
        // the text stands. The threshold is 40 of the cell's 1224 pixels.
        const auto selected = std::count(image.pixels.begin(), image.pixels.end(), kSelection);
        return selected >= kSelectedPixelsAtLeast;
      },
      kDrawnMilliseconds);
}

void Desktop::SaveScreen(const std::string& path) const {
  // The root is not main_, so the area is taken without the control's offset.
  const Image screen =
      Grab(DefaultRootWindow(display_),
           {{0, 0}, kScreenWidth * kTwipsPerPixel, kScreenHeight * kTwipsPerPixel});
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << screen.width << " " << screen.height << "\n255\n";
  for (const Rgb& p : screen.pixels)
    out << static_cast<char>(p.r) << static_cast<char>(p.g) << static_cast<char>(p.b);
}

namespace {

// A binary PPM as Qt writes it: "P6", width, height, 255, then the pixels.
std::optional<Image> ReadPpm(std::istream& in) {
  std::string magic;
  Image image;
  int maximum = 0;
  // A header with a comment line is not read: the number expected there fails and the result is
  // nothing.
  if (!(in >> magic >> image.width >> image.height >> maximum) || magic != "P6" || maximum != 255) {
    return std::nullopt;
  }
  // Exactly one byte parts the header from the pixels. Skipping more white space could swallow
  // pixels whose values happen to look like it.
  in.get();
  for (int i = 0; i < image.width * image.height; ++i) {
    unsigned char rgb[3];
    // Data that ends early gives nothing, not a partly filled image.
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return std::nullopt;
    image.pixels.push_back({rgb[0], rgb[1], rgb[2]});
  }
  return image;
}

}  // namespace

std::optional<Image> Desktop::ClipboardImage() const {
  const std::string out = InFolder("xclip.log");
  // Spawn sends the output of xclip to this file, so the log is the picture itself. An older one
  // must go, because Spawn appends and the reader would find the earlier picture first.
  fs::remove(out);
  pid_t xclip = Spawn({"xclip", "-selection", "clipboard", "-t", "image/ppm", "-o"});
  int status = 0;
  // xclip has to wait for the program that owns the clipboard, which may not answer; after the
  // deadline it is ended.
  if (!WaitUntil([&] { return waitpid(xclip, &status, WNOHANG) == xclip; })) {
    EndProcess(xclip);
    return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  std::ifstream in(out, std::ios::binary);
  return ReadPpm(in);
}

// ---- Commands through the menus ----

bool Desktop::PopUp(Place button) {
  Click(main_, button);
  // Trouble returns false, so the right side both notes the reason and gives the result. Any open
  // pop-up satisfies the wait, so none should be open before the click.
  return WaitUntil([this] { return PopUps() > 0; }) || Trouble("no menu popped up");
}

bool Desktop::PopUpByKey(const std::string& altKey) {
  Key(altKey, kAlt);
  return WaitUntil([this] { return PopUps() > 0; }) ||
         Trouble("no menu popped up by Alt+" + altKey);
}

bool Desktop::Trouble(const std::string& what) {
  trouble_ = what;
  return false;
}

bool Desktop::ChooseInFileDialog(const std::string& title, const std::string& path, bool existing) {
  if (!WaitForWindow(title)) return Trouble("no file dialog \"" + title + "\"");
  // Selects what the box already holds, so that the typed path replaces it.
  Key("a", kControl);
  Type(path);
  // The box lists the names that begin with what was typed; for a file that exists the list
  // comes up a moment later, and it would take the Enter and linger.
  if (existing && WaitUntil([this] { return PopUps() > 0; }, kNameListMilliseconds)) {
    Key("Escape");
    if (!WaitUntil([this] { return PopUps() == 0; })) return Trouble("the list of names stayed");
  }
  Key("Return");
  if (!WaitUntilClosed(title)) return Trouble("the file dialog stayed open");
  return WaitUntil([this] { return HasFocus(main_); }) ||
         Trouble("the main window did not get the focus back");
}

std::optional<Tableau> Desktop::SaveAs(const std::string& name, MenuBy menuBy) {
  const std::string path = InFolder(name);
  // A name of its own: an existing one would be asked about, and listed under the box.
  if (fs::exists(path)) {
    Trouble(path + " was saved before");
    return std::nullopt;
  }
  if (!(menuBy == MenuBy::kClick ? PopUp(at::kBestand) : PopUpByKey("b"))) return std::nullopt;
  Key("a");  // Opslaan &als ...
  if (!ChooseInFileDialog(kSaveTitle, path, false)) return std::nullopt;
  // The dialog can close before the file is there, so its closing alone proves nothing.
  if (!WaitUntil([&] { return fs::exists(path); })) {
    Trouble("nothing was saved as " + path);
    return std::nullopt;
  }
  Tableau saved;
  const FileResult read = LeesTableau(saved, path);
  if (read.status != FileResult::Status::kOk) {
    Trouble("the saved file does not read back: " + read.description);
    return std::nullopt;
  }
  return saved;
}

// True means that the dialog closed and the main window has the focus again, not that the file was
// read.
bool Desktop::Open(const std::string& path) {
  if (!PopUp(at::kBestand)) return false;
  Key("o");  // &Openen
  return ChooseInFileDialog(kOpenTitle, path, true);
}

void DesktopTest::Start(const std::vector<std::string>& varoArguments, const MainWindow& main) {
  desktop_ = std::make_unique<Desktop>();
  MainWindow titled = main;
  for (const std::string& argument : varoArguments) {
    // Replaces the title given by the caller; with several tableau files the last one names the
    // window.
    if (fs::path(argument).extension() == ".tbl") titled.title = TitleNaming(argument);
  }
  desktop_->Launch(varoArguments, titled);
}

void DesktopTest::StartOnNewProblem(int decisionVariables, int rows) {
  desktop_ = std::make_unique<Desktop>();
  Tableau tableau;
  tableau.NrBeslisVar = static_cast<std::int16_t>(decisionVariables);
  tableau.NrKleinerGelijkVglen = static_cast<std::int16_t>(rows);
  // Comes after both counts are set, as the others are worked out from the tableau's own numbers.
  // The sizes are cut to 16 bits above, so they must not exceed 32767.
  tableau.RecomputeDerivedCounts();
  const std::string path = desktop_->InFolder("problem.tbl");
  if (!InitTableau(tableau) || SchrijfTableau(tableau, path).status != FileResult::Status::kOk) {
    throw std::runtime_error("cannot write " + path);
  }
  desktop_->Launch({path}, {TitleNaming(path)});
}

void DesktopTest::StartOnPage(const std::string& html, const MainWindow& main) {
  desktop_ = std::make_unique<Desktop>();
  const std::string path = desktop_->InFolder("les.html");
  // The temporary stream is closed at the end of this line, so varo finds the page complete. The
  // window's title has to come from the caller here.
  std::ofstream(path) << html;
  desktop_->Launch({path}, main);
}

void DesktopTest::TearDown() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Parameterised tests have slashes in their names, which would be taken for folders.
  std::replace(name.begin(), name.end(), '/', '_');
  const std::string screen = std::string(DESKTOP_FAILURES_DIR) + "/" + name + ".ppm";
  std::error_code ignored;
  // Done for passing tests too, so that no picture of an earlier failure is left behind.
  fs::remove(screen, ignored);
  // desktop_ is empty when no desktop was started or its constructor threw. If only Launch threw,
  // the desktop exists and its screen is still saved.
  if (!desktop_ || !HasFailure()) return;
  fs::create_directories(DESKTOP_FAILURES_DIR);
  desktop_->SaveScreen(screen);
  std::cout << desktop_->Describe() << "\nscreen: " << screen << "\nvaro wrote:\n"
            << desktop_->Log("varo") << std::endl;
}

}  // namespace tablaris::desktop
