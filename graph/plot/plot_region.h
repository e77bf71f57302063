#pragma once

#include <vector>

#include "engine/model/tableau.h"
#include "graph/plot/plot_coordinates.h"
#include "numbers/exported.h"

namespace tablaris {

// Which sample points of the plot square satisfy every initial constraint row. Sample (i, j)
// lies at plot coordinate (i, j) × kSampleStep; only the quadrant x1 >= 0, x2 >= 0 is tested.
class TABLARIS_EXPORT FeasibleSamples {
 public:
  FeasibleSamples(const Tableau& t, double axisMaximum);

  bool At(int i, int j) const { return feasible_[Index(i, j)]; }

 private:
  static std::size_t Index(int i, int j) {
    return static_cast<std::size_t>(j) * kSamplesPerSide + static_cast<std::size_t>(i);
  }
  std::vector<bool> feasible_;
};

}  // namespace tablaris
