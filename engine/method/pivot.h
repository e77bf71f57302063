#pragma once

namespace tablaris {

// A pivot position: constraint row and variable column, from 1.
struct Pivot {
  int row = 0;
  int column = 0;
};

inline bool operator==(Pivot a, Pivot b) {
  return a.row == b.row && a.column == b.column;
}

}  // namespace tablaris
