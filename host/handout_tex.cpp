#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <string>

#include "host/handout_forms.h"

namespace tablaris {
namespace {

// A whole document that pdflatex builds with the packages of a basic LaTeX installation
// (Debian's texlive-latex-base): no babel, the texts in UTF-8.
const char kPreamble[] =
    "\\documentclass[10pt]{article}\n"
    "\\usepackage[utf8]{inputenc}\n"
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
const char kGraphWidth[] = "9cm";

// Text as LaTeX sets it in text mode: the signs that LaTeX reads as commands, or that its text
// font has no glyph for, written out; each blank kept where blanks is one (inside a cell).
std::string Escaped(const std::string& text, bool keepBlanks = false) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '{':
      case '}':
      case '$':
      case '&':
      case '%':
      case '#':
      case '_':
        out += std::string("\\") + c;
        break;
      case '^':
        out += "\\^{}";
        break;
      case '~':
        out += "\\~{}";
        break;
      case '<':
      case '>':
      case '|':
        out += std::string("$") + c + "$";
        break;
      case '-':
        out += "-{}";  // never a dash with its neighbour
        break;
      case ' ':
        out += keepBlanks ? "~" : " ";
        break;
      default:
        out += c;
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

std::string Tableau(const HandoutTableau& tableau) {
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
    tex += Tableau(tableau);
  tex += "\\medskip\n\\textbf{" + Escaped(handout.ending) + "}\\par\n";
  for (const std::string& line : handout.optimum)
    tex += Paragraph(line);
  if (!graphName.isEmpty()) {
    tex += Whole("\\subsection*{" + Escaped(kGraphHeading) +
                 "}\n\\includegraphics[width=" + kGraphWidth + "]{" + graphName.toStdString() +
                 "}\\par\n" + Paragraph(handout.graph->caption));
  }
  return tex + kEnd;
}

std::optional<std::string> SavePng(const QString& path, const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    return UnwritableFile(path);
  }
  return SaveBytes(path, png);
}

// The graph's file beside the document: its name of letters, digits, - and _ only, since
// \includegraphics reads a blank, a second dot or a sign LaTeX knows as something else.
QString GraphName(const QFileInfo& tex) {
  QString name = tex.completeBaseName();
  for (QChar& c : name) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
    if (!plain) c = u'-';
  }
  return name + kGraphSuffix;
}

}  // namespace

std::optional<std::string> WriteHandoutTex(const Handout& handout, const QImage& graph,
                                           const QString& path) {
  const QFileInfo tex(path);
  QString graphName;
  if (handout.graph && !graph.isNull()) {
    graphName = GraphName(tex);
    const QString graphPath = tex.dir().filePath(graphName);
    if (auto failure = SavePng(graphPath, graph)) return failure;
  }
  return SaveBytes(path, QByteArray::fromStdString(Document(handout, graphName)));
}

}  // namespace tablaris
