#pragma once

#include <QLineEdit>

#include "engine/commands/cell_entry.h"
#include "face/cell_click.h"
#include "numbers/exported.h"
#include "view/face_events.h"

namespace tablaris {

// One text box of the grid; it reports its focus moves and mouse moves to the face.
class TABLARIS_EXPORT CellBox : public QLineEdit {
  Q_OBJECT

 public:
  CellBox(CellRef ref, FaceEvents& events, QWidget* parent);

  CellRef Ref() const { return ref_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CellRef ref_;
  FaceEvents& events_;
  CellClick click_;
  QPoint pressedAt_;
};

}  // namespace tablaris
