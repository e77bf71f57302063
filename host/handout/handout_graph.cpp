#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "graph/graph_look.h"
#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_lines.h"
#include "graph/plot/plot_marker.h"
#include "graph/plot/plot_region.h"
#include "host/handout/handout_forms.h"
#include "numbers/number_text.h"
#include "view/face_style.h"

namespace tablaris {
namespace {

// At most this many steps along an axis, each a whole number where the axis reaches 1.
constexpr int kMostTicks = 10;
// How far a step may fall short by rounding and still count.
constexpr double kRounding = 1e-9;
// Parts of the picture's side: the margins that hold the numbers and names (the plot is
// square, so the bottom keeps what the others leave), the text, the lines and the ticks.
constexpr double kLeftMargin = 0.11;
constexpr double kTopMargin = 0.06;
constexpr double kRightMargin = 0.07;
constexpr double kTextSize = 0.04;
constexpr double kLineWidth = 0.005;
constexpr double kThinLineWidth = 0.002;
constexpr double kTickLength = 0.012;
constexpr double kCrossRadius = 0.018;

// The step between ticks: 1, 2 or 5 times a power of ten, the smallest that leaves at most
// kMostTicks steps up to the axis maximum, and a whole number on an axis that reaches 1.
double TickStep(double maximum) {
  const double least = maximum / kMostTicks;
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  double step = 10 * power;
  for (const double factor : {5.0, 2.0, 1.0}) {
    if (factor * power >= least * (1 - kRounding)) step = factor * power;
  }
  return maximum >= 1 ? std::max(step, 1.0) : step;
}

// The plot square in the picture, and plot coordinates (0..kPlotSide, y up) in it.
class Frame {
 public:
  explicit Frame(const QRectF& box)
      : side_(box.width()),
        square_(box.left() + kLeftMargin * side_, box.top() + kTopMargin * side_,
                side_ * (1 - kLeftMargin - kRightMargin),
                side_ * (1 - kLeftMargin - kRightMargin)) {}

  QPointF At(PlotPoint p) const {
    return {square_.left() + p.x / kPlotSide * square_.width(),
            square_.bottom() - p.y / kPlotSide * square_.height()};
  }
  QLineF Line(const Segment& s) const { return {At(s.from), At(s.to)}; }
  const QRectF& Square() const { return square_; }
  double Part(double part) const { return part * side_; }

 private:
  double side_;
  QRectF square_;
};

QPen Pen(Colour colour, double width) {
  QPen pen(ToQColor(colour), width);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Each run of feasible samples along a row as one strip, all of them filled as one shape so
// that no seam shows between strips.
void PaintRegion(QPainter& painter, const Frame& frame, const Tableau& t, const PlotAxes& axes) {
  const FeasibleSamples samples(t, axes.dblMaxX1);
  const double half = kSampleStep / 2.0;
  QPainterPath region;
  region.setFillRule(Qt::WindingFill);
  for (int j = 0; j < kSamplesPerSide; ++j) {
    for (int i = 0; i < kSamplesPerSide; ++i) {
      if (!samples.At(i, j)) continue;
      const int first = i;
      while (i + 1 < kSamplesPerSide && samples.At(i + 1, j))
        ++i;
      const QPointF low = frame.At(
          {std::max(0.0, first * kSampleStep - half), std::max(0.0, j * kSampleStep - half)});
      const QPointF high = frame.At({std::min(kPlotSide, i * kSampleStep + half),
                                     std::min(kPlotSide, j * kSampleStep + half)});
      region.addRect(QRectF(low, high).normalized());
    }
  }
  painter.fillPath(region, ToQColor(kPlotRegionYellow));
}

// The grid, and on both axes a tick with its number at every step.
void PaintAxes(QPainter& painter, const Frame& frame, const PlotAxes& axes, const Tableau& t) {
  const double step = TickStep(axes.dblMaxX1);
  const QRectF& square = frame.Square();
  const QFontMetricsF metrics(painter.font());
  const double tick = frame.Part(kTickLength);
  for (int k = 0; k <= kMostTicks && k * step <= axes.dblMaxX1 * (1 + kRounding); ++k) {
    const double at = PlotCoordinate(k * step, axes.dblMaxX1);
    const QPointF x = frame.At({at, 0});
    const QPointF y = frame.At({0, at});
    painter.setPen(Pen(kPlotGridGrey, frame.Part(kThinLineWidth)));
    painter.drawLine(QPointF(x.x(), square.top()), x);
    painter.drawLine(y, QPointF(square.right(), y.y()));
    painter.setPen(Pen(kPlotAxisBlack, frame.Part(kThinLineWidth)));
    painter.drawLine(x, x + QPointF(0, tick));
    painter.drawLine(y, y - QPointF(tick, 0));
    const QString number = QString::fromStdString(Trimmed(NumberTextOf(kFalse, k * step)));
    const double width = metrics.horizontalAdvance(number);
    painter.drawText(QPointF(x.x() - width / 2, x.y() + tick + metrics.ascent()), number);
    painter.drawText(QPointF(y.x() - tick * 1.5 - width, y.y() + metrics.ascent() / 2 - 1), number);
  }
  painter.setPen(Pen(kPlotAxisBlack, frame.Part(kThinLineWidth) * 2));
  painter.drawLine(square.bottomLeft(), square.bottomRight());
  painter.drawLine(square.bottomLeft(), square.topLeft());
  const QString x1 = QString::fromStdString(HandoutVariableName(t.ClassifyColumn(1)));
  const QString x2 = QString::fromStdString(HandoutVariableName(t.ClassifyColumn(2)));
  painter.drawText(QPointF(square.right() + tick, square.bottom() + metrics.ascent() / 2), x1);
  painter.drawText(QPointF(square.left() - metrics.horizontalAdvance(x2) / 2,
                           square.top() - tick - metrics.descent()),
                   x2);
}

// A red circle with a plus through it, centred where the cross of the control is.
void PaintCross(QPainter& painter, const Frame& frame, const CrossPlace& cross) {
  const QPointF centre = frame.At({cross.left + kCrossHalf, cross.top - kCrossHalf});
  const double radius = frame.Part(kCrossRadius);
  painter.setPen(Pen(kPlotCrossRed, frame.Part(kLineWidth) * 0.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
  painter.drawLine(centre - QPointF(radius * 1.6, 0), centre + QPointF(radius * 1.6, 0));
  painter.drawLine(centre - QPointF(0, radius * 1.6), centre + QPointF(0, radius * 1.6));
}

}  // namespace

void PaintHandoutGraph(QPainter& painter, const QRectF& box, const Tableau& last) {
  const PlotAxes axes = AxesOf(last);
  const std::optional<Marker> marker = MarkerOfBasicSolution(last, axes);
  const Frame frame(box);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(box, ToQColor(kPlotBackgroundWhite));
  QFont font(kFaceFontFamily);
  font.setPixelSize(std::max(1, static_cast<int>(frame.Part(kTextSize))));
  painter.setFont(font);
  PaintRegion(painter, frame, last, axes);
  PaintAxes(painter, frame, axes, last);
  painter.setClipRect(frame.Square());
  painter.setPen(Pen(kPlotConstraintGreen, frame.Part(kLineWidth)));
  for (const Segment& line : ConstraintLines(last, axes.dblMaxX1, axes.dblMaxX2))
    painter.drawLine(frame.Line(line));
  if (marker && marker->level) {
    painter.setPen(Pen(kPlotLevelBlue, frame.Part(kLineWidth)));
    painter.drawLine(frame.Line(*marker->level));
  }
  painter.setClipping(false);  // the cross stays whole on an axis
  if (marker) PaintCross(painter, frame, marker->cross);
  painter.restore();
}

QImage HandoutGraphImage(const Tableau& last, int side, double pixelsPerUnit) {
  const int pixels = static_cast<int>(std::lround(side * pixelsPerUnit));
  QImage image(pixels, pixels, QImage::Format_RGB32);
  image.fill(ToQColor(kPlotBackgroundWhite));
  {
    QPainter painter(&image);
    PaintHandoutGraph(painter, QRectF(0, 0, pixels, pixels), last);
  }
  image.setDevicePixelRatio(pixelsPerUnit);
  return image;
}

}  // namespace tablaris
