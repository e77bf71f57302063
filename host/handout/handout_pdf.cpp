/*
 * Sets the handout on landscape A4 pages in a memory buffer and then saves the finished PDF.
 * WriteHandoutPdf prepares the writer and painter, and Compose hands the parts to Pages in reading
 * order. Pages keeps one vertical position, which each drawing call reads and moves down; before
 * drawing, an item's height is measured and a new page begun if it does not fit. Positions and
 * sizes are in dots at the one resolution, which must be set before painting begins.
 */
#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "host/handout/handout_forms.h"
#include "view/face_style.h"
#include "view/grid_picture.h"
#include "view/kind_look.h"

namespace tablaris {
namespace {

constexpr int kResolution = 300;  // dots per inch
constexpr double kMarginMillimetres = 15;
constexpr double kTitlePoints = 16;
constexpr double kHeadingPoints = 13;
constexpr double kTextPoints = 10;
constexpr double kTablePoints = 9;
// Space in points, converted by Dots().
constexpr double kCellPaddingPoints = 3;
constexpr double kGapPoints = 6;
constexpr double kLinePoints = 0.5;
constexpr double kPivotLinePoints = 1.5;
// The graph's width on paper.
constexpr double kGraphMillimetres = 90;
constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerInch = 25.4;

// Rounds to the nearest dot: 3 points are 12.5 dots and become 13, 0.5 point is 2.08 and becomes
// 2. Meant for lengths of zero or more.
int Dots(double points) {
  return static_cast<int>(points * kResolution / kPointsPerInch + 0.5);
}

QFont Font(double points, bool bold = false) {
  QFont font(kFaceFontFamily);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The pages of the handout, filled from the top: whatever must stay whole starts a new page
// when it does not fit on what is left of this one.
class Pages {
 public:
  // The painter's origin is the top left corner inside the margins.
  Pages(QPdfWriter& writer, QPainter& painter)
      : writer_(writer),
        painter_(painter),
        area_(QPoint(0, 0), writer.pageLayout().paintRectPixels(kResolution).size()),
        y_(area_.top()) {}

  int Width() const { return area_.width(); }

  void KeepWhole(int height) {
    // At the top of a page another break would gain nothing, so an item taller than a page is
    // drawn there rather than after an empty page.
    if (y_ > area_.top() && y_ + height > area_.bottom()) {
      writer_.newPage();
      y_ = area_.top();
    }
  }

  // Measured against the writer, so that the height is in the PDF's dots and not the screen's.
  int LineHeight(const QFont& font) const { return QFontMetrics(font, &writer_).lineSpacing(); }

  // A line of text, wrapped at blanks where it is wider than the page.
  void Line(const std::string& text, const QFont& font) {
    const QFontMetrics metrics(font, &writer_);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Just the height of this box is used. KeepWhole may still change y_, which is why the drawing
    // below builds its rectangle anew.
    const QRect box = metrics.boundingRect(QRect(area_.left(), y_, area_.width(), area_.height()),
                                           flags, Q(text));
    KeepWhole(box.height());
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRect(area_.left(), y_, area_.width(), box.height()), flags, Q(text));
    // Text whose box is lower than a line, such as an empty one, still takes a full line.
    y_ += std::max(box.height(), LineHeight(font));
  }

  // Starts no page itself; if the gap runs past the bottom, the next item's KeepWhole does.
  void Gap(double points = kGapPoints) { y_ += Dots(points); }

  // The table whole, shrunk to the page's width when it is wider; above it, kept with it,
  // the lines of its heading.
  void Table(const HandoutTable& table, const std::vector<std::string>& heading = {});

  // The graph whole, drawn in lines and text, its heading kept with it.
  void Graph(const Tableau& graphed, const std::string& heading) {
    // 90 / 25.4 * 300 is 1062.99, cut to 1062 dots.
    const int side = static_cast<int>(kGraphMillimetres / kMillimetresPerInch * kResolution);
    const QFont font = Font(kHeadingPoints, true);
    // Reserves heading and graph together, counting the heading as one line, so that the check
    // inside Line does not part them.
    KeepWhole(LineHeight(font) + side);
    Line(heading, font);
    PaintHandoutGraph(painter_, QRectF(area_.left(), y_, side, side), graphed);
    y_ += side;
  }

 private:
  void Cell(const HandoutCell& cell, const QRect& box);

  // Both are borrowed and must outlive this object.
  QPdfWriter& writer_;
  QPainter& painter_;
  QRect area_;
  // The top of the free space on the current page, in dots.
  int y_;
};

void Pages::Cell(const HandoutCell& cell, const QRect& box) {
  // Fills come before the border, which they would otherwise partly cover, and red comes after
  // grey so that it wins.
  if (cell.header) painter_.fillRect(box, ToQColor(kGridGrey));
  if (cell.pivot) painter_.fillRect(box, ToQColor(kPivotRed));
  // The thin line is 2 dots and the pivot's 6, before any shrinking of the table.
  painter_.setPen(QPen(Qt::black, Dots(cell.pivot ? kPivotLinePoints : kLinePoints)));
  painter_.drawRect(box);
  painter_.setFont(Font(kTablePoints, cell.pivot));
  const int padding = Dots(kCellPaddingPoints);
  const Qt::Alignment across = cell.header ? Qt::AlignHCenter : Qt::AlignRight;
  painter_.drawText(box.adjusted(padding, 0, -padding, 0),
                    across | Qt::AlignVCenter | Qt::TextSingleLine, Q(cell.text));
}

// Measures the columns, works out the scale, reserves room for heading and table together, and
// then draws. An empty table returns at once, so its heading is not drawn either.
void Pages::Table(const HandoutTable& table, const std::vector<std::string>& heading) {
  if (table.rows.empty()) return;
  const QFontMetrics regular(Font(kTablePoints), &writer_);
  const QFontMetrics bold(Font(kTablePoints, true), &writer_);
  const int padding = Dots(kCellPaddingPoints);
  // The row and basis columns as wide as their texts; the others all as wide as the widest, so
  // that the numbers stand in a regular grid.
  std::vector<int> widths(table.rows.front().size(), 0);
  int valueWidth = 0;
  for (const auto& row : table.rows) {
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      // Cell draws the pivot in bold, so it is measured in bold; otherwise its text could be wider
      // than its column.
      const QFontMetrics& metrics = row[c].pivot ? bold : regular;
      const int width = metrics.horizontalAdvance(Q(row[c].text)) + 2 * padding;
      widths[c] = std::max(widths[c], width);
      if (c >= static_cast<std::size_t>(HandoutTable::kLabelColumns)) {
        valueWidth = std::max(valueWidth, width);
      }
    }
  }
  // With value columns of 80, 120 and 95 dots, all three become 120.
  for (std::size_t c = HandoutTable::kLabelColumns; c < widths.size(); ++c)
    widths[c] = valueWidth;
  const int rowHeight = regular.height() + 2 * padding;
  int tableWidth = 0;
  for (int w : widths)
    tableWidth += w;
  // Shrinks but never enlarges: a table of 4000 dots on a width of 3000 gets 0.75, a narrower one
  // stays at 1.
  const double scale = tableWidth > Width() ? static_cast<double>(Width()) / tableWidth : 1.0;
  // The extra dot makes up for the cut fraction. Ten rows of 60 dots at 0.75 take 451.
  const int tableHeight = static_cast<int>(rowHeight * table.rows.size() * scale) + 1;
  int headingHeight = 0;
  // Must use the same fonts as the drawing loop below, or the reserved height is wrong. Each text
  // counts as one line.
  for (std::size_t i = 0; i < heading.size(); ++i)
    headingHeight += LineHeight(Font(i == 0 ? kHeadingPoints : kTextPoints, i == 0));
  KeepWhole(headingHeight + tableHeight);
  for (std::size_t i = 0; i < heading.size(); ++i)
    Line(heading[i], Font(i == 0 ? kHeadingPoints : kTextPoints, i == 0));

  painter_.save();
  // Moves before scaling, since y_ is in unscaled dots. From here cells are placed from 0 in their
  // full size, and the painter shrinks boxes, lines and text alike.
  painter_.translate(area_.left(), y_);
  painter_.scale(scale, scale);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    int x = 0;
    const int top = static_cast<int>(r) * rowHeight;
    // Widths exist for the first row's columns; cells beyond those are skipped, and a shorter row
    // ends early.
    for (std::size_t c = 0; c < table.rows[r].size() && c < widths.size(); ++c) {
      Cell(table.rows[r][c], QRect(x, top, widths[c], rowHeight));
      x += widths[c];
    }
  }
  painter_.restore();
  // Already scaled, so it is added after the painter's own scale is undone.
  y_ += tableHeight;
}

void Compose(Pages& pages, const Handout& handout, const Tableau* graphed) {
  pages.Line(handout.title, Font(kTitlePoints, true));
  pages.Gap();
  pages.Line(kProblemHeading, Font(kHeadingPoints, true));
  for (const std::string& line : handout.problem)
    pages.Line(line, Font(kTextPoints));
  pages.Line(handout.legend, Font(kTextPoints));
  pages.Gap();
  pages.Line(kSolutionHeading, Font(kHeadingPoints, true));
  for (const HandoutTableau& tableau : handout.tableaux) {
    pages.Gap();
    for (std::size_t g = 0; g < tableau.groups.size(); ++g) {
      if (g > 0) pages.Gap(kGapPoints / 2);
      // Title and step go with the first group, which keeps them on its page. Later groups may
      // move to a next page without them.
      pages.Table(tableau.groups[g], g == 0 ? std::vector<std::string>{tableau.title, tableau.step}
                                            : std::vector<std::string>{});
    }
    pages.Line(tableau.basicSolution, Font(kTextPoints));
  }
  pages.Gap();
  pages.Line(handout.ending, Font(kHeadingPoints, true));
  for (const std::string& line : handout.optimum)
    pages.Line(line, Font(kTextPoints));
  if (handout.graph && graphed) {
    pages.Gap();
    pages.Graph(*graphed, kGraphHeading);
    pages.Line(handout.graph->caption, Font(kTextPoints));
  }
}

}  // namespace

std::optional<std::string> WriteHandoutPdf(const Handout& handout, const Tableau* graphed,
                                           const QString& path) {
  // The PDF is built in memory, so a failure to start painting returns before SaveBytes is
  // reached.
  QByteArray pdf;
  QBuffer file(&pdf);
  if (!file.open(QIODevice::WriteOnly)) return UnwritableFile(path);
  {
    // The inner scope ends the painter, then the writer, which completes the PDF in the buffer.
    // Saving must wait until then.
    QPdfWriter writer(&file);
    // Pages computes its area with the same constant, so that its dots are the painter's dots.
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    writer.setTitle(Q(handout.title));
    writer.setCreator(QStringLiteral("Tablaris"));
    QPainter painter;
    if (!painter.begin(&writer)) return UnwritableFile(path);
    Pages pages(writer, painter);
    Compose(pages, handout, graphed);
  }
  return SaveBytes(path, pdf);
}

}  // namespace tablaris
