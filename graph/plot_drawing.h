#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "engine/model/tableau.h"
#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_coordinates.h"
#include "view/colour.h"

namespace tablaris {

class PlotPicture;

// A one-pixel line between two points of the painter's coordinate system.
void DrawSegment(QPainter& painter, const Segment& segment, Colour colour);

// The problem from its initial copy, painted over what the picture holds: the feasible
// samples, the axes, the grid with its ticks, the axis texts and the constraint lines.
void DrawProblem(PlotPicture& picture, const Tableau& t, const PlotAxes& axes);

// The picture with the level line and the cross painted into it, the cross by a bitwise AND so
// that its white stays transparent; cross is the cross's top left pixel in the drawing.
QImage ComposedCopy(const PlotPicture& picture, const std::optional<Segment>& level, QPoint cross);

}  // namespace tablaris
