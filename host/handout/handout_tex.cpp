#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <string>

#include "host/handout/handout_forms.h"

namespace tablaris {
namespace {

// A whole document that pdflatex builds with the packages of a basic LaTeX installation
// (Debian's texlive-latex-base): no babel, the texts in UTF-8, set in the T1 encoding, which
// holds the letters and quotes of Windows-1252 as well. The ae fonts set T1 from the outline
// fonts; the few letters they lack come from the EC fonts (\ec), drawn when first needed.
const char kPreamble[] =
    "\\documentclass[10pt]{article}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage{ae}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\newcommand{\\ec}[1]{{\\fontfamily{cmr}\\selectfont #1}}\n"
    "\\usepackage[a4paper,landscape,margin=15mm]{geometry}\n"
    "\\usepackage{graphicx}\n"
    "\\usepackage{color}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\fboxsep}{1pt}\n"
    "\\setlength{\\tabcolsep}{4pt}\n"
    "\\pagestyle{empty}\n"
    "% A table wider than the page is shrunk to its width.\n"
    "\\newcommand{\\tableau}[1]{\\resizebox{\\ifdim\\width>\\linewidth\\linewidth\\else"
    "\\width\\fi}{!}{#1}}\n"
    "\\begin{document}\n";
const char kEnd[] = "\\end{document}\n";
const char kGraphSuffix[] = "-grafiek.png";
// The graph's width on paper, and the pixels it is drawn with there: print's 300 to the inch.
const char kGraphWidth[] = "9cm";
constexpr double kGraphInches = 9 / 2.54;
constexpr int kGraphDotsPerInch = 300;
constexpr double kInchesPerMetre = 100 / 2.54;

// The characters beyond ASCII that inputenc's utf8 sets in T1 with the fonts of a basic
// installation: Latin-1, most of Latin Extended-A, and the rest of Windows-1252.
bool Settable(char32_t c) {
  static const char32_t kMissingInLatinA[] = {0x126, 0x127, 0x138, 0x13F, 0x140,
                                              0x149, 0x166, 0x167, 0x17F};
  static const char32_t kOthers[] = {0x0192, 0x02C6, 0x02C7, 0x02D8, 0x02D9, 0x02DB, 0x02DC,
                                     0x02DD, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C,
                                     0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026, 0x2030,
                                     0x2039, 0x203A, 0x20AC, 0x2122};
  if (c >= 0xA1 && c <= 0xFF) return true;
  if (c >= 0x100 && c <= 0x17F) {
    return std::find(std::begin(kMissingInLatinA), std::end(kMissingInLatinA), c) ==
           std::end(kMissingInLatinA);
  }
  return std::find(std::begin(kOthers), std::end(kOthers), c) != std::end(kOthers);
}

// The characters of T1 that the ae fonts lack.
bool MissingInAe(char32_t c) {
  static const char32_t kMissing[] = {0x00AB, 0x00BB, 0x00D0, 0x00DE, 0x00F0, 0x00FE,
                                      0x0110, 0x014A, 0x014B, 0x2039, 0x203A};
  return std::find(std::begin(kMissing), std::end(kMissing), c) != std::end(kMissing);
}

// What LaTeX cannot set (a control character, CJK, an emoji, an accent without its letter)
// shows as its code point in a box, so that the reader sees that something stood there.
std::string Replacement(char32_t c) {
  std::string digits = QString::number(static_cast<uint>(c), 16).toUpper().toStdString();
  digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
  return "\\fbox{U+" + digits + "}";
}

std::string Utf8(char32_t c) {
  return QString::fromUcs4(&c, 1).toStdString();
}

// An ASCII sign as LaTeX sets it in text mode in T1: the signs that LaTeX reads as commands, or
// that would join their neighbour in a ligature, written out; each blank kept where blanks is
// one (inside a cell).
std::string EscapedAscii(char c, char next, bool keepBlanks) {
  switch (c) {
    case '\\':
      return "\\textbackslash{}";
    case '{':
    case '}':
    case '$':
    case '&':
    case '%':
    case '#':
    case '_':
      return std::string("\\") + c;
    case '^':
      return "\\^{}";
    case '~':
      return "\\~{}";
    case '<':
    case '>':
    case '|':
      return std::string("$") + c + "$";
    case '-':
      return "-{}";  // never a dash with its neighbour
    case ',':
      return next == ',' ? ",{}" : ",";
    case '\'':
      return "\\textquotesingle{}";
    case '`':
      return "\\textasciigrave{}";
    case '"':
      return "\\textquotedbl{}";
    case ' ':
      return keepBlanks ? "~" : " ";
    default:
      return std::string(1, c);
  }
}

// Text in any script, as UTF-8, in a form that pdflatex builds: the signs of comparison as
// math, what T1 has as it stands, everything else replaced visibly. Accents are joined to
// their letters first, so that "e" and a combining acute is the "é" T1 has.
std::string Escaped(const std::string& text, bool keepBlanks = false) {
  const QList<uint> characters =
      QString::fromStdString(text).normalized(QString::NormalizationForm_C).toUcs4();
  std::string out;
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const auto c = static_cast<char32_t>(characters[i]);
    const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
    if (c >= 0x20 && c < 0x7F) {
      out +=
          EscapedAscii(static_cast<char>(c), next < 0x80 ? static_cast<char>(next) : 0, keepBlanks);
    } else if (c == 0x2212) {
      out += "$-$";
    } else if (c == 0x2264) {
      out += "$\\le$";
    } else if (c == 0x2265) {
      out += "$\\ge$";
    } else if (c == 0xA0) {
      out += "~";
    } else if (MissingInAe(c)) {
      out += "\\ec{" + Utf8(c) + "}";
    } else if (Settable(c)) {
      out += Utf8(c);
    } else {
      out += Replacement(c);
    }
  }
  return out;
}

std::string Paragraph(const std::string& text) {
  return Escaped(text) + "\\par\n";
}

std::string CellText(const HandoutCell& cell) {
  std::string text = Escaped(cell.text, true);
  if (cell.pivot) text = "\\fcolorbox{black}{red}{\\textbf{" + text + "}}";
  return text;
}

std::string Table(const HandoutTable& table) {
  if (table.rows.empty()) return "";
  const std::size_t columns = table.rows.front().size();
  std::string alignment = "|";
  for (std::size_t c = 0; c < columns; ++c) {
    alignment += c < static_cast<std::size_t>(HandoutTable::kLabelColumns) ? "c|" : "r|";
  }
  std::string tex = "\\tableau{\\begin{tabular}{" + alignment + "}\\hline\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < columns && c < table.rows[r].size(); ++c) {
      tex += (c > 0 ? " & " : "") + CellText(table.rows[r][c]);
    }
    tex += " \\\\\\hline\n";
  }
  return tex + "\\end{tabular}}\\par\n";
}

// One group of columns on one page: a minipage is never split.
std::string Whole(const std::string& content) {
  return "\\begin{minipage}{\\linewidth}\n" + content + "\\end{minipage}\\par\\medskip\n";
}

std::string TableauText(const HandoutTableau& tableau) {
  std::string tex;
  for (std::size_t g = 0; g < tableau.groups.size(); ++g) {
    std::string group;
    if (g == 0) {
      group += "\\textbf{" + Escaped(tableau.title) + "}\\par\n" + Paragraph(tableau.step) +
               "\\smallskip\n";
    }
    group += Table(tableau.groups[g]);
    if (g + 1 == tableau.groups.size()) group += "\\smallskip\n" + Paragraph(tableau.basicSolution);
    tex += Whole(group);
  }
  return tex;
}

std::string Document(const Handout& handout, const QString& graphName) {
  std::string tex = kPreamble;
  tex += "\\section*{" + Escaped(handout.title) + "}\n";
  tex += "\\subsection*{" + Escaped(kProblemHeading) + "}\n";
  for (const std::string& line : handout.problem)
    tex += Paragraph(line);
  tex += "\\medskip\n" + Paragraph(handout.legend);
  tex += "\\subsection*{" + Escaped(kSolutionHeading) + "}\n";
  for (const HandoutTableau& tableau : handout.tableaux)
    tex += TableauText(tableau);
  tex += "\\medskip\n\\textbf{" + Escaped(handout.ending) + "}\\par\n";
  for (const std::string& line : handout.optimum)
    tex += Paragraph(line);
  if (!graphName.isEmpty()) {
    // A minipage's top takes no space above its heading.
    tex += "\\bigskip\n" +
           Whole("\\subsection*{" + Escaped(kGraphHeading) +
                 "}\n\\includegraphics[width=" + kGraphWidth + "]{" + graphName.toStdString() +
                 "}\\par\n" + Paragraph(handout.graph->caption));
  }
  return tex + kEnd;
}

std::optional<std::string> SavePng(const QString& path, const QImage& image) {
  const QByteArray png = PngBytes(image);
  if (png.isEmpty()) return UnwritableFile(path);
  return SaveBytes(path, png);
}

// The graph's file beside the document, named after it so that no two handouts of one folder
// share a graph: a letter, a digit or - stands as it is, every other byte of the name as _ and
// its two hex digits, since \includegraphics misreads a blank, a second dot or a sign LaTeX
// knows as something else.
QString GraphName(const QFileInfo& tex) {
  QString name;
  for (const char c : tex.completeBaseName().toUtf8()) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (plain) {
      name += QChar(c);
    } else {
      name += QString("_%1").arg(static_cast<unsigned char>(c), 2, 16, QChar('0')).toUpper();
    }
  }
  return name + kGraphSuffix;
}

// The graph at the resolution of print, which its file says, so that it keeps its size too.
QImage PrintedGraph(const Tableau& graphed) {
  QImage graph =
      HandoutGraphImage(graphed, static_cast<int>(kGraphInches * kGraphDotsPerInch + 0.5), 1);
  const int dotsPerMetre = static_cast<int>(kGraphDotsPerInch * kInchesPerMetre + 0.5);
  graph.setDotsPerMeterX(dotsPerMetre);
  graph.setDotsPerMeterY(dotsPerMetre);
  return graph;
}

}  // namespace

std::optional<std::string> WriteHandoutTex(const Handout& handout, const Tableau* graphed,
                                           const QString& path) {
  const QFileInfo tex(path);
  QString graphName;
  if (handout.graph && graphed) {
    const QImage graph = PrintedGraph(*graphed);
    graphName = GraphName(tex);
    const QString graphPath = tex.dir().filePath(graphName);
    if (auto failure = SavePng(graphPath, graph)) return failure;
  }
  return SaveBytes(path, QByteArray::fromStdString(Document(handout, graphName)));
}

}  // namespace tablaris
