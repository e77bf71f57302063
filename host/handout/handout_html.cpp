/*
 * Lays the handout out as a rich text document, exports that as HTML and saves it as one file with
 * the graph embedded in it. WriteHandoutHtml draws the graph first, Compose fills the document,
 * and the exported text then has its picture reference replaced by the picture's own data. The
 * helpers share one cursor and write wherever it stands, so each must leave it at the end of the
 * document, and the order of calls is the order on the page.
 */
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "host/handout/handout_forms.h"
#include "view/face_style.h"
#include "view/grid_picture.h"
#include "view/kind_look.h"

namespace tablaris {
namespace {

// The graph's name inside the document; toHtml writes it as the picture's reference, and the
// picture itself goes in its place.
const char kGraphName[] = "grafiek.png";
const char kDataUriPrefix[] = "data:image/png;base64,";
// The graph's side on the page, in CSS pixels, and the pixels it is drawn with for each of
// them, so that a screen of twice the density and print stay sharp.
constexpr int kGraphSide = 360;
constexpr double kGraphPixelsPerSide = 2;
constexpr int kTitleLevel = 1;
constexpr int kPartLevel = 2;
constexpr int kTableauLevel = 3;
constexpr double kCellPadding = 3;
constexpr double kHeadingSpace = 12;
constexpr double kLineSpace = 3;
constexpr double kTableBorder = 1;

// A block of text; the document's first block is there already.
void Block(QTextCursor& cursor, const std::string& text, const QTextBlockFormat& block,
           const QTextCharFormat& characters) {
  // A new document counts as empty while its single block has no text. The first text takes that
  // block over, since inserting another would leave a blank line above the title.
  if (cursor.document()->isEmpty()) {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(characters);
  } else {
    cursor.insertBlock(block, characters);
  }
  cursor.insertText(Q(text), characters);
}

void Heading(QTextCursor& cursor, const std::string& text, int level) {
  QTextBlockFormat block;
  // The level becomes the heading tag in the exported HTML; no font size is set here.
  block.setHeadingLevel(level);
  block.setTopMargin(kHeadingSpace);
  block.setBottomMargin(kLineSpace);
  QTextCharFormat characters;
  characters.setFontWeight(QFont::Bold);
  Block(cursor, text, block, characters);
}

void Paragraph(QTextCursor& cursor, const std::string& text, bool bold = false) {
  QTextBlockFormat block;
  block.setTopMargin(kLineSpace);
  QTextCharFormat characters;
  if (bold) characters.setFontWeight(QFont::Bold);
  Block(cursor, text, block, characters);
}

QTextTableFormat TableFormat() {
  QTextTableFormat format;
  format.setBorder(kTableBorder);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  // With collapsed borders and no spacing, neighbouring cells share one line instead of showing
  // two side by side.
  format.setBorderCollapse(true);
  format.setCellPadding(kCellPadding);
  format.setCellSpacing(0);
  return format;
}

// The cell's text as the grid shows it, blanks kept; the pivot in the grid's red, framed.
void FillCell(QTextTable& table, int row, int column, const HandoutCell& cell) {
  QTextTableCell place = table.cellAt(row, column);
  // Starts from the cell's present format because setFormat replaces the whole of it.
  QTextTableCellFormat format = place.format().toTableCellFormat();
  if (cell.header) format.setBackground(ToQColor(kGridGrey));
  // Comes after the header test, so that red wins if a cell is both.
  if (cell.pivot) {
    format.setBackground(ToQColor(kPivotRed));
    format.setBorder(2 * kTableBorder);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
  }
  place.setFormat(format);
  QTextCursor cursor = place.firstCursorPosition();
  QTextBlockFormat block;
  block.setNonBreakableLines(true);
  block.setAlignment(cell.header ? Qt::AlignHCenter : Qt::AlignRight);
  // A new cell already holds an empty block, which is formatted here; inserting one would put a
  // blank line above the text.
  cursor.setBlockFormat(block);
  QTextCharFormat characters;
  if (cell.pivot) characters.setFontWeight(QFont::Bold);
  cursor.insertText(Q(cell.text), characters);
}

void Table(QTextCursor& cursor, const HandoutTable& group) {
  const int rows = static_cast<int>(group.rows.size());
  // The first row sets the number of columns, and the loop below reads that many cells from each
  // row, so no row may be shorter.
  const int columns = rows == 0 ? 0 : static_cast<int>(group.rows.front().size());
  if (rows == 0 || columns == 0) return;
  QTextTable* table = cursor.insertTable(rows, columns, TableFormat());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c)
      FillCell(*table, r, c, group.rows[r][c]);
  }
  // insertTable leaves the cursor in the first cell. Without this move the next paragraph or table
  // would land inside this one.
  cursor.movePosition(QTextCursor::End);
}

void Graph(QTextCursor& cursor, QTextDocument& document, const QImage& graph) {
  // Registers the picture under the name that the image format below refers to; the export writes
  // just that name, not the pixels.
  document.addResource(QTextDocument::ImageResource, QUrl(kGraphName), graph);
  cursor.insertBlock();
  QTextImageFormat image;
  image.setName(kGraphName);
  // The size on the page, which is half the picture's own: 720 pixels shown in 360.
  image.setWidth(kGraphSide);
  image.setHeight(kGraphSide);
  cursor.insertImage(image);
}

QTextDocument& Compose(QTextDocument& document, const Handout& handout, const QImage& graph) {
  document.setMetaInformation(QTextDocument::DocumentTitle, Q(handout.title));
  document.setDefaultFont(QFont(kFaceFontFamily));
  QTextCursor cursor(&document);
  Heading(cursor, handout.title, kTitleLevel);
  Heading(cursor, kProblemHeading, kPartLevel);
  for (const std::string& line : handout.problem)
    Paragraph(cursor, line);
  Paragraph(cursor, handout.legend);
  Heading(cursor, kSolutionHeading, kPartLevel);
  for (const HandoutTableau& tableau : handout.tableaux) {
    Heading(cursor, tableau.title, kTableauLevel);
    Paragraph(cursor, tableau.step);
    for (const HandoutTable& group : tableau.groups)
      Table(cursor, group);
    Paragraph(cursor, tableau.basicSolution);
  }
  Paragraph(cursor, handout.ending, true);
  for (const std::string& line : handout.optimum)
    Paragraph(cursor, line);
  // The caption comes from the handout and the picture from the caller, so the section appears
  // when both are there.
  if (handout.graph && !graph.isNull()) {
    Heading(cursor, kGraphHeading, kPartLevel);
    Graph(cursor, document, graph);
    Paragraph(cursor, handout.graph->caption);
  }
  return document;
}

QByteArray PngDataUri(const QImage& image) {
  return kDataUriPrefix + PngBytes(image).toBase64();
}

}  // namespace

// Returns a message on failure and nothing once the file is saved. Without a tableau to graph, the
// image stays null and the graph section is left out.
std::optional<std::string> WriteHandoutHtml(const Handout& handout, const Tableau* graphed,
                                            const QString& path) {
  const QImage graph =
      graphed ? HandoutGraphImage(*graphed, kGraphSide, kGraphPixelsPerSide) : QImage();
  QTextDocument document;
  QByteArray html = Compose(document, handout, graph).toHtml().toUtf8();
  if (!graph.isNull()) {
    // The attribute name and quotes are part of the search, so that the bare file name in the
    // handout's text would not be replaced: the export escapes quotes in text.
    html.replace(QByteArray("src=\"") + kGraphName + "\"", "src=\"" + PngDataUri(graph) + "\"");
  }
  return SaveBytes(path, html);
}

}  // namespace tablaris
