#pragma once

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <optional>

#include "engine/commands/engine_context.h"
#include "graph/plot/graph_clicks.h"
#include "graph/plot/plot_axes.h"
#include "graph/plot/plot_drag.h"
#include "graph/plot/plot_marker.h"
#include "graph/pointer_relay.h"
#include "numbers/exported.h"

class QLabel;

namespace tablaris {

class PlotPicture;

// The cross that marks the solution on the plot; the learner drags it.
class CrossImage : public PointerRelay<QWidget> {
 public:
  explicit CrossImage(QWidget& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// frmGrafiek: the graphical solution of a two-variable problem inside the control, with its
// handle, the plot with the level line and the cross, the values of F, x1 and x2, the legend
// and the buttons. The check mark of "&Grafisch" tells whether it is shown.
class TABLARIS_EXPORT GraphFrame : public QGroupBox {
 public:
  GraphFrame(QWidget& control, EngineContext& context);

  // The click handler of "&Grafisch", and the graph's refresh after every operation.
  void mnu_Grafiek_Click();
  // Hidden for a problem set up or read: its graph is drawn on a white picture.
  void HideGraph();
  // The picture white, without the level line and the cross.
  void ClearPicture();

  void cmdReset_Click();
  void cmdSluiten_Click();
  void cmdKopieren_Click();

  // The parts, for tests.
  PlotPicture& Picture() { return *picture_; }
  CrossImage& Cross() { return *imgCross_; }
  QPushButton& Handle() { return *cmdFrame_; }
  // PictureCopy: what the last copy put on the clipboard.
  const QImage& LastCopy() const;
  const PlotAxes& Axes() const { return axes_; }
  CrossPlace CrossPosition() const { return cross_; }
  FramePlace Position() const { return place_; }

 private:
  void CreateHandle();
  void CreatePicture();
  void CreateValues();
  void CreateLegend();
  void CreateButtons();

  // What a click of "&Grafisch" or of a button of the graph does.
  void Click(GraphButton button);
  bool Checked() const;
  void SetChecked(bool checked);
  void DrawProblem();
  void Show(const Marker& marker);
  void PlaceCross(CrossPlace cross);
  void PlaceFrame(FramePlace place);

  void cmdFrame_MouseDown(Qt::MouseButton button, QPointF at);
  void cmdFrame_MouseMove(Qt::MouseButtons held, QPointF at);
  void cmdFrame_MouseUp();
  void imgCross_MouseDown(Qt::MouseButton button, QPointF at);
  void imgCross_MouseMove(Qt::MouseButtons held, QPointF at);
  static bool Drags(Qt::MouseButtons held);
  // Pointer positions on the handle in twips; on the cross in the picture's units.
  static QPointF InTwips(QPointF pixels);

  EngineContext& context_;
  PlotAxes axes_;
  Grab grab_;
  CrossPlace cross_;
  FramePlace place_;

  PointerRelay<QPushButton>* cmdFrame_ = nullptr;
  PlotPicture* picture_ = nullptr;
  PlotPicture* pictureCopy_ = nullptr;
  CrossImage* imgCross_ = nullptr;
  QLabel* lblDoelfunctie_ = nullptr;
  QLabel* lblValX1_ = nullptr;
  QLabel* lblValX2_ = nullptr;
};

}  // namespace tablaris
