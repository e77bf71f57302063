// A long random session: one control driven through thousands of learner actions from a fixed
// seed (typing in cells, every menu command with random answers in its windows, scrolling,
// fractions, the graph, saving and opening files, damaged files), with the control's invariants
// checked after every action. A failure names the seed, the action and the actions before it;
// RANDOM_SESSION_SEED and RANDOM_SESSION_ACTIONS replay another session.
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "dialogs/reversed_spin.h"
#include "engine/commands/tableau_file.h"
#include "graph/graph_frame.h"
#include "graph/plot/plot_drag.h"
#include "numbers/expression_evaluator.h"
#include "numbers/general_number_text.h"
#include "numbers/number_text.h"
#include "tests/control/control_fixture.h"
#include "tests/support/mouse_drag.h"

namespace tablaris {
namespace {

constexpr std::uint32_t kSeed = 20261218;
constexpr int kActions = 3000;
constexpr std::size_t kLogTail = 40;

// What the unused cells of the arrays hold: neither may ever reach a used cell or the screen.
const char kSentinelText[] = "#";
constexpr double kSentinelValue = std::numeric_limits<double>::quiet_NaN();
constexpr std::int16_t kSentinelBasis = 29999;

// A basis column's entries in the constraint rows, within this of 0 and 1.
constexpr double kUnitTolerance = 1e-9;
// A value read back from a file: 15 significant digits.
constexpr double kFileRelativeTolerance = 1e-14;

// Frame and cross limits of the graph, in twips and plot units.
constexpr int kFrameLeftMost = 3195;
constexpr int kFrameTopMost = 4240;
constexpr int kFrameTopLeast = 10;
constexpr double kCrossHalf = 112.5;
constexpr double kPlotSize = 3000;

// What the learner types: numbers and expressions of a few units, and entries the control
// must refuse. Entries of very different sizes (1E12 beside 1E-12) are left out: there the fixed
// tolerance of 1e-9 takes a tiny entry for zero, and a basis column can end up no unit column
// by the method's own rules.
const char* const kTypedTexts[] = {
    "1",   "2",   "3",    "-1",   "-2",  "-3",   "4",   "5",       "6",   "0",        " 3",
    "1/2", "1/3", "-2/3", "0.25", "1.5", "2 pi", "pi",  "sqrt(2)", "2^3", "(1+2)*2",  "10",
    "-4",  "7",   "8",    "x",    "",    "  ",   "1/0", "0,5",     "2+",  "sqrt(-1)", "1E999"};

const Qt::Key kMoveKeys[] = {Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Up,   Qt::Key_Down,
                             Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home, Qt::Key_End};

// Every menu item a learner can choose, with its menu.
struct MenuCommand {
  const char* item;
  MenuButton button;
  int weight;
};
const MenuCommand kCommands[] = {
    {"mnu_Nieuw_Simplex", MenuButton::kBestand, 3},
    {"mnu_Nieuw_Big_M", MenuButton::kBestand, 3},
    {"mnu_Openen", MenuButton::kBestand, 3},
    {"mnu_Tableau_Opslaan_Als", MenuButton::kBestand, 3},
    {"mnu_Tableau_Invullen", MenuButton::kBestand, 2},
    {"mnu_Tableau_Invullen_Afsluiten", MenuButton::kBestand, 2},
    {"mnu_Pivot_element", MenuButton::kBewerken, 3},
    {"mnu_Basisoplossing", MenuButton::kBewerken, 3},
    {"mnu_Kolommen_Normeren", MenuButton::kBewerken, 4},
    {"mnu_Kolommen_vegen", MenuButton::kBewerken, 7},
    {"mnu_Automatisch_vegen", MenuButton::kBewerken, 4},
    {"mnu_optimaliseren", MenuButton::kBewerken, 3},
    {"mnu_Reset", MenuButton::kBewerken, 3},
    {"mnu_Breuken", MenuButton::kOpties, 3},
    {"mnu_Grafiek", MenuButton::kOpties, 4},
    {"mnu_About", MenuButton::kHelp, 1},
};

// The commands after which every basis column basic in one row only is a unit column.
bool EndsCanonical(const std::string& item) {
  return item == "mnu_Pivot_element" || item == "mnu_Basisoplossing" ||
         item == "mnu_Automatisch_vegen" || item == "mnu_optimaliseren";
}
// The commands that rebuild texts from values.
bool RebuildsTexts(const std::string& item) {
  return EndsCanonical(item) || item == "mnu_Kolommen_Normeren" || item == "mnu_Kolommen_vegen" ||
         item == "mnu_Breuken";
}

// ---- The model's cells ----

// The size of a tableau, to tell the cells it uses.
struct Size {
  int rows = 0;
  int columns = 0;
};
Size SizeOf(const Tableau& t) {
  return {t.NrVglen(), t.NrKolommen()};
}
Size Larger(Size a, Size b) {
  return {std::max(a.rows, b.rows), std::max(a.columns, b.columns)};
}

bool IsUnusedRow(Size size, int i) {
  return i < 1 || i > size.rows;
}
bool IsUnusedColumn(Size size, int j) {
  return j < 1 || j > size.columns;
}
bool IsUnusedRow(const Tableau& t, int i) {
  return IsUnusedRow(SizeOf(t), i);
}
bool IsUnusedColumn(const Tableau& t, int j) {
  return IsUnusedColumn(SizeOf(t), j);
}

// Every text and value pair of both copies, used or not, with a name for messages.
template <typename Visit>
void ForEachPair(Tableau& t, Visit visit) {
  for (int j = 0; j <= kMaxColumns; ++j) {
    const bool unused = IsUnusedColumn(t, j);
    const std::string at = "(" + std::to_string(j) + ")";
    visit("strRij_F" + at, t.strRij_F[j], t.dblRij_F[j], unused, true);
    visit("strBeginRij_F" + at, t.strBeginRij_F[j], t.dblBeginRij_F[j], unused, false);
  }
  for (int i = 0; i <= kMaxRows; ++i) {
    for (int j = 0; j <= kMaxColumns; ++j) {
      const bool unused = IsUnusedRow(t, i) || IsUnusedColumn(t, j);
      const std::string at = "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
      visit("strTableau" + at, t.strTableau[i][j], t.dblTableau[i][j], unused, true);
      visit("strBeginTableau" + at, t.strBeginTableau[i][j], t.dblBeginTableau[i][j], unused,
            false);
    }
    const bool unused = IsUnusedRow(t, i);
    const std::string at = "(" + std::to_string(i) + ")";
    visit("strRL" + at, t.strRL[i], t.dblRL[i], unused, true);
    visit("strBeginRL" + at, t.strBeginRL[i], t.dblBeginRL[i], unused, false);
  }
  visit("strFRL", t.strFRL, t.dblFRL, false, true);
  visit("strBeginFRL", t.strBeginFRL, t.dblBeginFRL, false, false);
}

void FillUnusedWithSentinels(Tableau& t) {
  ForEachPair(t, [](const std::string&, CellText& text, double& value, bool unused, bool) {
    if (!unused) return;
    text = kSentinelText;
    value = kSentinelValue;
  });
  for (int i = 0; i <= kMaxRows; ++i) {
    if (!IsUnusedRow(t, i)) continue;
    t.intBasis[i] = kSentinelBasis;
    t.intBeginBasis[i] = kSentinelBasis;
  }
}

bool IsSentinel(const CellText& text, double value) {
  return text == kSentinelText && std::isnan(value);
}

// Whether the cell named "strX(i, j)", "strX(j)" or "strX(i)" lay outside the tableau of that
// size too.
bool WasUnused(const std::string& name, Size before) {
  int first = 0;
  int second = -1;
  const auto open = name.find('(');
  if (open == std::string::npos) return false;  // strFRL
  if (std::sscanf(name.c_str() + open, "(%d, %d)", &first, &second) == 2)
    return IsUnusedRow(before, first) || IsUnusedColumn(before, second);
  const bool isColumn = name.find("Rij_F") != std::string::npos;
  return isColumn ? IsUnusedColumn(before, first) : IsUnusedRow(before, first);
}

// The first cell where the sentinels are out of place: a cell unused before and after that was
// written, or a used cell that holds a sentinel or something read from one. A tableau that
// shrank keeps what its former cells held.
std::string SentinelProblem(Tableau& t, Size before) {
  std::string problem;
  ForEachPair(t, [&](const std::string& name, CellText& text, double& value, bool unused, bool) {
    if (!problem.empty()) return;
    if (unused && WasUnused(name, before) && !IsSentinel(text, value))
      problem = "unused " + name + " was written";
    if (!unused && (std::isnan(value) || text.str().find('#') != std::string::npos))
      problem = "used " + name + " holds \"" + text.str() + "\" / " + std::to_string(value);
  });
  for (int i = 0; i <= kMaxRows && problem.empty(); ++i) {
    const std::string at = "intBasis(" + std::to_string(i) + ")";
    if (IsUnusedRow(t, i)) {
      if (IsUnusedRow(before, i) &&
          (t.intBasis[i] != kSentinelBasis || t.intBeginBasis[i] != kSentinelBasis))
        problem = "unused " + at + " was written";
    } else if (t.intBasis[i] < 0 || t.intBasis[i] > t.NrKolommen()) {  // 0: no basis variable
      problem = "used " + at + " is " + std::to_string(t.intBasis[i]);
    }
  }
  return problem;
}

// The current copy's text and value pairs of the used cells.
std::vector<std::pair<std::string, double>> CurrentPairs(Tableau& t) {
  std::vector<std::pair<std::string, double>> pairs;
  ForEachPair(t, [&](const std::string&, CellText& text, double& value, bool unused, bool current) {
    if (!unused && current) pairs.emplace_back(text.str(), value);
  });
  return pairs;
}

bool SameValue(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// A rebuilt text is the number text of its value in the display mode, and that value is the
// one its text stands for.
std::string RebuildProblem(Tableau& t, const std::vector<std::pair<std::string, double>>& before,
                           bool everyCell) {
  std::string problem;
  std::size_t k = 0;
  ForEachPair(
      t, [&](const std::string& name, CellText& text, double& value, bool unused, bool current) {
        if (unused || !current || !problem.empty()) return;
        const auto& [oldText, oldValue] = before.at(k++);
        if (!everyCell && oldText == text.str() && SameValue(oldValue, value)) return;
        double shownValue = value;
        std::string shown;
        strSoortGetal(t.blnBreuken, shownValue, shown);
        if (shown != text.str())
          problem = name + " shows \"" + text.str() + "\" for its value " + std::to_string(value);
      });
  return problem;
}

// A typed cell holds what was typed, in both copies, with the value of the text.
std::string EntryProblem(Tableau& t, const std::vector<std::pair<std::string, double>>& before) {
  std::string problem;
  std::size_t k = 0;
  const auto check = [&](const std::string& name, CellText& text, double value, CellText& begin,
                         double beginValue) {
    const auto& [oldText, oldValue] = before.at(k++);
    if (!problem.empty() || (oldText == text.str() && SameValue(oldValue, value))) return;
    double typedValue = 0;
    if (text.str() != begin.str() || !SameValue(value, beginValue)) {
      problem = name + ": the copies differ";
    } else if (!EvaluateText(text.str(), typedValue) || typedValue != value) {
      problem = name + " holds \"" + text.str() + "\" with the value " + std::to_string(value);
    }
  };
  for (int j = 1; j <= t.NrKolommen(); ++j)
    check("strRij_F(" + std::to_string(j) + ")", t.strRij_F[j], t.dblRij_F[j], t.strBeginRij_F[j],
          t.dblBeginRij_F[j]);
  for (int i = 1; i <= t.NrVglen(); ++i) {
    for (int j = 1; j <= t.NrKolommen(); ++j)
      check("strTableau(" + std::to_string(i) + ", " + std::to_string(j) + ")", t.strTableau[i][j],
            t.dblTableau[i][j], t.strBeginTableau[i][j], t.dblBeginTableau[i][j]);
    check("strRL(" + std::to_string(i) + ")", t.strRL[i], t.dblRL[i], t.strBeginRL[i],
          t.dblBeginRL[i]);
  }
  if (!problem.empty()) return problem;
  // strFRL is last in CurrentPairs and no cell entry reaches it.
  const auto& [oldText, oldValue] = before.at(k);
  if (oldText != t.strFRL.str() || !SameValue(oldValue, t.dblFRL)) return "strFRL changed";
  return {};
}

// Every basis column that is basic in one row only is a unit column in the constraint rows.
std::string UnitColumnProblem(const Tableau& t) {
  for (int i = 1; i <= t.NrVglen(); ++i) {
    const int b = t.intBasis[i];
    if (b == 0) continue;
    int rows = 0;
    for (int r = 1; r <= t.NrVglen(); ++r)
      rows += t.intBasis[r] == b ? 1 : 0;
    if (rows != 1) continue;
    for (int r = 1; r <= t.NrVglen(); ++r) {
      const double unit = r == i ? 1 : 0;
      if (!(std::abs(t.dblTableau[r][b] - unit) <= kUnitTolerance))
        return "basis column " + std::to_string(b) + " of row " + std::to_string(i) + " holds " +
               std::to_string(t.dblTableau[r][b]) + " in row " + std::to_string(r);
    }
  }
  return {};
}

// Distinct basis columns, each 0 outside its own row: a sweep then leaves them unit columns,
// whatever normalising did to their own rows.
bool BasisColumnsClear(const Tableau& t) {
  for (int i = 1; i <= t.NrVglen(); ++i) {
    if (t.intBasis[i] == 0) continue;
    for (int r = 1; r <= t.NrVglen(); ++r) {
      if (r == i) continue;
      if (t.intBasis[r] == t.intBasis[i]) return false;
      if (!(std::abs(t.dblTableau[r][t.intBasis[i]]) <= kUnitTolerance)) return false;
    }
  }
  return true;
}

bool CloseAsRead(double written, double read) {
  return written == read ||
         std::abs(written - read) <=
             kFileRelativeTolerance * std::max(std::abs(written), std::abs(read));
}

// What differs between two models over the used cells, with the values exact or as a file
// keeps them.
std::string ModelDifference(Tableau& a, Tableau& b, bool asRead) {
  const auto counts = [](const Tableau& t) {
    return std::vector<int>{
        t.NrBeslisVar,  t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen,
        t.NrSlackVar,   t.NrSurplusVar,         t.NrKunstmatigeVar,    t.BigM,
        t.intTableauNr, t.blnBreuken,           t.intEersteRij,        t.intEersteKolom};
  };
  if (counts(a) != counts(b)) return "the counts or the state differ";
  for (int i = 1; i <= a.NrVglen(); ++i) {
    if (a.intBasis[i] != b.intBasis[i] || a.intBeginBasis[i] != b.intBeginBasis[i])
      return "the basis of row " + std::to_string(i) + " differs";
  }
  std::vector<std::tuple<std::string, std::string, double>> pairs;
  ForEachPair(a, [&](const std::string& name, CellText& text, double& value, bool unused, bool) {
    if (!unused) pairs.emplace_back(name, text.str(), value);
  });
  std::string problem;
  std::size_t k = 0;
  ForEachPair(b, [&](const std::string&, CellText& text, double& value, bool unused, bool) {
    if (unused || !problem.empty()) return;
    const auto& [name, aText, aValue] = pairs.at(k++);
    const bool same = asRead ? CloseAsRead(aValue, value) : SameValue(aValue, value);
    if (aText != text.str() || !same)
      problem = name + ": \"" + aText + "\" / " + std::to_string(aValue) + " against \"" +
                text.str() + "\" / " + std::to_string(value);
  });
  return problem;
}

// What differs in the initial copies of two models of one size.
std::string InitialCopyDifference(Tableau& a, Tableau& b) {
  std::vector<std::pair<std::string, double>> pairs;
  ForEachPair(a, [&](const std::string&, CellText& text, double& value, bool unused, bool current) {
    if (!unused && !current) pairs.emplace_back(text.str(), value);
  });
  std::string problem;
  std::size_t k = 0;
  ForEachPair(
      b, [&](const std::string& name, CellText& text, double& value, bool unused, bool current) {
        if (unused || current || !problem.empty()) return;
        const auto& [aText, aValue] = pairs.at(k++);
        if (aText != text.str() || !SameValue(aValue, value)) problem = name + " changed";
      });
  for (int i = 1; i <= a.NrVglen() && problem.empty(); ++i) {
    if (a.intBeginBasis[i] != b.intBeginBasis[i])
      problem = "intBeginBasis(" + std::to_string(i) + ") changed";
  }
  return problem;
}

// The commands that never touch the initial copy.
bool KeepsTheInitialCopy(const std::string& item) {
  return item != "mnu_Nieuw_Simplex" && item != "mnu_Nieuw_Big_M" && item != "mnu_Openen";
}

// ---- The files ----

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines)
    out << line << "\r\n";
}

// A damaged copy of a good file, and whether the reader reports it (a wrong title is passed
// over in silence).
struct Damage {
  std::vector<std::string> lines;
  bool reported = true;
  bool mayOpen = false;  // opened in the end, within the limits, or refused
  std::string what;
};

// The lines of a file: the title and ten header lines, four for each F-row cell and the
// objective value, then two for each row's basis.
constexpr std::size_t kHeaderLines = 11;
constexpr std::size_t kLinesPerCell = 4;
constexpr std::size_t kLinesPerBasis = 2;

int CountOn(const std::vector<std::string>& lines, std::size_t line) {
  return std::stoi(lines[line]);
}

// The columns and rows of a good file, from its counts: decision, surplus, <=, >=, =.
int ColumnsOf(const std::vector<std::string>& lines) {
  return CountOn(lines, 2) + CountOn(lines, 3) + CountOn(lines, 4) + CountOn(lines, 5) +
         CountOn(lines, 6);
}
int RowsOf(const std::vector<std::string>& lines) {
  return CountOn(lines, 4) + CountOn(lines, 5) + CountOn(lines, 6);
}

Damage Damaged(std::vector<std::string> lines, std::mt19937& random) {
  const auto pick = [&random](int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random);
  };
  const int columns = ColumnsOf(lines);
  const std::size_t firstBasis =
      kHeaderLines + kLinesPerCell * static_cast<std::size_t>(columns + 1);
  const auto aBasisLine = [&] {
    return firstBasis + kLinesPerBasis * static_cast<std::size_t>(pick(0, RowsOf(lines) - 1)) +
           static_cast<std::size_t>(pick(0, 1));
  };
  Damage damage;
  switch (pick(0, 9)) {
    case 0:
      damage.what = "cut short";
      lines.resize(static_cast<std::size_t>(pick(1, static_cast<int>(lines.size()) - 1)));
      break;
    case 1:
      damage.what = "a blank after the title";
      lines[0] += " ";
      damage.reported = false;
      break;
    case 2:
      damage.what = "a count beyond the bounds";
      lines[static_cast<std::size_t>(pick(2, 6))] = " 40 ";
      break;
    case 3:
      damage.what = "a negative count";
      lines[static_cast<std::size_t>(pick(4, 6))] = "-1 ";
      break;
    case 4:
      damage.what = "a window position beyond the tableau";
      lines[static_cast<std::size_t>(pick(9, 10))] = pick(0, 1) ? " 99 " : "-5 ";
      damage.mayOpen = true;
      break;
    case 5:
      damage.what = "a count that is not a whole number";
      lines[static_cast<std::size_t>(pick(2, 6))] = " 2.7 ";
      break;
    case 6: {
      const int outside[] = {-5, columns + 1, 99, 32767};
      damage.what = "a basis outside the tableau";
      lines[aBasisLine()] = " " + std::to_string(outside[pick(0, 3)]) + " ";
      break;
    }
    case 7:
      damage.what = "a row without a basis variable";
      lines[aBasisLine()] = " 0 ";
      damage.mayOpen = true;
      break;
    case 8:
      damage.what = "a text holding a line feed";
      lines[kHeaderLines] += pick(0, 1) ? "\n" : "\r";  // strRij_F(1)
      damage.mayOpen = true;
      break;
    default:
      damage.what = "a number out of range";
      lines[13] = " 1E999";  // dblRij_F(1)
      break;
  }
  damage.lines = std::move(lines);
  return damage;
}

// ---- The session ----

class RandomSessionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    seed_ = FromEnvironment("RANDOM_SESSION_SEED", kSeed);
    actions_ = static_cast<int>(FromEnvironment("RANDOM_SESSION_ACTIONS", kActions));
    random_.seed(seed_);
    control().SetStepPause(std::chrono::milliseconds(0));
    control().SetMenuPopUp([this](QMenu& menu, QPoint) { ChooseFromPopUp(menu); });
    closer_.otherwise = [this](QDialog& dialog) { Answer(dialog); };
    WorkedExample();
    FillUnusedWithSentinels(model());
  }

  static std::uint32_t FromEnvironment(const char* name, std::uint32_t otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : otherwise;
  }

  int Pick(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random_);
  }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  template <typename T, std::size_t n>
  const T& OneOf(const T (&items)[n]) {
    return items[static_cast<std::size_t>(Pick(0, static_cast<int>(n) - 1))];
  }

  void Log(const std::string& line) {
    log_.push_back(line);
    if (log_.size() > kLogTail) log_.pop_front();
  }
  // A fault found: the session stops, telling how to replay it.
  void Fault(const std::string& problem) {
    if (!fault_.empty()) return;
    std::ostringstream report;
    report << "seed " << seed_ << ", action " << action_ << ": " << problem
           << "\nthe actions before it:";
    for (const std::string& line : log_)
      report << "\n  " << line;
    fault_ = report.str();
  }

  // ---- Actions ----

  void RunAction() {
    if (EditedCell() && Chance(60)) return MendTheEntry();
    const int roll = Pick(1, 100);
    if (roll <= 4) return FillInTheWindow();
    if (roll <= 30) return TypeIntoACell();
    if (roll <= 42) return PressAMoveKey();
    if (roll <= 46) return ClickACell();
    if (roll <= 47) return PointAtARightHandSide();
    if (roll <= 53) return Scroll();
    if (roll <= 59) return DragOnTheGraph();
    if (roll <= 62) return PressAGraphButton();
    if (roll <= 64) return OpenADamagedFile();
    return ChooseACommand();
  }

  std::vector<CellBox*> VisibleCells() {
    std::vector<CellBox*> cells;
    for (int j = 1; j <= TableauGrid::kColumns; ++j)
      cells.push_back(&rijF(j));
    for (int k = 1; k <= TableauGrid::kColumns * TableauGrid::kRows; ++k)
      cells.push_back(&cell(k));
    for (int i = 1; i <= TableauGrid::kRows; ++i)
      cells.push_back(&rl(i));
    std::vector<CellBox*> visible;
    for (CellBox* box : cells) {
      if (box->isVisible()) visible.push_back(box);
    }
    return visible;
  }

  CellBox* SomeCell(bool preferOpen) {
    std::vector<CellBox*> cells = VisibleCells();
    if (preferOpen) {
      std::vector<CellBox*> open;
      for (CellBox* box : cells) {
        if (!box->isReadOnly()) open.push_back(box);
      }
      if (!open.empty()) cells = open;
    }
    if (cells.empty()) return nullptr;
    return cells[static_cast<std::size_t>(Pick(0, static_cast<int>(cells.size()) - 1))];
  }

  // The focused cell when its text is not the stored one: an entry being typed or refused.
  CellBox* EditedCell() {
    auto* box = qobject_cast<CellBox*>(focus());
    if (!box || box->text().toStdString() == StoredText(model(), box->Ref())) return nullptr;
    return box;
  }

  // The learner takes back a refused or unfinished entry with Esc, or types a number instead.
  void MendTheEntry() {
    CellBox& box = *EditedCell();
    if (Chance(40)) {
      Log("Esc and Tab in " + box.objectName().toStdString());
      QTest::keyClick(&box, Qt::Key_Escape);
    } else {
      const std::string text = std::to_string(Pick(-9, 9));
      Log("retype \"" + text + "\" in " + box.objectName().toStdString());
      box.selectAll();
      QTest::keyClicks(&box, QString::fromStdString(text));
    }
    QTest::keyClick(&box, Qt::Key_Tab);
  }

  // A whole problem typed in, as far as the window shows it: an objective to maximise, and
  // constraints that leave a bounded region.
  void FillInTheWindow() {
    Log("fill in every open cell");
    for (CellBox* box : VisibleCells()) {
      if (box->isReadOnly()) continue;
      const bool fRow = box->Ref().array == CellArray::kRijF;
      const std::string text = std::to_string(fRow ? Pick(-9, 1) : Pick(0, 9));
      ClickInto(*box);
      if (focus() != box) return;
      box->selectAll();
      QTest::keyClicks(box, QString::fromStdString(text));
      QTest::keyClick(box, Qt::Key_Tab);
    }
  }

  // The tooltip of a locked right-hand side shows its value in full.
  void PointAtARightHandSide() {
    std::vector<CellBox*> cells;
    for (int i = 1; i <= TableauGrid::kRows; ++i) {
      if (rl(i).isVisible()) cells.push_back(&rl(i));
    }
    if (cells.empty()) return;
    CellBox& box = *cells[static_cast<std::size_t>(Pick(0, static_cast<int>(cells.size()) - 1))];
    Log("point at " + box.objectName().toStdString());
    QTest::mouseMove(&box);
    SendMouse(box, QEvent::MouseMove, box.mapToGlobal(box.rect().center()), Qt::NoButton,
              Qt::NoButton);
    const ModelCell element = ModelCellOf(model(), box.Ref());
    const std::string expected =
        box.isReadOnly() ? GeneralNumberText(model().dblRL[element.row]) : std::string();
    if (box.toolTip().toStdString() != expected)
      Fault(box.objectName().toStdString() + " has the tooltip \"" + box.toolTip().toStdString() +
            "\"");
  }

  void ClickACell() {
    CellBox* box = SomeCell(false);
    if (!box) return;
    Log("click " + box->objectName().toStdString());
    ClickInto(*box);
  }

  void TypeIntoACell() {
    CellBox* box = SomeCell(Chance(85));
    if (!box) return;
    const std::string text = OneOf(kTypedTexts);
    Log("type \"" + text + "\" into " + box->objectName().toStdString());
    ClickInto(*box);
    QWidget* target = focus();
    if (!target) return;
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClicks(target, QString::fromStdString(text));
  }

  void PressAMoveKey() {
    QWidget* target = focus();
    if (!target) return;
    const int roll = Pick(1, 10);
    Qt::Key key = OneOf(kMoveKeys);
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (roll == 1) key = Qt::Key_Escape;
    if (roll == 2) modifiers = Qt::ShiftModifier;
    if (roll == 3) modifiers = Qt::ControlModifier;
    Log("key " +
        QKeySequence(static_cast<int>(key) | static_cast<int>(modifiers)).toString().toStdString() +
        " in " + target->objectName().toStdString());
    QTest::keyClick(target, key, modifiers);
  }

  void Scroll() {
    QScrollBar& bar = Chance(50) ? grid().HScroll() : grid().VScroll();
    if (!bar.isVisible()) return;
    const char* name = &bar == &grid().HScroll() ? "HScroll" : "VScroll";
    if (Chance(30)) {
      const int value = Pick(bar.minimum(), bar.maximum());
      Log(std::string("drag ") + name + " to " + std::to_string(value));
      bar.setSliderDown(true);
      bar.setSliderPosition(value);
      bar.setSliderDown(false);
      return;
    }
    const auto step = static_cast<QAbstractSlider::SliderAction>(
        Pick(QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderToMaximum));
    Log(std::string("step ") + name + " by action " + std::to_string(step));
    bar.triggerAction(step);
  }

  void DragOnTheGraph() {
    GraphFrame& graph = control().Graph();
    if (!graph.isVisible()) return;
    const QPoint by(Pick(-250, 250), Pick(-250, 250));
    const Qt::MouseButton button = Chance(90) ? Qt::LeftButton : Qt::RightButton;
    if (Chance(70)) {
      const QPoint at(Pick(0, 14), Pick(0, 14));
      Log("drag the cross at " + Point(at) + " by " + Point(by));
      DragWidget(graph.Cross(), at, by, button);
      crossDragged_ = button == Qt::LeftButton;
    } else {
      const QPoint at(Pick(0, graph.Handle().width() - 1), Pick(0, graph.Handle().height() - 1));
      Log("drag the handle at " + Point(at) + " by " + Point(by));
      DragWidget(graph.Handle(), at, by, button);
    }
  }

  void PressAGraphButton() {
    GraphFrame& graph = control().Graph();
    if (!graph.isVisible()) return;
    const char* const buttons[] = {"cmdReset", "cmdKopieren", "cmdSluiten"};
    const char* name = OneOf(buttons);
    Log(std::string("click ") + name);
    QTest::mouseClick(&Find<QPushButton>(graph, name), Qt::LeftButton);
  }

  static std::string Point(QPoint p) {
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
  }

  // A click on the menu's button, or its Alt key; the pop-up then chooses the command.
  void ChooseACommand() {
    int total = 0;
    for (const MenuCommand& c : kCommands)
      total += c.weight;
    int roll = Pick(1, total);
    const MenuCommand* command = &kCommands[0];
    for (const MenuCommand& c : kCommands) {
      roll -= c.weight;
      if (roll <= 0) {
        command = &c;
        break;
      }
    }
    pending_ = command->item;
    chosen_.clear();
    const bool byKey = Chance(25) && focus() != nullptr;
    Log(std::string(byKey ? "Alt key for " : "button for ") + command->item);
    PrepareFileAnswer(command->item);
    if (byKey) {
      static const Qt::Key keys[] = {Qt::Key_B, Qt::Key_W, Qt::Key_O, Qt::Key_H};
      QTest::keyClick(focus(), keys[static_cast<int>(command->button)], Qt::AltModifier);
    } else {
      QTest::mouseClick(&control().Header().Button(command->button), Qt::LeftButton);
    }
    pending_.clear();
  }

  void ChooseFromPopUp(QMenu&) {
    if (pending_.empty()) return;
    QAction& action = Item(pending_.c_str());
    const std::string item = pending_;
    pending_.clear();
    if (!action.isEnabled()) return;
    if (chosen_.empty()) {
      chosen_ = item;
      BeforeCommand();
    } else {
      // A command started while another runs: only the invariants of every state hold after
      // both, and cells of the larger tableau may keep what they held.
      nested_ = true;
      used_ = Larger(used_, SizeOf(model()));
    }
    action.trigger();
  }

  // ---- Files ----

  std::string FolderPath(const std::string& name) {
    return folder_.filePath(QString::fromStdString(name)).toStdString();
  }

  // Which file the next file dialog takes: one of a few names to save under, or one of the
  // saved files (now and then a missing one) to open.
  void PrepareFileAnswer(const std::string& item) {
    filePath_.clear();
    if (item == "mnu_Tableau_Opslaan_Als") {
      filePath_ = FolderPath("opgeslagen" + std::to_string(Pick(1, 3)) + ".tbl");
    } else if (item == "mnu_Openen") {
      if (saved_.empty() || Chance(10)) {
        filePath_ = FolderPath("ontbreekt.tbl");
      } else {
        filePath_ = saved_[static_cast<std::size_t>(Pick(0, static_cast<int>(saved_.size()) - 1))];
      }
    }
  }

  void OpenADamagedFile() {
    if (saved_.empty()) return;
    const std::string good =
        saved_[static_cast<std::size_t>(Pick(0, static_cast<int>(saved_.size()) - 1))];
    Damage damage = Damaged(ReadLines(good), random_);
    const std::string path = FolderPath("beschadigd.tbl");
    WriteLines(path, damage.lines);
    Log("open a damaged file: " + damage.what);
    damaged_ = damage;
    filePath_ = path;
    pending_ = "mnu_Openen";
    chosen_.clear();
    QTest::mouseClick(&control().Header().Button(MenuButton::kBestand), Qt::LeftButton);
    pending_.clear();
  }

  // ---- Answers in the windows ----

  void Answer(QDialog& dialog) {
    windowsSeen_.push_back(dialog.objectName().toStdString());
    ScanScreen(dialog, "window " + dialog.objectName().toStdString());
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) return AnswerFileDialog(*files);
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      const bool yes = Chance(50);
      Log(std::string("  answer ") + (yes ? "Ja" : "Nee"));
      if (!yes) fileAccepted_ = false;
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
      return;
    }
    const std::string name = dialog.objectName().toStdString();
    if (name == "frmNieuw_Simplex" || name == "frmNieuw_Big_M" || name == "frmKolommen_normeren" ||
        name == "frmKolommen_vegen")
      return AnswerChoice(dialog, name);
    CloseMessage(dialog);
  }

  void AnswerFileDialog(QFileDialog& files) {
    if (filePath_.empty() || Chance(8)) {
      Log("  cancel the file dialog");
      files.reject();
      return;
    }
    Log("  file " + QFileInfo(QString::fromStdString(filePath_)).fileName().toStdString());
    fileAccepted_ = true;
    files.selectFile(QString::fromStdString(filePath_));
    static_cast<QDialog&>(files).accept();  // the file dialog's own accept: it may ask first
    if (files.isVisible()) files.reject();
  }

  void AnswerChoice(QDialog& dialog, const std::string& name) {
    // Other keys than Enter and Escape close none of these windows.
    if (Chance(30)) {
      const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_A};
      const Qt::Key key = OneOf(keys);
      Log("  key " + QKeySequence(key).toString().toStdString() + " in " + name);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, key);
      if (!dialog.isVisible()) return Fault("a key closed " + name);
    }
    std::string log = "  " + name + ":";
    // The spins limit each other: set them in a random order, twice.
    auto spins = dialog.findChildren<ReversedSpin*>();
    for (int round = 0; round < 2; ++round) {
      std::shuffle(spins.begin(), spins.end(), random_);
      for (ReversedSpin* spin : spins)
        spin->SetValue(ChoiceFor(*spin));
    }
    if (name == "frmKolommen_vegen" && Chance(60)) ChooseAPivot(dialog);
    for (ReversedSpin* spin : dialog.findChildren<ReversedSpin*>())
      log += " " + spin->objectName().toStdString() + "=" + std::to_string(spin->Value());
    const bool ok = Chance(85);
    Log(log + (ok ? " OK" : " Annuleren"));
    if (ok && name == "frmKolommen_vegen") {
      const int k = Find<ReversedSpin>(dialog, "VScrollKolom").Value();
      const int r = Find<ReversedSpin>(dialog, "VScrollRij").Value();
      sweepCarriedOut_ =
          std::abs(model().dblTableau[r][k]) > kUnitTolerance && BasisColumnsClear(model());
    }
    if (Chance(30)) {
      QTest::keyClick(&dialog, ok ? Qt::Key_Return : Qt::Key_Escape);
    } else {
      QTest::mouseClick(&Find<QPushButton>(dialog, ok ? "OKButton" : "CancelButton"),
                        Qt::LeftButton);
    }
    if (dialog.isVisible()) {
      Fault(name + " stayed open after its button");
      dialog.reject();
    }
  }

  // Mostly small problems, half of them with two decision variables so that the graph can be
  // shown; any size now and then.
  int ChoiceFor(const ReversedSpin& spin) {
    const std::string name = spin.objectName().toStdString();
    if (name == "VScroll_NrBeslisVarM" && Chance(50)) return 2;
    if (name == "VScroll_NrBigMM" || Chance(20)) return Pick(spin.Bottom(), spin.Top());
    return Pick(spin.Bottom(), std::min(spin.Top(), spin.Bottom() + 3));
  }

  // The learner's own pick of a pivot: a column with a negative F-row entry, a row with a
  // positive entry in it.
  void ChooseAPivot(QDialog& dialog) {
    const Tableau& t = model();
    std::vector<std::pair<int, int>> pivots;
    for (int k = 1; k <= t.NrKolommen(); ++k) {
      for (int r = 1; r <= t.NrVglen() && t.dblRij_F[k] < 0; ++r) {
        if (t.dblTableau[r][k] > 0) pivots.emplace_back(k, r);
      }
    }
    if (pivots.empty()) return;
    const auto [k, r] =
        pivots[static_cast<std::size_t>(Pick(0, static_cast<int>(pivots.size()) - 1))];
    Find<ReversedSpin>(dialog, "VScrollKolom").SetValue(k);
    Find<ReversedSpin>(dialog, "VScrollRij").SetValue(r);
  }

  // A message or result window: closed by its button, by Enter or by Escape.
  void CloseMessage(QDialog& dialog) {
    const std::string name = dialog.objectName().toStdString();
    const auto* message = dialog.findChild<QLabel*>("lblMelding");
    Log("  " + name + (message ? " \"" + message->text().toStdString() + "\"" : std::string()));
    const int how = Pick(1, 3);
    if (how == 1) {
      QTest::keyClick(&dialog, Qt::Key_Return);
    } else if (how == 2) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      auto* button = dialog.findChild<QPushButton*>("cmdOK");
      if (!button) button = dialog.findChild<QPushButton*>("OKButton");
      if (button) QTest::mouseClick(button, Qt::LeftButton);
    }
    if (dialog.isVisible()) {
      Fault(name + " stayed open");
      dialog.accept();
    }
    if (chosen_ == "mnu_Automatisch_vegen" && Chance(40)) MoveDuringTheStep();
  }

  // Automatic sweeping lets events run after each step: the learner's keys and the wheel move
  // the window, and a click on a menu button starts another command, while the sweeps go on.
  void MoveDuringTheStep() {
    const int moves = Pick(1, 3);
    Log("  then " + std::to_string(moves) + " moves during the step");
    QTimer::singleShot(0, &control(), [this, moves] {
      for (int m = 0; m < moves; ++m) {
        if (Chance(20)) {
          const MenuCommand& command = OneOf(kCommands);
          Log(std::string("  meanwhile ") + command.item);
          PrepareFileAnswer(command.item);
          pending_ = command.item;
          QTest::mouseClick(&control().Header().Button(command.button), Qt::LeftButton);
          pending_.clear();
          continue;
        }
        if (Chance(70)) {
          if (QWidget* target = focus()) QTest::keyClick(target, OneOf(kMoveKeys));
          continue;
        }
        QScrollBar& bar = Chance(50) ? grid().HScroll() : grid().VScroll();
        if (!bar.isVisible()) continue;
        const QPoint middle = bar.rect().center();
        const int delta = Chance(50) ? 120 : -120;
        QWheelEvent wheel(middle, bar.mapToGlobal(middle), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
      }
    });
  }

  // No text on the screen comes from an unused cell or a value that is not a number.
  void ScanScreen(QWidget& surface, const std::string& where) {
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const auto bad = [](const QString& text) {
      return text.contains('#') || notANumber.match(text).hasMatch();
    };
    for (const QLineEdit* edit : surface.findChildren<QLineEdit*>()) {
      if (edit->isVisibleTo(&surface) && bad(edit->text()) && edit != focus())
        Fault(where + ": " + edit->objectName().toStdString() + " shows \"" +
              edit->text().toStdString() + "\"");
    }
    for (const QLabel* label : surface.findChildren<QLabel*>()) {
      if (label->isVisibleTo(&surface) && bad(label->text()))
        Fault(where + ": " + label->objectName().toStdString() + " shows \"" +
              label->text().toStdString() + "\"");
    }
  }

  // ---- Checks ----

  void BeforeCommand() {
    // The button took the focus first: a cell being edited was left.
    CheckEntries();
    before_ = CurrentPairs(model());
    beforeModel_ = model();
    sweepCarriedOut_ = false;
    windowsSeen_.clear();
  }

  void CheckAfterAction() {
    if (const std::string p = SentinelProblem(model(), used_); !p.empty()) return Fault(p);
    CheckNoWindowOpen();
    CheckStates();
    CheckPosition();
    CheckGraph();
    CheckGridShowsTheModel();
    ScanScreen(control(), "the control");
    if (chosen_.empty()) {
      CheckEntries();
    } else if (!nested_) {
      CheckCommand();
    }
  }

  void CheckNoWindowOpen() {
    if (QApplication::activeModalWidget() != nullptr) Fault("a modal window is still open");
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QDialog*>(widget) && widget->isVisible())
        Fault(widget->objectName().toStdString() + " is still shown");
    }
    if (!control().isEnabled()) Fault("the control is left disabled");
  }

  // The check marks and enabling show the model's modes; the bars show when the tableau
  // does not fit.
  void CheckStates() {
    const Tableau& t = model();
    const ControlState& c = control().Context().control;
    QAction& invullen = control().Action(MenuItem::kInvullen);
    QAction& afsluiten = control().Action(MenuItem::kInvullenAfsluiten);
    if (invullen.isChecked() != (c.blnInvullen == kTrue) ||
        invullen.isChecked() == afsluiten.isChecked())
      return Fault("the fill-in items' check marks disagree with blnInvullen");
    if (invullen.isEnabled() != afsluiten.isEnabled()) return Fault("one fill-in item is enabled");
    if (control().Action(MenuItem::kBreuken).isChecked() != (t.blnBreuken == kTrue))
      return Fault("\"&Breuken\" disagrees with blnBreuken");
    if (control().Action(MenuItem::kGrafiek).isEnabled() != (t.NrBeslisVar == 2))
      return Fault("\"&Grafisch\" enabled for " + std::to_string(t.NrBeslisVar) + " variables");
    if (grid().HScroll().isVisible() != (t.NrKolommen() > TableauGrid::kColumns) ||
        grid().VScroll().isVisible() != (t.NrVglen() > TableauGrid::kRows))
      return Fault("a scroll bar shows where the tableau fits, or hides where it does not");
    for (CellBox* box : VisibleCells()) {
      if (c.blnInvullen != kTrue && !box->isReadOnly())
        return Fault(box->objectName().toStdString() + " is open outside fill-in mode");
    }
  }

  void CheckPosition() {
    const Tableau& t = model();
    const int lastColumn = std::max(1, t.NrKolommen() - (TableauGrid::kColumns - 1));
    const int lastRow = std::max(1, t.NrVglen() - (TableauGrid::kRows - 1));
    if (t.intEersteKolom < 1 || t.intEersteKolom > lastColumn || t.intEersteRij < 1 ||
        t.intEersteRij > lastRow)
      return Fault("window position " + std::to_string(t.intEersteKolom) + ", " +
                   std::to_string(t.intEersteRij) + " outside its limits");
    if (grid().HScroll().isVisible() && grid().HScroll().value() != t.intEersteKolom)
      Fault("HScroll shows " + std::to_string(grid().HScroll().value()));
    if (grid().VScroll().isVisible() && grid().VScroll().value() != t.intEersteRij)
      Fault("VScroll shows " + std::to_string(grid().VScroll().value()));
  }

  void CheckGraph() {
    GraphFrame& graph = control().Graph();
    if (graph.isVisible() != control().Action(MenuItem::kGrafiek).isChecked())
      return Fault("the graph's check mark and its frame disagree");
    if (!graph.isVisible()) return;
    const FramePlace frame = graph.Position();
    if (frame.left < 0 || frame.left > kFrameLeftMost || frame.top < kFrameTopLeast ||
        frame.top > kFrameTopMost)
      return Fault("the graph frame at " + std::to_string(frame.left) + ", " +
                   std::to_string(frame.top));
    if (!crossDragged_) return;
    const CrossPlace cross = graph.CrossPosition();
    const double x = cross.left + kCrossHalf;
    const double y = cross.top - kCrossHalf;
    if (!(x >= 0 && x <= kPlotSize && y >= 0 && y <= kPlotSize))
      Fault("the cross was dragged off the plot");
  }

  // Every visible cell not being edited shows its element's text, and the value of F shows.
  void CheckGridShowsTheModel() {
    if (label("lblFRL").text().toStdString() != model().strFRL.str())
      return Fault("lblFRL shows \"" + label("lblFRL").text().toStdString() + "\"");
    for (CellBox* box : VisibleCells()) {
      if (box == focus()) continue;
      const std::string stored = StoredText(model(), box->Ref());
      if (box->text().toStdString() != stored)
        return Fault(box->objectName().toStdString() + " shows \"" + box->text().toStdString() +
                     "\" where the model holds \"" + stored + "\"");
    }
  }

  void CheckEntries() {
    if (const std::string p = EntryProblem(model(), before_); !p.empty()) Fault(p);
  }

  void CheckCommand() {
    Tableau& t = model();
    if (RebuildsTexts(chosen_)) {
      if (const std::string p = RebuildProblem(t, before_, chosen_ == "mnu_Breuken"); !p.empty())
        return Fault(chosen_ + ": " + p);
    }
    if (EndsCanonical(chosen_) || (chosen_ == "mnu_Kolommen_vegen" && sweepCarriedOut_)) {
      if (const std::string p = UnitColumnProblem(t); !p.empty()) return Fault(chosen_ + ": " + p);
    }
    if (KeepsTheInitialCopy(chosen_)) {
      if (const std::string p = InitialCopyDifference(beforeModel_, t); !p.empty())
        return Fault(chosen_ + ": " + p);
    }
    if (chosen_ == "mnu_Reset") CheckReset();
    if (chosen_ == "mnu_Tableau_Opslaan_Als") CheckSaved();
    if (chosen_ == "mnu_Openen") CheckOpened();
  }

  // Reset: every current element is its initial copy again, texts included.
  void CheckReset() {
    Tableau& t = model();
    std::string problem;
    std::pair<std::string, double> current;
    ForEachPair(t, [&](const std::string& name, CellText& text, double& value, bool unused,
                       bool isCurrent) {
      if (unused || !problem.empty()) return;
      if (isCurrent) {
        current = {text.str(), value};
      } else if (current.first != text.str() || !SameValue(current.second, value)) {
        problem = "Reset left " + name;
      }
    });
    for (int i = 1; i <= t.NrVglen() && problem.empty(); ++i) {
      if (t.intBasis[i] != t.intBeginBasis[i])
        problem = "Reset left the basis of row " + std::to_string(i);
    }
    if (problem.empty() && t.intTableauNr != 1) problem = "Reset left the tableau number";
    if (!problem.empty()) Fault(problem);
  }

  bool Shown(const char* window) const {
    return std::find(windowsSeen_.begin(), windowsSeen_.end(), window) != windowsSeen_.end();
  }

  // What was saved opens again to the model it was saved from.
  void CheckSaved() {
    if (Shown("frmFoutmelding")) return Fault("saving failed: " + model().strFoutmelding);
    if (!fileAccepted_) return;
    Tableau read;
    const FileResult result = LeesTableau(read, filePath_);
    if (result.status != FileResult::Status::kOk)
      return Fault("a saved file does not open: " + result.description);
    if (const std::string p = ModelDifference(model(), read, true); !p.empty())
      return Fault("the saved file opens to another model: " + p);
    if (std::find(saved_.begin(), saved_.end(), filePath_) == saved_.end())
      saved_.push_back(filePath_);
  }

  // A file that opened is the model now; one that did not left the model as it was.
  void CheckOpened() {
    if (!fileAccepted_) return;
    const bool failed = Shown("frmFoutmelding");
    if (damaged_ && damaged_->mayOpen && !failed) return;
    const bool missing = !QFileInfo::exists(QString::fromStdString(filePath_));
    const bool refused = damaged_.has_value() || missing;
    const bool reported = missing || (damaged_ && damaged_->reported);
    if (failed != reported)
      return Fault(filePath_ + (failed ? " was reported: " + model().strFoutmelding
                                       : std::string(" was not reported")));
    if (refused) {
      if (const std::string p = ModelDifference(beforeModel_, model(), false); !p.empty())
        Fault("a refused file changed the model: " + p);
      return;
    }
    Tableau read;
    if (LeesTableau(read, filePath_).status != FileResult::Status::kOk) return;
    if (const std::string p = ModelDifference(read, model(), false); !p.empty())
      Fault("the opened file is not the model: " + p);
  }

  void RunSession() {
    for (action_ = 1; action_ <= actions_ && fault_.empty(); ++action_) {
      crossDragged_ = false;
      nested_ = false;
      fileAccepted_ = false;
      chosen_.clear();
      damaged_.reset();
      before_ = CurrentPairs(model());
      beforeModel_ = model();
      used_ = SizeOf(model());
      RunAction();
      // What the learner did while a command ran is taken when it has returned.
      QCoreApplication::processEvents();
      CheckAfterAction();
      FillUnusedWithSentinels(model());
    }
  }

  QTemporaryDir folder_;
  ModalCloser closer_;
  std::mt19937 random_;
  std::uint32_t seed_ = kSeed;
  int actions_ = kActions;
  int action_ = 0;
  std::deque<std::string> log_;
  std::string fault_;

  std::string pending_;  // the command the next pop-up chooses
  std::string chosen_;   // the command the action ran
  std::string filePath_;
  std::optional<Damage> damaged_;
  std::vector<std::string> saved_;
  std::vector<std::string> windowsSeen_;
  std::vector<std::pair<std::string, double>> before_;
  Tableau beforeModel_;
  bool crossDragged_ = false;
  bool nested_ = false;
  Size used_;  // the largest tableau of the action before its end
  bool fileAccepted_ = false;
  bool sweepCarriedOut_ = false;
};

TEST_F(RandomSessionTest, ThousandsOfRandomActionsKeepEveryInvariant) {
  RunSession();
  if (!fault_.empty()) ADD_FAILURE() << fault_;
  EXPECT_FALSE(saved_.empty()) << "the session saved no file";
}

}  // namespace
}  // namespace tablaris
