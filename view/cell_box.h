#pragma once

#include <QLineEdit>

#include "engine/cell_entry.h"

namespace tablaris {

class CellBox;

// What the control does when a cell gets or loses the focus or the mouse moves over it.
class CellEvents {
 public:
  virtual ~CellEvents() = default;
  virtual void CellGotFocus(CellBox& cell) = 0;
  virtual void CellLostFocus(CellBox& cell) = 0;
  virtual void CellMouseMove(CellBox& cell) = 0;
};

// One text box of the grid; it reports its focus moves and mouse moves to the control.
class CellBox : public QLineEdit {
  Q_OBJECT

 public:
  CellBox(CellRef ref, CellEvents& events, QWidget* parent);

  CellRef Ref() const { return ref_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  CellRef ref_;
  CellEvents& events_;
};

}  // namespace tablaris
