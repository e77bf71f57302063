// The start problem as a picture: every cell, label and line where it belongs, and nothing
// where the grid is empty. The same check runs on the container's --screenshot.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/control/control_fixture.h"
#include "tests/support/control_picture.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {
namespace {

// The colours are repeated here as plain numbers, so a change to the style in the view shows up as
// a failure instead of moving the expectation along with it.
const QColor kBackground{238, 238, 238};
const QColor kGrey{224, 224, 224};
const QColor kSlackBlue{218, 220, 254};
const QColor kLessEqualRow{242, 243, 255};
const QColor kCyan{128, 255, 255};

// A point near the right edge of a box given in twips, clear of its text and border.
QPoint Inside(int left, int top, int width, int height) {
  // QRect::right() is the last pixel column inside the box, left + width - 1, so the point sits
  // four pixels in from that column and halfway up.
  const QRect r = TwipsRect(left, top, width, height);
  return {r.right() - 4, r.center().y()};
}

// EXPECT lets the remaining points be checked after one is wrong. Comparing names compares
// "#rrggbb" text, so alpha plays no part and a failure prints readable colours.
void ExpectColour(const QImage& picture, QPoint at, const QColor& colour, const char* what) {
  EXPECT_EQ(QColor(picture.pixel(at)).name().toStdString(), colour.name().toStdString())
      << what << " at " << at.x() << "," << at.y();
}

void CheckStartProblem(const QImage& picture) {
  // The size comes first and ends the check on a mismatch, because the points below would
  // otherwise be read from the wrong places or from outside the image.
  ASSERT_EQ(picture.size(), QSize(600, 296));
  const QColor base = WindowBackground();
  // Text boxes: F row, coefficients of rows 1 and 2, right-hand sides.
  for (int j = 1; j <= 4; ++j) {
    // Columns are 1080 twips apart: j = 3 gives 1920 + 2160 = 4080.
    const int left = 1920 + 1080 * (j - 1);
    const QColor column = j <= 2 ? kLessEqualRow : kSlackBlue;
    ExpectColour(picture, Inside(left, 1410, 1080, 255), j <= 2 ? base : kSlackBlue, "F cell");
    ExpectColour(picture, Inside(left, 1710, 1080, 255), column, "row 1 cell");
    ExpectColour(picture, Inside(left, 2010, 1080, 255), column, "row 2 cell");
    // The first step between number labels is 30 twips shorter than the others: the left edges are
    // 2220, 3270, 4350 and 5430.
    ExpectColour(picture, Inside(2220 + (j - 1) * 1080 - (j > 1 ? 30 : 0), 780, 525, 255),
                 j <= 2 ? kGrey : kSlackBlue, "column number");
  }
  ExpectColour(picture, Inside(7455, 1710, 1080, 255), kSlackBlue, "right-hand side 1");
  ExpectColour(picture, Inside(7455, 2010, 1080, 255), kSlackBlue, "right-hand side 2");
  ExpectColour(picture, Inside(7455, 1410, 1080, 255), kCyan, "objective value");
  ExpectColour(picture, Inside(840, 1410, 510, 255), kCyan, "F basis label");
  ExpectColour(picture, Inside(840, 1710, 510, 255), kSlackBlue, "basis label 1");
  ExpectColour(picture, Inside(195, 1710, 525, 255), kGrey, "row label 1");
  // Absent: column 5, rows 3..7, both bars.
  ExpectColour(picture, Inside(1920 + 4 * 1080, 1410, 1080, 255), kBackground, "F cell 5");
  ExpectColour(picture, Inside(1920 + 4 * 1080, 1710, 1080, 255), kBackground, "cell 1,5");
  for (int i = 3; i <= 7; ++i) {
    // Rows are 300 twips apart, so the absent rows 3 to 7 start at 2310 up to 3510.
    const int top = 1710 + 300 * (i - 1);
    ExpectColour(picture, Inside(1920, top, 1080, 255), kBackground, "absent row");
    ExpectColour(picture, Inside(7455, top, 1080, 255), kBackground, "absent right side");
    ExpectColour(picture, Inside(840, top, 510, 255), kBackground, "absent basis label");
  }
  ExpectColour(picture, TwipsPoint(4000, 3855), kBackground, "horizontal bar");
  // Frame lines, where the narrow bars do not cover them.
  for (int x : {150, 780, 1890, 7380, 8700}) {
    // Height 900 lies above 1110, where the narrow bars begin. The lines at 780 and 7380 fall
    // within the widths of the bars at 750 and 7350 and would be hidden further down.
    ExpectColour(picture, TwipsPoint(x, 900), Qt::black, "vertical line");
  }
  for (int left : {1380, 750, 7350}) {
    // These bars are only a few pixels wide, so the test asks for at least one pixel that is not
    // background along the middle row, without fixing which.
    const QRect bar = TwipsRect(left, 1110, 75, 2655);
    int drawn = 0;
    for (int x = bar.left(); x <= bar.right(); ++x) {
      drawn += QColor(picture.pixel(x, bar.center().y())) != kBackground ? 1 : 0;
    }
    EXPECT_GT(drawn, 0) << "narrow bar at " << left;
  }
  for (int y : {750, 1050, 1380, 1680, 3930}) {
    ExpectColour(picture, TwipsPoint(8000, y), Qt::black, "horizontal line");
  }
  ExpectColour(picture, TwipsPoint(60, 600), kBackground, "background");
  ExpectColour(picture, Inside(150, 360, 8565, 285), QColor(255, 255, 192), "counter");
  ExpectColour(picture, TwipsPoint(8900, 15), QColor(0, 192, 192), "active header strip");
}

using ScreenshotTest = ControlTest;

TEST_F(ScreenshotTest, StartProblemMatchesTheDesign) {
  // Both tests convert to RGB32, so the picture grabbed in memory and the one loaded from PNG are
  // compared in the same pixel format.
  CheckStartProblem(control().grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ScreenshotTest, ContainerWritesTheSamePicture) {
  QTemporaryDir dir;
  const QString png = dir.filePath("start.png");
  QProcess varo;
  varo.start(VARO_PATH, {"--screenshot", png});
  // The limit is in milliseconds. The exit code means nothing until the process has finished, so
  // this has to hold before it is read.
  ASSERT_TRUE(varo.waitForFinished(30000));
  ASSERT_EQ(varo.exitCode(), 0) << varo.readAllStandardError().toStdString();
  QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), kControlPixelWidth);
  EXPECT_GT(picture.height(), kControlPixelHeight) << "the tool bar above the control";
  // The tool bar has to be cut off first, since the check accepts only a picture of exactly 600 by
  // 296.
  CheckStartProblem(ControlPart(picture).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace tablaris
