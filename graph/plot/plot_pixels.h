#pragma once

namespace tablaris {

struct PlotPoint;

// A pixel of the picture's drawing, counted right and down from its top left one.
struct PlotPixel {
  int x = 0;
  int y = 0;
  bool operator==(const PlotPixel& o) const { return x == o.x && y == o.y; }
};

// The user coordinate system of the plot's picture over its drawing of pixels: a pixel is
// x' = x * scaleX + offsetX (and so for y), a scale below 0 counting upwards. What the face
// draws with goes through the same numbers.
struct PlotPixels {
  double scaleX = 1;
  double scaleY = 1;
  double offsetX = 0;
  double offsetY = 0;

  // Units from the top left corner, so many to a pixel (twips before the plot's system is set).
  static PlotPixels Scaled(double unitsPerPixel);
  // The plot's system (plot_coordinates.h) over a drawing of width x height pixels.
  static PlotPixels PlotSystem(int width, int height);

  // The pixel a point falls in: a point halfway between two pixels goes right and down, as the
  // toolkit draws a one-pixel line, also when rounding leaves it a hair short.
  PlotPixel PixelOf(const PlotPoint& point) const;
  // A distance in pixels as units of the system, both counted right and down.
  double UnitsAcross(double pixels) const;
  double UnitsDown(double pixels) const;
};

}  // namespace tablaris
