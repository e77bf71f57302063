#pragma once

#include "graph/plot/plot_drag.h"
#include "view/colour.h"
#include "view/geometry.h"

namespace tablaris {

// The colours of the plot, shared by the drawing and its legend.
inline constexpr Colour kPlotRegionYellow{255, 255, 192};
inline constexpr Colour kPlotAxisBlack{0, 0, 0};
inline constexpr Colour kPlotGridGrey{192, 192, 192};
inline constexpr Colour kPlotConstraintGreen{0, 255, 0};
inline constexpr Colour kPlotLevelBlue{0, 0, 255};
inline constexpr Colour kPlotBackgroundWhite{255, 255, 255};
inline constexpr Colour kPlotCrossRed{255, 0, 0};
inline constexpr Colour kGraphHandleRed{255, 192, 192};

// frmGrafiek and every control in it, in twips; the controls are placed in the frame.
namespace frame {
inline constexpr TwipsBox kFrame{1530, 420, 5775, 3945};
inline constexpr TwipsBox kHandle{0, 0, kFrame.width, kHandleHeight};
// PictureLN: 3675 twips are 245 pixels, a border of one and 243 inside, which is 3645 plot
// units at exactly 15 units to a pixel, one sample step.
inline constexpr TwipsBox kPicture{2040, 240, 3675, 3675};
// The column left of the picture: the note, the values, the legend and the buttons.
inline constexpr TwipsBox kNote{75, 255, 1935, 1200};
inline constexpr int kNameLeft = 75;
inline constexpr int kNameWidth = 450;
inline constexpr int kValueLeft = 525;
inline constexpr int kValueWidth = 1470;
inline constexpr int kValueHeight = 225;
inline constexpr int kFTop = 1500;
inline constexpr int kX1Top = 1740;
inline constexpr int kX2Top = 1980;
// The separator above the legend and the legend's short lines.
inline constexpr int kLegendLineHeight = 15;
inline constexpr TwipsBox kSeparator{75, 2265, 1935, kLegendLineHeight};
// Legend rows: a sample left, its label right of it.
inline constexpr int kLegendSampleLeft = 75;
inline constexpr int kLegendSampleWidth = 225;
inline constexpr int kLegendLabelLeft = 375;
inline constexpr int kLegendLabelWidth = 1620;
inline constexpr int kLegendRowHeight = 225;
inline constexpr int kRegionRowTop = 2340;
inline constexpr int kCrossRowTop = 2580;
inline constexpr int kLevelRowTop = 2820;
inline constexpr int kConstraintRowTop = 3060;
inline constexpr TwipsBox kKopieren{75, 3330, 1935, 285};
inline constexpr TwipsBox kReset{75, 3630, 945, 285};
inline constexpr TwipsBox kSluiten{1065, 3630, 945, 285};
}  // namespace frame

}  // namespace tablaris
