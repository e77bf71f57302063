#pragma once

namespace tablaris {

class CellBox;
class FocusBox;

// What the face's own widgets report: every cell, focus box and the header strip tells its
// focus moves, mouse moves and clicks through this one interface.
class FaceEvents {
 public:
  virtual ~FaceEvents() = default;
  virtual void CellGotFocus(CellBox& cell) = 0;
  virtual void CellLostFocus(CellBox& cell) = 0;
  virtual void CellMouseMove(CellBox& cell) = 0;
  virtual void FocusBoxGotFocus(FocusBox& box) = 0;
  virtual void HeaderClicked() = 0;
};

}  // namespace tablaris
