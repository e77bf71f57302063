#pragma once

#include <string>

#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// The values at the ends of the two axes, and their texts as written at those ends. Both axes
// always have the same maximum.
struct PlotAxes {
  double dblMaxX1 = 0;
  double dblMaxX2 = 0;
  std::string strMaxX1;
  std::string strMaxX2;
};

// The largest positive intercept of the initial constraint rows on either axis; 99 when none
// is positive.
double LargestIntercept(const Tableau& t);

// The next step of the leading digit above m: 37 gives 40, 40 gives 50, 2.5 gives 3.
double AxisMaximumAbove(double m);

TABLARIS_EXPORT PlotAxes AxesOf(const Tableau& t);

}  // namespace tablaris
