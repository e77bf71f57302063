// The worked solution as a handout, read back the way a reader meets it: the HTML with a real
// HTML5 parser, the PDF and the LaTeX document (built with pdflatex) with poppler's tools.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <sstream>

#include "control/varoctrl.h"
#include "engine/commands/worked_solution.h"
#include "host/handout/handout.h"
#include "host/handout/handout_content.h"
#include "host/program/command_line.h"
#include "numbers/general_number_text.h"
#include "support/largest_big_m.h"
#include "tests/host/varo_process.h"
#include "view/grid_picture.h"
#include "view/kind_look.h"

namespace tablaris {
namespace {

const char kOptimaal[] = "Optimale oplossing gevonden!";
const char kModelfout[] = "Modelfout!";
// Compared with the bgcolor attribute as text, so the spelling counts: "#FF0000" would not be
// found as a pivot.
const char kPivotRed[] = "#ff0000";

// ---- Reading the HTML ----

struct HtmlCell {
  // Exactly as the page has it, with its leading blank: the cell of a 1 holds " 1". The tests
  // compare these texts with the model's without trimming.
  std::string text;
  std::string background;
};
using HtmlTable = std::vector<std::vector<HtmlCell>>;

// A heading, paragraph, table or picture of the page, in document order.
struct HtmlPart {
  // The tag tells which other fields are filled: text for headings and paragraphs, table for a
  // table, source and width for a picture. The rest stay empty.
  std::string tag;
  std::string text;
  HtmlTable table;
  std::string source;
  std::string width;  // a picture's, as the page shows it
};

// Joins the text below a node in document order. The parser has already decoded entities, so ≤ is
// compared as the sign itself, however the file spells it.
std::string TextOf(const GumboNode* node) {
  if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
    return node->v.text.text;
  }
  // Comments and other nodes that are neither text nor element add nothing.
  if (node->type != GUMBO_NODE_ELEMENT) return "";
  std::string text;
  const GumboVector& children = node->v.element.children;
  for (unsigned i = 0; i < children.length; ++i)
    text += TextOf(static_cast<const GumboNode*>(children.data[i]));
  return text;
}

// The node must be an element, since the attributes are read from that member of the union. A
// missing attribute and an empty one both give "".
std::string AttributeOf(const GumboNode* node, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, name);
  return attribute ? attribute->value : "";
}

// Walks the tree depth first and appends to parts, so their order is that of the page. Rows and
// cells are added to the last part, which must therefore still be the table they belong to.
void Collect(const GumboNode* node, std::vector<HtmlPart>& parts) {
  if (node->type != GUMBO_NODE_ELEMENT) return;
  const GumboTag tag = node->v.element.tag;
  if (tag == GUMBO_TAG_IMG) {
    parts.push_back({"img", "", {}, AttributeOf(node, "src"), AttributeOf(node, "width")});
    // A picture has no text or children of interest, so the walk stops here.
    return;
  }
  if (tag == GUMBO_TAG_TD) {
    // The cell's text is in its blocks; the line ends between them are the file's layout.
    std::string text;
    const GumboVector& blocks = node->v.element.children;
    for (unsigned i = 0; i < blocks.length; ++i) {
      const auto* block = static_cast<const GumboNode*>(blocks.data[i]);
      if (block->type == GUMBO_NODE_ELEMENT) text += TextOf(block);
    }
    parts.back().table.back().push_back({text, AttributeOf(node, "bgcolor")});
    // The walk does not go into a cell. Its paragraphs would otherwise become parts of their own,
    // and the next cell would be added to such a paragraph instead of to the table.
    return;
  }
  // The part is added on the way in, before the rows are met; the body element between table and
  // rows is simply passed through.
  if (tag == GUMBO_TAG_TABLE) parts.push_back({"table", "", {}, "", ""});
  if (tag == GUMBO_TAG_TR) parts.back().table.emplace_back();
  const bool block = tag == GUMBO_TAG_TITLE || tag == GUMBO_TAG_H1 || tag == GUMBO_TAG_H2 ||
                     tag == GUMBO_TAG_H3 || tag == GUMBO_TAG_P;
  // An empty paragraph is left out. ReadHandout tells the step from the basic solution by their
  // order, and a paragraph used as spacing would take the place of one of them. A paragraph around
  // a picture has no text either, but the walk below still finds the picture.
  if (block && !TextOf(node).empty())
    parts.push_back({gumbo_normalized_tagname(tag), TextOf(node), {}, "", ""});
  const GumboVector& children = node->v.element.children;
  for (unsigned i = 0; i < children.length; ++i)
    Collect(static_cast<const GumboNode*>(children.data[i]), parts);
}

// A tableau as the page shows it.
struct HtmlTableau {
  // A wide tableau is shown as several tables, one for each group of columns; a narrow one has a
  // single group.
  std::string title;
  std::string step;
  std::vector<HtmlTable> groups;
  std::string basicSolution;
};

struct HtmlHandout {
  std::string documentTitle;
  std::string heading;
  std::vector<std::string> problem;  // the lines under "Het probleem"
  std::vector<HtmlTableau> tableaux;
  std::vector<std::string> ending;  // the lines after the last tableau
  std::string graphSource;
  std::string graphWidth;
  std::string graphCaption;
  std::string text;  // all of the page's text
};

// Flattens the page into parts and then sorts these into sections by the last h2 passed. Nothing
// is checked here but that the file opens; a section that is absent leaves its fields empty for
// the tests to find.
HtmlHandout ReadHandout(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const std::string html = file.readAll().toStdString();
  // The nodes belong to output. Everything needed is copied into strings before it is destroyed
  // below, and html has to live as long as the tree that was parsed from it.
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
  std::vector<HtmlPart> parts;
  Collect(output->root, parts);
  HtmlHandout handout;
  handout.text = TextOf(output->root);
  gumbo_destroy_output(&kGumboDefaultOptions, output);

  // The section stays in force until the next h2; parts before the first h2, or under an unknown
  // one, go into no section.
  enum class Part { kNone, kProblem, kSolution, kGraph } in = Part::kNone;
  for (const HtmlPart& part : parts) {
    if (part.tag == "title") handout.documentTitle = part.text;
    if (part.tag == "h1") handout.heading = part.text;
    if (part.tag == "h2") {
      in = part.text == "Het probleem"          ? Part::kProblem
           : part.text == "De uitwerking"       ? Part::kSolution
           : part.text == "Grafische oplossing" ? Part::kGraph
                                                : Part::kNone;
      continue;
    }
    if (in == Part::kProblem && part.tag == "p") handout.problem.push_back(part.text);
    // An h3 opens a tableau. The first text after it is the step, the second the basic solution,
    // and what follows is the ending. For the last tableau of the worked example that gives "Stap:
    // Kolom 1 vegen met rij 1", then "Basisoplossing: ...", then "Optimale oplossing gevonden!" as
    // the first line of the ending.
    if (in == Part::kSolution) {
      if (part.tag == "h3") {
        handout.tableaux.push_back({part.text, "", {}, ""});
      } else if (part.tag == "table") {
        handout.tableaux.back().groups.push_back(part.table);
      } else if (handout.tableaux.empty()) {
      } else if (handout.tableaux.back().step.empty()) {
        handout.tableaux.back().step = part.text;
      } else if (handout.tableaux.back().basicSolution.empty()) {
        handout.tableaux.back().basicSolution = part.text;
      } else {
        handout.ending.push_back(part.text);
      }
    }
    // One graph is expected: a second picture or caption would replace the first.
    if (in == Part::kGraph && part.tag == "img") {
      handout.graphSource = part.source;
      handout.graphWidth = part.width;
    }
    if (in == Part::kGraph && part.tag == "p") handout.graphCaption = part.text;
  }
  return handout;
}

// Every cell of a tableau's groups by its row (the row caption: "F", "1", ...) and its column
// (the column caption: "x1", "RL", "Basis"), each column counted once per group it is in.
struct Shown {
  // A basis cell that is repeated in every group has one key here, so the map alone cannot show
  // how often a cell was drawn; count can.
  std::map<std::pair<std::string, std::string>, std::string> cells;
  std::vector<std::pair<std::string, std::string>> pivots;
  int count = 0;
};

// Turns the groups into one lookup by captions, so the checks need not know how the columns were
// divided.
Shown CellsOf(const HtmlTableau& tableau) {
  Shown shown;
  for (const HtmlTable& group : tableau.groups) {
    // The column captions are in the second row of a group and the cells start in the third; a
    // table without those captions holds nothing to look up.
    if (group.size() < 2) continue;
    const std::vector<HtmlCell>& captions = group[1];
    for (std::size_t r = 2; r < group.size(); ++r) {
      // The first cell of a row is its caption and serves as the key. A row longer than the
      // captions is cut off, as its extra cells have no name.
      for (std::size_t c = 1; c < group[r].size() && c < captions.size(); ++c) {
        const auto key = std::make_pair(group[r][0].text, captions[c].text);
        shown.cells[key] = group[r][c].text;
        // Counted even if the key was there already, so a column drawn twice raises the count
        // although the map stays the same.
        ++shown.count;
        if (group[r][c].background == kPivotRed) shown.pivots.push_back(key);
      }
    }
  }
  return shown;
}

// Used for the captions and for the basis column alike, so a lookup by caption and the text of a
// basis cell agree on how a variable is written.
std::string NameOf(const Tableau& t, int column) {
  return HandoutVariableName(t.ClassifyColumn(column));
}

std::string RowCaption(int r) {
  return WholeNumberText(r);
}

// Each tableau of the page holds the texts of its tableau of the trail, exactly, every cell
// once; the pivot marked is the one the next step sweeps with.
void ExpectShowsTrail(const HtmlHandout& handout, const Trail& trail) {
  // A fatal check, because the loop takes tableaux[i] for every entry of the trail. It leaves only
  // this function; the test that called it goes on.
  ASSERT_EQ(handout.tableaux.size(), trail.size());
  const TrailEnding ending = EndingOf(trail.back().model);
  for (std::size_t i = 0; i < trail.size(); ++i) {
    SCOPED_TRACE("tableau " + std::to_string(i + 1));
    const Tableau& t = trail[i].model;
    const HtmlTableau& shown = handout.tableaux[i];
    // The number comes from the model, not from the place in the trail: in the Big-M example the
    // start and the sweep of the M terms are both the 1-e Simplex-tableau.
    EXPECT_EQ(shown.title, WholeNumberText(t.intTableauNr) + kCounterSuffix);
    EXPECT_EQ(shown.step, i == 0 ? "Begintableau" : "Stap: " + trail[i].step);
    const Shown cells = CellsOf(shown);
    const int columns = t.NrKolommen();
    const int rows = t.NrVglen();
    const int groups = static_cast<int>(shown.groups.size());
    // In the F row and every row: the basis in every group, F and RL once, every column once.
    EXPECT_EQ(cells.count, (rows + 1) * (columns + 2 + groups));
    // A cell that is not there gives a text that matches no model text, so the check fails with a
    // readable message and the others still run.
    auto at = [&](const std::string& row, const std::string& column) {
      const auto found = cells.cells.find({row, column});
      return found == cells.cells.end() ? std::string("(missing)") : found->second;
    };
    for (int c = 1; c <= columns; ++c)
      EXPECT_EQ(at("F", NameOf(t, c)), t.strRij_F[c].str()) << "F row, column " << c;
    EXPECT_EQ(at("F", "RL"), t.strFRL.str());
    for (int r = 1; r <= rows; ++r) {
      // intBasis holds a column number, which is turned into the name the page shows.
      EXPECT_EQ(at(RowCaption(r), "Basis"), NameOf(t, t.intBasis[r]));
      for (int c = 1; c <= columns; ++c) {
        EXPECT_EQ(at(RowCaption(r), NameOf(t, c)), t.strTableau[r][c].str())
            << "row " << r << ", column " << c;
      }
      EXPECT_EQ(at(RowCaption(r), "RL"), t.strRL[r].str());
    }
    // The last tableau has no next entry in the trail, so its pivot comes from the ending; every
    // other one is swept with the pivot that the next entry recorded.
    Pivot next = ending.pivot;
    if (i + 1 < trail.size()) next = {trail[i + 1].pivotRow, trail[i + 1].pivotColumn};
    std::vector<std::pair<std::string, std::string>> expected;
    // Row 0 stands for no pivot. The expected list is then empty, and a red cell on the page makes
    // the comparison fail.
    if (next.row != 0) expected.push_back({RowCaption(next.row), NameOf(t, next.column)});
    EXPECT_EQ(cells.pivots, expected);
  }
}

// ---- Reading a PDF ----

// The lines of the text, blanks collapsed.
std::vector<std::string> Lines(const std::string& text) {
  // Splitting into words and joining them with one blank evens out the column spacing: "  F   F  1
  // " becomes "F F 1". Lines without words are dropped, so a line's index counts only lines with
  // text.
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word, joined;
    while (words >> word)
      joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

// Page 0 asks for all pages, since pages count from 1. With -layout a row of a table comes out as
// one line; without it the cells could come out one below the other.
std::vector<std::string> PdfLines(const QString& pdf, int page = 0) {
  QStringList arguments{"-layout"};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  const Outcome run = RunProcess("pdftotext", arguments << pdf << "-");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return Lines(run.out);
}

std::string PdfInfo(const QString& pdf, const std::string& field) {
  const Outcome run = RunProcess("pdfinfo", {pdf});
  for (const std::string& line : Lines(run.out)) {
    // The colon is part of the match, so "Pages" does not find a longer field name. For "Pages: 2"
    // the 5 letters, the colon and the blank are skipped, which leaves "2".
    if (line.rfind(field + ":", 0) == 0) return line.substr(field.size() + 2);
  }
  return "";
}

// A4 landscape as the file's first page has it: pdfinfo rounds the size its writer gave.
bool IsA4Landscape(const QString& pdf) {
  // The size reads like "842 x 595 pts (A4)". The name holds for both orientations, so it is the
  // width near 841.89 that tells landscape. An absent size has no name in it and gives false.
  const std::string size = PdfInfo(pdf, "Page size");
  double width = 0, height = 0;
  std::istringstream(size) >> width >> std::ws;
  std::istringstream in(size.substr(size.find('x') + 1));
  in >> height;
  return size.find("(A4)") != std::string::npos && std::abs(width - 841.89) < 0.5 &&
         std::abs(height - 595.28) < 0.5;
}

// The largest right and lower edge of any word on any page, in points.
QPointF FarthestWordEdge(const QString& pdf) {
  // The two edges are taken apart, so they may belong to different words. Vertical positions grow
  // downwards, which makes the largest one the lowest.
  const Outcome run = RunProcess("pdftotext", {"-bbox", pdf, "-"});
  QPointF farthest;
  const QRegularExpression word(R"re(xMax="([0-9.]+)" yMax="([0-9.]+)")re");
  for (auto match = word.globalMatch(QString::fromStdString(run.out)); match.hasNext();) {
    const auto found = match.next();
    farthest.setX(std::max(farthest.x(), found.captured(1).toDouble()));
    farthest.setY(std::max(farthest.y(), found.captured(2).toDouble()));
  }
  return farthest;
}

struct PdfWord {
  std::string text;
  QRectF box;
};

// The words of one page with their boxes, in points from the top left corner.
std::vector<PdfWord> PdfWords(const QString& pdf, int page) {
  const Outcome run = RunProcess(
      "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  std::vector<PdfWord> words;
  // The text is taken as the tool writes it, with any markup escapes still in it; the numbers and
  // the one heading word looked for hold none.
  const QRegularExpression word(
      R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<)re");
  for (auto match = word.globalMatch(QString::fromStdString(run.out)); match.hasNext();) {
    const auto found = match.next();
    words.push_back({found.captured(5).toStdString(),
                     QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                            QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))});
  }
  return words;
}

// The LaTeX document built in its folder; pdflatex's log when it fails.
Outcome Pdflatex(const QString& folder, const QString& tex) {
  // The program runs in the folder, because the document names its graph without a path and the
  // PDF is written to the working folder. The options keep it from waiting for an answer at an
  // error and make it stop with a failing exit code.
  return RunProcess("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", tex},
                    QProcessEnvironment::systemEnvironment(), folder);
}

// A file that does not open is recorded as a failure and gives an empty text, so the caller goes
// on.
std::string FileText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

int PageCount(const QString& pdf) {
  // The zero in front changes no number, "02" is 2, and lets an absent field give 0 pages where an
  // empty text would make stoi throw.
  return std::stoi("0" + PdfInfo(pdf, "Pages"));
}

std::string WithoutBlanks(std::string line) {
  line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
  return line;
}

// Each expected line appears, in this order, among the lines. Blanks do not count: a PDF holds
// glyphs at places, and where a blank stands is the reader's guess.
void ExpectInOrder(std::vector<std::string> lines, const std::vector<std::string>& expected) {
  // The lines come in by value, as they are changed here. Both sides lose their blanks, so "1 x3 0
  // 1" and "1 x 3 0 1" are the same line.
  std::transform(lines.begin(), lines.end(), lines.begin(), WithoutBlanks);
  auto at = lines.begin();
  for (const std::string& line : expected) {
    // The whole line must be equal, and the search starts after the last one found: two equal
    // lines in a row need two in the document.
    const auto found = std::find(at, lines.end(), WithoutBlanks(line));
    EXPECT_NE(found, lines.end()) << "missing, or out of order: " << line;
    // After a miss the place stays where it was, so one missing line is reported once and the
    // lines after it are still found.
    if (found != lines.end()) at = found + 1;
  }
}

// The problem of examples/werkvoorbeeld.tbl as every form writes it, with its two tableaux.
const std::vector<std::string> kWorkedExampleText = {
    "Uitwerking met de simplexmethode",
    "Het probleem",
    "max F = 3 x1 + 2 x2",
    "x1 + x2 ≤ 4",
    "x1 + 3 x2 ≤ 6",
    "x1, x2 ≥ 0",
    "1-e Simplex-tableau",
    "Begintableau",
    "F F 1 -3 -2 0 0 0",
    "1 x3 0 1 1 1 0 4",
    "2 x4 0 1 3 0 1 6",
    "Basisoplossing: x3 = 4, x4 = 6, F = 0",
    "2-e Simplex-tableau",
    "Stap: Kolom 1 vegen met rij 1",
    "F F 1 0 1 3 0 12",
    "1 x1 0 1 1 1 0 4",
    "2 x4 0 0 2 -1 1 2",
    "Basisoplossing: x1 = 4, x4 = 2, F = 12",
    kOptimaal,
    "F = 12",
    "x1 = 4",
    "x2 = 0",
    "Grafische oplossing",
    "F = 12, x1 = 4, x2 = 0",
};

// ---- The models the handouts are of ----

// The model a tableau file opens to, as varo opens it.
Tableau Opened(const char* file) {
  // Goes through the control, so that the model is what the program itself makes of the file. The
  // return value is a model of its own, which outlives the control.
  Varoctrl control;
  EXPECT_EQ(control.OpenTableauFile(file).status, FileResult::Status::kOk) << file;
  return control.Model();
}

// A page whose script, not its parameters, sets the problem: x1 + x2 <= 2 and x1 + x2 >= 5,
// which has no feasible point.
const char kInfeasiblePage[] = R"(<!DOCTYPE html>
<html><head><title>Geen oplossing</title></head><body>
<object id="Varo1" classid="clsid:F2DB9D0C-B870-4387-BBE9-8005BBC4753C">
  <param name="prmNrBeslisVar" value="2">
  <param name="prmNrKleinerGelijkVglen" value="1">
  <param name="prmNrGroterGelijkVglen" value="1">
  <param name="prmSTR_DLfunctie" value=" -1, -1">
  <param name="prmSTR_KleinerGelijkVglen" value=" 1, 1">
  <param name="prmSTR_GroterGelijkVglen" value=" 1, 1">
  <param name="prmSTR_RL" value=" 2, 1">
</object>
<script>Varo1.prmRL = " 2, 5";</script>
</body></html>
)";

// Takes the picture out of the page itself. Bytes that are no PNG give a null image, which the
// callers check before they look at a pixel.
QImage DecodedPicture(const std::string& source) {
  const std::string prefix = "data:image/png;base64,";
  EXPECT_EQ(source.rfind(prefix, 0), 0u) << source.substr(0, 40);
  QImage image;
  image.loadFromData(
      QByteArray::fromBase64(QByteArray::fromStdString(source.substr(prefix.size()))), "PNG");
  return image;
}

// One pixel of exactly this colour is enough. Edges that are smoothed into mixed colours do not
// count.
bool HoldsColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// ---- The tests ----

TEST(Handout, HtmlOfTheWorkedExampleShowsEveryTableauAndTheGraphInline) {
  QTemporaryDir dir;
  const QString html = dir.filePath("uitwerking.html");
  // The whole program runs as a process of its own; the trail it should have written is worked out
  // again below, in the test's own process, and compared with the page.
  const Outcome run = Varo({"--uitwerking", html, EXAMPLES_DIR "/werkvoorbeeld.tbl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const HtmlHandout handout = ReadHandout(html);
  EXPECT_EQ(handout.documentTitle, "Uitwerking met de simplexmethode");
  EXPECT_EQ(handout.heading, "Uitwerking met de simplexmethode");
  // Fatal, as the next check takes the first four lines.
  ASSERT_GE(handout.problem.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(handout.problem.begin(), handout.problem.begin() + 4),
            (std::vector<std::string>{"max F = 3 x1 + 2 x2", "x1 + x2 ≤ 4", "x1 + 3 x2 ≤ 6",
                                      "x1, x2 ≥ 0"}));
  const Trail trail = WorkedSolution(Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl"));
  ExpectShowsTrail(handout, trail);
  ASSERT_EQ(handout.tableaux.size(), 2u);
  // The blank belongs to the cell's text. The value is that of x1 = 4 and x2 = 0: 3 times 4 plus 2
  // times 0.
  EXPECT_EQ(CellsOf(handout.tableaux[1]).cells.at({"F", "RL"}), " 12");
  EXPECT_EQ(handout.tableaux[0].basicSolution, "Basisoplossing: x3 = 4, x4 = 6, F = 0");
  EXPECT_EQ(handout.ending, (std::vector<std::string>{kOptimaal, "F = 12", "x1 = 4", "x2 = 0"}));
  // The graph is in the file itself: the plot with its feasible region and the red cross.
  const QImage graph = DecodedPicture(handout.graphSource);
  ASSERT_FALSE(graph.isNull());
  EXPECT_TRUE(HoldsColour(graph, QColor(255, 255, 192))) << "feasible region";
  EXPECT_TRUE(HoldsColour(graph, QColor(255, 0, 0))) << "cross";
  EXPECT_EQ(handout.graphCaption, "F = 12, x1 = 4, x2 = 0");
  // The folder was new, so anything else in it, such as a picture beside the page, would have been
  // written by this run.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"uitwerking.html"})
      << "one file, nothing beside it";
}

TEST(Handout, HtmlOfABigMProblemStartsWithItsCanonicalSweep) {
  QTemporaryDir dir;
  const QString html = dir.filePath("big-m.html");
  const Outcome run = Varo({"--uitwerking", html, EXAMPLES_DIR "/big-m.tbl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const HtmlHandout handout = ReadHandout(html);
  EXPECT_EQ(handout.heading, "Uitwerking met de Big-M-methode");
  // A problem that minimises is written both ways: the function that is maximised, and the one the
  // problem is about with its signs turned.
  EXPECT_EQ(handout.problem.front(), "max F = -2 x1 - 3 x2, dus min -F = 2 x1 + 3 x2");
  EXPECT_NE(std::find(handout.problem.begin(), handout.problem.end(), "x1 + 2 x2 ≥ 6"),
            handout.problem.end());
  EXPECT_NE(std::find(handout.problem.begin(), handout.problem.end(), "x1 - x2 = 1"),
            handout.problem.end());
  EXPECT_NE(std::find(handout.problem.begin(), handout.problem.end(), "M = 100"),
            handout.problem.end());
  const Trail trail = WorkedSolution(Opened(EXAMPLES_DIR "/big-m.tbl"));
  ExpectShowsTrail(handout, trail);
  std::vector<std::string> steps;
  // The number is joined to the step, which shows that sweeping the M terms does not raise it: two
  // tableaux bear the number 1.
  for (const HtmlTableau& tableau : handout.tableaux)
    steps.push_back(tableau.title + ": " + tableau.step);
  EXPECT_EQ(steps,
            (std::vector<std::string>{"1-e Simplex-tableau: Begintableau",
                                      "1-e Simplex-tableau: Stap: M-termen uit de F-rij vegen",
                                      "2-e Simplex-tableau: Stap: Kolom 1 vegen met rij 3",
                                      "3-e Simplex-tableau: Stap: Kolom 2 vegen met rij 2"}));
  // In the F row x1 starts at 2. Its coefficient is 1 in both the ≥ row and the = row, and M is
  // 100: 2 - 100 - 100 = -198.
  EXPECT_EQ(CellsOf(handout.tableaux[1]).cells.at({"F", "x1"}), "-198") << "F minus M times rows";
  // The start's F row still holds the M terms, so its RL is not F: the line says so.
  EXPECT_EQ(CellsOf(handout.tableaux[0]).cells.at({"F", "RL"}), " 0");
  EXPECT_EQ(handout.tableaux[0].basicSolution,
            "Basisoplossing na de stap \"M-termen uit de F-rij vegen\" (dit tableau is nog niet "
            "canoniek voor zijn basis): x3 = 8, q1 = 6, r1 = 1, F = -700");
  // The same sweep on the right-hand side: 0 - 100 times 6 - 100 times 1 = -700.
  EXPECT_EQ(CellsOf(handout.tableaux[1]).cells.at({"F", "RL"}), "-700");
  EXPECT_EQ(handout.tableaux[1].basicSolution, "Basisoplossing: x3 = 8, q1 = 6, r1 = 1, F = -700");
  ASSERT_FALSE(handout.ending.empty());
  EXPECT_EQ(handout.ending.front(), kOptimaal);
  // x1 + 2 x2 = 6 and x1 - x2 = 1 give x2 = 5/3 and x1 = 8/3, so F = -16/3 - 5, shown with five
  // decimals.
  EXPECT_EQ(handout.ending[1], "F = -10.33333");
}

TEST(Handout, PdfOfTheWorkedExampleIsLandscapeA4WithEveryText) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("uitwerking.pdf");
  const Outcome run = Varo({"--uitwerking", pdf, EXAMPLES_DIR "/werkvoorbeeld.tbl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(IsA4Landscape(pdf)) << PdfInfo(pdf, "Page size");
  EXPECT_EQ(PageCount(pdf), 2) << "the tableaux on the first page, the graph on the second";
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Uitwerking met de simplexmethode");
  ExpectInOrder(PdfLines(pdf), kWorkedExampleText);
  // The heading must be the first line of its page, so that it is not parted from the graph.
  EXPECT_EQ(PdfLines(pdf, 2).front(), "Grafische oplossing");
}

// A teacher's own name for the file may hold blanks and dots, which \includegraphics misreads.
TEST(Handout, LatexOfTheWorkedExampleBuildsWithPdflatexAndReadsTheSame) {
  // The second name shows how the graph's file is named: the blank becomes _20 and the dot _2E,
  // their codes in hexadecimal, while letters and digits stay.
  const struct {
    const char* base;
    const char* graph;
  } names[] = {{"uitwerking", "uitwerking-grafiek.png"},
               {"les 1.antwoord", "les_201_2Eantwoord-grafiek.png"}};
  for (const auto& name : names) {
    SCOPED_TRACE(name.base);
    QTemporaryDir dir;
    const QString base = QString::fromUtf8(name.base);
    const Outcome run =
        Varo({"--uitwerking", dir.filePath(base + ".tex"), EXAMPLES_DIR "/werkvoorbeeld.tbl"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Checked before the build, because pdflatex reads this file; if it were absent the build
    // would fail with a less clear message.
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(name.graph)));
    // Run in the document's folder, where both the graph and the resulting PDF are looked for by
    // name alone.
    const Outcome latex =
        RunProcess("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", base + ".tex"},
                   QProcessEnvironment::systemEnvironment(), dir.path());
    ASSERT_EQ(latex.exitCode, 0) << latex.out;
    const QString pdf = dir.filePath(base + ".pdf");
    EXPECT_TRUE(IsA4Landscape(pdf)) << PdfInfo(pdf, "Page size");
    ExpectInOrder(PdfLines(pdf), kWorkedExampleText);
    const Outcome images = RunProcess("pdfimages", {"-list", pdf});
    EXPECT_EQ(Lines(images.out).size(), 3u) << "the graph, under the list's two header lines\n"
                                            << images.out;
  }
}

TEST(Handout, APageWhoseProblemHasNoFeasiblePointEndsInAModelError) {
  QTemporaryDir dir;
  const QString page = Written(dir, "geen.html", kInfeasiblePage);
  for (const char* name : {"geen-oplossing.html", "geen-oplossing.pdf", "geen-oplossing.tex"}) {
    SCOPED_TRACE(name);
    const Outcome run = Varo({"--uitwerking", dir.filePath(name), page});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  const HtmlHandout handout = ReadHandout(dir.filePath("geen-oplossing.html"));
  // The page's parameters give the second right-hand side as 1, its script as 5. A 5 here shows
  // that the script ran before the problem was read; with 1 there would be feasible points.
  EXPECT_NE(std::find(handout.problem.begin(), handout.problem.end(), "x1 + x2 ≥ 5"),
            handout.problem.end())
      << "the problem the page's script set";
  ASSERT_FALSE(handout.ending.empty());
  // The list is compared as a whole: after a model error no value of F or of a variable may
  // follow.
  EXPECT_EQ(handout.ending, std::vector<std::string>{kModelfout});
  const std::vector<std::string> lines = PdfLines(dir.filePath("geen-oplossing.pdf"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), kModelfout), lines.end());
  // The absence is checked too, so a document with both verdicts fails.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), kOptimaal), lines.end());
  QFile tex(dir.filePath("geen-oplossing.tex"));
  ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
  EXPECT_TRUE(tex.readAll().contains("\\textbf{Modelfout!}"));
}

TEST(Handout, ATrailWithoutAVerdictEndsWithTheNextStepMarked) {
  QTemporaryDir dir;
  const QString html = dir.filePath("begin.html");
  // A trail of one entry, with no step and no pivot of its own, stands for a learner who saves
  // before the first sweep.
  const Trail start{{"", 0, 0, Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl")}};
  ASSERT_EQ(WriteHandout(start, html.toStdString()), std::nullopt);
  const HtmlHandout handout = ReadHandout(html);
  ExpectShowsTrail(handout, start);
  // The ending names the step to come instead of a verdict, as the tableau still has negative
  // numbers in its F row.
  EXPECT_EQ(handout.ending, std::vector<std::string>{"Volgende stap: Kolom 1 vegen met rij 1"});
  ASSERT_EQ(handout.tableaux.size(), 1u);
  // The same pivot as in the line above: column x1 has -3 in the F row against -2 for x2, and row
  // 1 has the smaller quotient, 4/1 against 6/1.
  EXPECT_EQ(CellsOf(handout.tableaux[0]).pivots,
            (std::vector<std::pair<std::string, std::string>>{{"1", "x1"}}));
}

// 30 columns: three groups of columns, each with the row and basis columns, each whole on a page.
TEST(Handout, AWideTableauIsSplitIntoGroupsEachWholeOnOnePage) {
  QTemporaryDir dir;
  const Trail trail = WorkedSolution(LargestBigMProblem());
  // With only a tableau or two, the division over pages below would hardly be put to the test.
  ASSERT_GT(trail.size(), 3u);
  for (const char* name : {"breed.html", "breed.pdf", "breed.tex"}) {
    // The same trail in three forms; the extension of the name picks the form.
    ASSERT_EQ(WriteHandout(trail, dir.filePath(name).toStdString()), std::nullopt) << name;
  }
  const HtmlHandout handout = ReadHandout(dir.filePath("breed.html"));
  ExpectShowsTrail(handout, trail);
  for (const HtmlTableau& tableau : handout.tableaux) {
    ASSERT_EQ(tableau.groups.size(), 3u);
    for (const HtmlTable& group : tableau.groups) {
      EXPECT_EQ(group[1][0].text, "Rij");
      EXPECT_EQ(group[1][1].text, "Basis");
    }
  }

  const QString pdf = dir.filePath("breed.pdf");
  const int pages = PageCount(pdf);
  EXPECT_GT(pages, 2);
  // Nothing runs into the margins of 15 mm (42.5 points) of a page of 842 x 595 points.
  const QPointF edge = FarthestWordEdge(pdf);
  // Only words are measured. With the margin taken off, 799.5 and 552.5 points are the limits.
  EXPECT_LE(edge.x(), 842 - 42.5);
  EXPECT_LE(edge.y(), 595 - 42.5);
  int groups = 0;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    int started = 0;
    int ended = 0;
    for (const std::string& line : PdfLines(pdf, page)) {
      // Lines has removed the blanks in front, so a group's first line starts with "Kolom ". The
      // line of a step starts with "Stap: " and is not counted, though it names a column too.
      if (line.rfind("Kolom ", 0) == 0) ++started;
      if (line.rfind("10 ", 0) == 0) ++ended;  // the last row of a group
    }
    // A group that ran on to the next page would leave one page with a start too many and the
    // other with an end too many.
    EXPECT_EQ(started, ended) << "a group begun on this page ends on it";
    groups += started;
  }
  // Equal starts and ends on each page would also hold if a group were left out, so the total is
  // checked: three for each tableau.
  EXPECT_EQ(groups, static_cast<int>(3 * trail.size()));

  const Outcome latex =
      RunProcess("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", "breed.tex"},
                 QProcessEnvironment::systemEnvironment(), dir.path());
  ASSERT_EQ(latex.exitCode, 0) << latex.out;
  EXPECT_TRUE(IsA4Landscape(dir.filePath("breed.pdf")));
  QFile tex(dir.filePath("breed.tex"));
  ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
  // One tabular for each group; the same total as in the PDF.
  EXPECT_EQ(tex.readAll().count("\\begin{tabular}"), static_cast<int>(3 * trail.size()));
}

TEST(Handout, ReportsWhatItCannotWrite) {
  QTemporaryDir dir;
  const Trail trail = WorkedSolution(Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl"));
  const std::string missing = dir.filePath("nergens/uitwerking.pdf").toStdString();
  // The reason is returned as a text with the path in it; std::nullopt stands for success.
  EXPECT_EQ(WriteHandout(trail, missing), "Pad niet gevonden: " + missing);
  const std::string odd = dir.filePath("uitwerking.docx").toStdString();
  EXPECT_EQ(WriteHandout(trail, odd),
            "Een uitwerking wordt geschreven als .html, .pdf of .tex: " + odd);
  // An unknown extension is refused before a file of that name is made.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(odd)));

  // The same reason through the program: it goes to standard error behind the program's name, and
  // the exit code is 1.
  const Outcome run =
      Varo({"--uitwerking", QString::fromStdString(missing), EXAMPLES_DIR "/werkvoorbeeld.tbl"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("varo: Pad niet gevonden: " + missing), std::string::npos) << run.err;
}

TEST(Handout, TheCommandLineAsksForItAlone) {
  // The option takes the argument after it as its value, so the file may stand before or after the
  // pair. A value that is absent or empty is an error, and so is asking for a screenshot as well.
  const struct {
    std::vector<std::string> arguments;
    bool error;
    std::string handout, file;
  } cases[] = {
      {{"--uitwerking", "uit.pdf"}, false, "uit.pdf", ""},
      {{"--uitwerking", "uit.tex", "les.html"}, false, "uit.tex", "les.html"},
      {{"les.tbl", "--uitwerking", "uit.html"}, false, "uit.html", "les.tbl"},
      {{"--uitwerking"}, true, "", ""},
      {{"--uitwerking", ""}, true, "", ""},
      {{"--uitwerking", "uit.pdf", "--screenshot", "uit.png"}, true, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const Invocation invocation = ParseCommandLine(c.arguments);
    EXPECT_EQ(invocation.action == Invocation::Action::kError, c.error);
    // After an error the other fields have no meaning, so they are not compared.
    if (c.error) continue;
    EXPECT_EQ(invocation.handout, c.handout);
    EXPECT_EQ(invocation.file, c.file);
    EXPECT_EQ(invocation.screenshot, "");
  }
  const Outcome help = Varo({"--help"});
  EXPECT_NE(help.out.find("--uitwerking UIT.html|UIT.pdf|UIT.tex"), std::string::npos);
}

// A variable has one name in the whole handout, the problem's "x1", and a comparison is the
// reader's sign; in LaTeX it is set as math.
TEST(Handout, NamesEachVariableOneWayAndWritesComparisonsAsSigns) {
  QTemporaryDir dir;
  for (const char* name : {"big-m.html", "big-m.pdf", "big-m.tex"}) {
    const Outcome run = Varo({"--uitwerking", dir.filePath(name), EXAMPLES_DIR "/big-m.tbl"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  std::string pdf;
  // The pages are read one by one and joined with line ends, so that a pattern or a search can run
  // over the whole document as one text.
  for (int page = 1; page <= PageCount(dir.filePath("big-m.pdf")); ++page) {
    for (const std::string& line : PdfLines(dir.filePath("big-m.pdf"), page))
      pdf += line + "\n";
  }
  const std::string tex = FileText(dir.filePath("big-m.tex"));
  const struct {
    const char* form;
    // The HTML is searched as decoded text, the PDF as its lines and LaTeX as its source.
    std::string text;
  } forms[] = {{"html", ReadHandout(dir.filePath("big-m.html")).text}, {"pdf", pdf}, {"tex", tex}};
  // Finds a letter parted from its number, as in "x 1". A coefficient before a variable, as in "2
  // x2", does not match, because there the letter comes after the digit.
  const QRegularExpression blanked(R"([xsqr] +[0-9])");
  for (const auto& form : forms) {
    SCOPED_TRACE(form.form);
    const QString text = QString::fromStdString(form.text);
    EXPECT_FALSE(blanked.match(text).hasMatch()) << blanked.match(text).captured(0).toStdString();
    for (const char* name : {"x1", "x3", "s1", "q1", "r1"})
      EXPECT_TRUE(text.contains(name)) << name;
  }
  EXPECT_NE(pdf.find("x1 + 2 x2 ≥ 6"), std::string::npos);
  EXPECT_NE(tex.find("x1 + x2 $\\le$ 8"), std::string::npos);
  EXPECT_NE(tex.find("x1, x2 $\\ge$ 0"), std::string::npos);
  // This is how "<=" reads when only its first sign is set as math, so finding it would mean that
  // a comparison was not written as one sign.
  EXPECT_EQ(tex.find("$<$="), std::string::npos);
  EXPECT_EQ(tex.find("$>$="), std::string::npos);
}

// The pivot keeps its marks in black and white: framed and bold as well as red (the PDF draws
// the same marks with its own painter).
TEST(Handout, ThePivotIsFramedAndBoldInHtmlAndLatex) {
  QTemporaryDir dir;
  const Trail start{{"", 0, 0, Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl")}};
  for (const char* name : {"start.html", "start.tex"})
    ASSERT_EQ(WriteHandout(start, dir.filePath(name).toStdString()), std::nullopt);
  // Colour, border and bold must belong to one cell, so the pattern runs from the cell's own tag
  // to its text. The \s* lets through the line end the file may have after that tag; the blank
  // before the 1 is part of the cell's text.
  const QRegularExpression htmlPivot(
      R"re(<td bgcolor="#ff0000" style="[^"]*border-top:2px;[^"]*border-top-style:solid;[^"]*">\s*)re"
      R"re(<pre[^>]*><span style=" font-weight:700;"> 1</span>)re");
  EXPECT_TRUE(
      htmlPivot.match(QString::fromStdString(FileText(dir.filePath("start.html")))).hasMatch());
  // The blank of " 1" is written as ~, which LaTeX keeps; an ordinary blank at that place could be
  // lost.
  EXPECT_NE(FileText(dir.filePath("start.tex")).find("\\fcolorbox{black}{red}{\\textbf{~1}}"),
            std::string::npos);
}

TEST(Handout, TheGraphNumbersEveryWholeTickOnBothAxes) {
  // The first lesson's x1 + x2 <= b1, x1 + 3 x2 <= b2: the axes end past the largest intercept.
  const struct {
    const char* rl;
    std::vector<std::string> ticks;
  } cases[] = {
      {" 4, 6", {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {" 2, 2", {"0", "1", "2", "3"}},  // whole steps, not halves
      {" 40, 60", {"0", "10", "20", "30", "40", "50", "60", "70"}},
  };
  // For 4, 6 the intercepts are 4 and 6 on one axis and 4 and 2 on the other. The largest, 6, sets
  // the end at 7 for both axes, which is why one list of ticks serves both.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rl);
    QTemporaryDir dir;
    const QByteArray lesson =
        QByteArray::fromStdString(FileText(EXAMPLES_DIR "/les1-werkvoorbeeld.html"));
    // Only the right-hand sides are replaced, in a copy of the lesson, so the three pages differ
    // in nothing else. If the text looked for were not in the lesson, the last two cases would
    // show the ticks of the first.
    const QString page =
        Written(dir, "les.html",
                QByteArray(lesson).replace("\"prmSTR_RL\" value=\" 4, 6\"",
                                           QByteArray("\"prmSTR_RL\" value=\"") + c.rl + "\""));
    const QString pdf = dir.filePath("uitwerking.pdf");
    ASSERT_EQ(Varo({"--uitwerking", pdf, page}).exitCode, 0);
    std::vector<PdfWord> words;
    // Looks for the page with the graph's heading. The words of other pages are cleared again, and
    // the empty list keeps the loop going.
    for (int p = 1; p <= PageCount(pdf) && words.empty(); ++p) {
      words = PdfWords(pdf, p);
      if (std::none_of(words.begin(), words.end(),
                       [](const PdfWord& w) { return w.text == "Grafische"; }))
        words.clear();
    }
    // The numbers in one row under the x1 axis, and in one column left of the x2 axis.
    std::map<double, std::vector<PdfWord>> rows;
    std::map<double, std::vector<PdfWord>> columns;
    for (const PdfWord& word : words) {
      // Leaves only plain numbers. Words such as "x1", and the "12," of the caption with its
      // comma, drop out.
      if (word.text.find_first_not_of("0123456789.") != std::string::npos) continue;
      // Numbers in a row share their lower edge and numbers in a column their right edge, also
      // when they differ in length, as 0 and 10 do. Rounding to whole points puts small
      // differences in one group.
      rows[std::round(word.box.bottom())].push_back(word);
      columns[std::round(word.box.right())].push_back(word);
    }
    // The ticks are taken to be the largest group, so a stray number elsewhere on the page does
    // not disturb them. Between groups of equal size the first is kept.
    auto largest = [](const std::map<double, std::vector<PdfWord>>& groups, auto before) {
      std::vector<PdfWord> most;
      for (const auto& group : groups)
        if (group.second.size() > most.size()) most = group.second;
      std::sort(most.begin(), most.end(), before);
      std::vector<std::string> texts;
      for (const PdfWord& word : most)
        texts.push_back(word.text);
      return texts;
    };
    EXPECT_EQ(largest(rows, [](const PdfWord& a,
                               const PdfWord& b) { return a.box.left() < b.box.left(); }),
              c.ticks);
    // Positions grow downwards, so the largest top comes first: the ticks are read from 0 upwards.
    EXPECT_EQ(largest(columns,
                      [](const PdfWord& a, const PdfWord& b) { return a.box.top() > b.box.top(); }),
              c.ticks);
    // The list's two header lines and no third.
    EXPECT_EQ(Lines(RunProcess("pdfimages", {"-list", pdf}).out).size(), 2u)
        << "drawn in lines and text, no picture";
  }
}

// The HTML's picture is drawn with two pixels for each it is shown at, not enlarged from a
// smaller one; the LaTeX document's at the resolution of print.
TEST(Handout, TheGraphIsDrawnAtTheResolutionItIsShownAt) {
  QTemporaryDir dir;
  const QString html = dir.filePath("uitwerking.html");
  ASSERT_EQ(Varo({"--uitwerking", html, EXAMPLES_DIR "/werkvoorbeeld.tbl"}).exitCode, 0);
  const HtmlHandout handout = ReadHandout(html);
  const QImage graph = DecodedPicture(handout.graphSource);
  ASSERT_FALSE(graph.isNull());
  // Without a width the text "0" gives 0, and the comparison fails instead of stoi throwing.
  EXPECT_EQ(graph.width(), 2 * std::stoi("0" + handout.graphWidth));
  // In a picture enlarged from half its size, the pixels 0 and 1, 2 and 3 and so on are equal in
  // every row. One unequal pair rules that out. The step of 2 matters: pixels 1 and 2 may differ
  // in an enlarged picture too.
  bool finerThanPairs = false;
  for (int y = 0; y < graph.height() && !finerThanPairs; ++y) {
    for (int x = 0; x + 1 < graph.width() && !finerThanPairs; x += 2)
      finerThanPairs = graph.pixel(x, y) != graph.pixel(x + 1, y);
  }
  EXPECT_TRUE(finerThanPairs) << "every pixel doubled";

  ASSERT_EQ(
      Varo({"--uitwerking", dir.filePath("uitwerking.tex"), EXAMPLES_DIR "/werkvoorbeeld.tbl"})
          .exitCode,
      0);
  const Outcome latex = Pdflatex(dir.path(), "uitwerking.tex");
  ASSERT_EQ(latex.exitCode, 0) << latex.out;
  const std::vector<std::string> images =
      Lines(RunProcess("pdfimages", {"-list", dir.filePath("uitwerking.pdf")}).out);
  ASSERT_EQ(images.size(), 3u);
  // The third line describes the one picture. Split at blanks, its thirteenth field is the
  // horizontal resolution at the size it has on the page.
  std::istringstream columns(images[2]);
  std::vector<std::string> fields;
  for (std::string field; columns >> field;)
    fields.push_back(field);
  // Fatal, since the field is taken by its index.
  ASSERT_GE(fields.size(), 14u) << images[2];
  EXPECT_GE(std::stoi(fields[12]), 300) << "x-ppi: " << images[2];
}

// The heading of the graph stands clear of the line above it.
TEST(Handout, LatexKeepsTheGraphsHeadingClearOfTheLineAboveIt) {
  QTemporaryDir dir;
  ASSERT_EQ(Varo({"--uitwerking", dir.filePath("big-m.tex"), EXAMPLES_DIR "/big-m.tbl"}).exitCode,
            0);
  const Outcome latex = Pdflatex(dir.path(), "big-m.tex");
  ASSERT_EQ(latex.exitCode, 0) << latex.out;
  const QString pdf = dir.filePath("big-m.pdf");
  bool found = false;
  for (int page = 1; page <= PageCount(pdf) && !found; ++page) {
    const std::vector<PdfWord> words = PdfWords(pdf, page);
    const auto heading = std::find_if(words.begin(), words.end(),
                                      [](const PdfWord& w) { return w.text == "Grafische"; });
    if (heading == words.end()) continue;
    found = true;
    // The lowest edge of the words that start above the heading. Words on the heading's own line
    // have the same top and are left out.
    double above = 0;
    for (const PdfWord& word : words) {
      if (word.box.top() < heading->box.top()) above = std::max(above, word.box.bottom());
    }
    // If the heading were first on its page there would be no line above it to measure, and the
    // distance would say nothing.
    ASSERT_GT(above, 0) << "the graph shares its page with the ending, as here it does";
    EXPECT_GE(heading->box.top() - above, 6) << "points between them";
  }
  // Without this a document lacking the heading would pass, as the loop's checks would not be
  // reached.
  EXPECT_TRUE(found);
}

// Texts a teacher may paste into a page's parameters reach the cells as they are; pdflatex with
// a basic installation sets each, or shows in its place what it cannot set.
TEST(Handout, LatexSetsEveryTextACellCanHold) {
  // Where shown is null the text itself must be set; otherwise it is the code of the sign that
  // takes its place. The table's order decides the cell each text goes to.
  const struct {
    const char* name;
    const char* text;
    const char* shown;  // the visible stand-in, where there is one
  } cases[] = {
      {"Windows-1252 beyond LaTeX's own encoding",
       "\u201a \u201e \u2039 \u203a \u00ab \u00bb "
       "\u00d0 \u00de \u00f0 \u00fe",
       nullptr},
      {"typographic minus", "\u22122", nullptr},
      {"Latin letters and signs", "\u00e9 \u00fc \u00df \u0152 \u0142 \u0150 \u20ac \u2122",
       nullptr},
      {"an accent joined to its letter", "e\u0301", nullptr},
      {"TeX's own signs", "\\ { } $ & % # _ ^ ~ < > | ,, '' `` -- !` ?` \"", nullptr},
      {"CJK", "\u4e2d", "U+4E2D"},
      {"emoji", "\U0001F600", "U+1F600"},
      {"an accent alone", "\u0301", "U+0301"},
      {"a control character", "a\x07z", "U+0007"},
      {"a letter T1 lacks", "\u0126", "U+0126"},
  };
  Tableau model = Opened(EXAMPLES_DIR "/werkvoorbeeld.tbl");
  // Each text in a cell of its own; the first in the pivot, which is bold.
  std::vector<CellText*> cells;
  // Two rows of four cells and two of the F row make ten places, as many as there are texts. The
  // pointers lead into model, so the trail must be made after the texts are written.
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 4; ++c)
      cells.push_back(&model.strTableau[r][c]);
  }
  cells.push_back(&model.strRij_F[1]);
  cells.push_back(&model.strRij_F[2]);
  // Fatal, because a text added to the table without a cell for it would be written past the end
  // of the list.
  ASSERT_LE(std::size(cases), cells.size());
  int standIns = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    *cells[i] = cases[i].text;
    if (cases[i].shown) ++standIns;
  }
  QTemporaryDir dir;
  const Trail trail{{"", 0, 0, model}};
  ASSERT_EQ(WriteHandout(trail, dir.filePath("teksten.tex").toStdString()), std::nullopt);
  const Outcome latex = Pdflatex(dir.path(), "teksten.tex");
  ASSERT_EQ(latex.exitCode, 0) << latex.out;
  const std::string tex = FileText(dir.filePath("teksten.tex"));
  EXPECT_EQ(QString::fromStdString(tex).count("\\fbox{U+"), standIns)
      << "only what LaTeX cannot set is replaced";
  const Outcome text = RunProcess("pdftotext", {dir.filePath("teksten.pdf"), "-"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.shown) {
      EXPECT_NE(text.out.find(c.shown), std::string::npos);
    }
  }
  // The letter and its separate accent were two characters in the model; the source has the single
  // é, alone in its cell between two column marks.
  EXPECT_NE(tex.find(" & \u00e9 & "), std::string::npos) << "the accent joined to its letter";
}

// The graph's file is named after its handout alone, so that handouts of one folder never
// share one, whatever their names.
TEST(Handout, LatexHandoutsOfOneFolderEachHaveTheirOwnGraph) {
  QTemporaryDir dir;
  // Chosen to collide. A blank is written as _20, so "a b" gives a_20b, which is also the fourth
  // name as it stands; the underscore itself has to be written differently for the two to stay
  // apart.
  const char* names[] = {"a b", "a-b", "a_b", "a_20b"};
  QStringList graphs;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const QString tex = QString::fromUtf8(name) + ".tex";
    ASSERT_EQ(Varo({"--uitwerking", dir.filePath(tex), EXAMPLES_DIR "/werkvoorbeeld.tbl"}).exitCode,
              0);
    // The name is taken from the document itself, from between the braces after the options, so
    // what is compared is the file LaTeX will read.
    const QRegularExpressionMatch included =
        QRegularExpression(R"(\\includegraphics\[[^]]*\]\{([^}]*)\})")
            .match(QString::fromStdString(FileText(dir.filePath(tex))));
    ASSERT_TRUE(included.hasMatch());
    graphs << included.captured(1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(graphs.back())));
  }
  graphs.removeDuplicates();
  // Two documents with one graph would leave fewer names than documents.
  EXPECT_EQ(graphs.size(), static_cast<int>(std::size(names))) << graphs.join(" ").toStdString();
  // A blank and an underscore are the signs that may trouble LaTeX in a name, so these two are
  // built as well.
  for (const char* name : {"a b.tex", "a_b.tex"}) {
    const Outcome latex = Pdflatex(dir.path(), name);
    EXPECT_EQ(latex.exitCode, 0) << name << "\n" << latex.out;
  }
}

}  // namespace
}  // namespace tablaris
