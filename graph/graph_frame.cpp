/*
 * Builds the graph frame from child widgets and turns button clicks and pointer drags into
 * drawing. Clicks pass through Click(), which carries out the steps that GraphClickOf() decides.
 * DrawProblem() stores the axes it draws with in axes_, and the markers of the basic solution and
 * of a dragged cross are worked out from those same axes. Show() puts either marker on screen.
 * Positions are kept in twips for the frame and in picture units for the cross, and become pixels
 * only when a widget is moved.
 */
#include "graph/graph_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>

#include "engine/commands/menu_marks.h"
#include "graph/cross_picture.h"
#include "graph/graph_look.h"
#include "graph/plot/graph_texts.h"
#include "graph/plot_drawing.h"
#include "graph/plot_picture.h"
#include "view/face_style.h"
#include "view/twips.h"

namespace tablaris {
namespace {

// A child widget paints no background of its own unless auto-fill is on. The colour goes into both
// palette roles because plain widgets, labels and a push button all pass through here.
void Fill(QWidget& widget, Colour colour) {
  widget.setAutoFillBackground(true);
  SetPaletteColour(widget, QPalette::Window, colour);
  SetPaletteColour(widget, QPalette::Button, colour);
}

// The parent owns the label. Plain text keeps QLabel from reading a text with markup characters as
// rich text.
QLabel* NewLabel(QWidget& parent, const char* name, const QString& text, const TwipsBox& box) {
  auto* label = new QLabel(text, &parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(TwipsRect(box));
  return label;
}

// A straight line control: a bar as thick as its box.
void NewLine(QWidget& parent, const char* name, Colour colour, const TwipsBox& box) {
  auto* line = new QWidget(&parent);
  line->setObjectName(name);
  line->setGeometry(TwipsRect(box));
  Fill(*line, colour);
}

// Click focus keeps the button out of the Tab order, but a click still takes the focus, so the
// click handlers hand it back to txtFocus.
QPushButton* NewButton(QWidget& parent, const char* name, const char* caption,
                       const TwipsBox& box) {
  auto* button = new QPushButton(QString::fromUtf8(caption), &parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(box));
  button->setFocusPolicy(Qt::ClickFocus);
  return button;
}

// Samples span 75 to 300 twips and their labels 375 to 1995, so both stay left of the picture,
// which starts at 2040.
TwipsBox LegendSample(int top, int height) {
  return {frame::kLegendSampleLeft, top, frame::kLegendSampleWidth, height};
}

TwipsBox LegendLabel(int top) {
  return {frame::kLegendLabelLeft, top, frame::kLegendLabelWidth, frame::kLegendRowHeight};
}

TwipsBox NameBox(int top) {
  return {frame::kNameLeft, top, frame::kNameWidth, frame::kValueHeight};
}

TwipsBox ValueBox(int top) {
  return {frame::kValueLeft, top, frame::kValueWidth, frame::kValueHeight};
}

// The middle of a legend row, where its short line runs.
int MiddleOf(int rowTop) {
  // Integer division: the level row at 2820 puts its line at 2820 + 112 = 2932.
  return rowTop + frame::kLegendRowHeight / 2;
}

}  // namespace

// As a child of the picture, the cross is positioned in the picture's own pixels and clipped to
// it.
CrossImage::CrossImage(QWidget& picture) : PointerRelay<QWidget>(&picture) {
  setObjectName("imgCross");
  setFixedSize(CrossPicture().size());
  setToolTip(QString::fromUtf8(graph_texts::kCrossTip));
  setCursor(Qt::SizeAllCursor);
}

// Only the red of the cross covers the plot: painted by AND, as the copy paints it, white
// leaves what lies under it.
void CrossImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The AND works on each colour channel: red (255, 0, 0) stays red over the white background and
  // the yellow region, but turns black over a green or blue line.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(0, 0, CrossPicture());
}

GraphFrame::GraphFrame(QWidget& control, EngineContext& context)
    : QGroupBox(QString::fromUtf8(graph_texts::kCaption), &control), context_(context) {
  setObjectName("frmGrafiek");
  setAutoFillBackground(true);
  // Must match the geometry set next, because the first drag starts from place_ and not from the
  // widget's position.
  place_ = {frame::kFrame.left, frame::kFrame.top};
  setGeometry(TwipsRect(frame::kFrame));
  CreatePicture();
  CreateValues();
  CreateLegend();
  CreateButtons();
  CreateHandle();
  hide();
}

void GraphFrame::CreateHandle() {
  cmdFrame_ = new PointerRelay<QPushButton>(QString::fromUtf8(graph_texts::kHandvat), this);
  cmdFrame_->setObjectName("cmdFrame");
  cmdFrame_->setGeometry(TwipsRect(frame::kHandle));
  cmdFrame_->setToolTip(QString::fromUtf8(graph_texts::kHandvatTip));
  cmdFrame_->setCursor(Qt::OpenHandCursor);
  cmdFrame_->setFocusPolicy(Qt::ClickFocus);
  Fill(*cmdFrame_, kGraphHandleRed);
  // The handlers capture the frame, which is also the handle's parent, so the handle does not
  // outlive it.
  cmdFrame_->handlers.down = [this](Qt::MouseButton b, QPointF at) { cmdFrame_MouseDown(b, at); };
  cmdFrame_->handlers.move = [this](Qt::MouseButtons b, QPointF at) { cmdFrame_MouseMove(b, at); };
  cmdFrame_->handlers.up = [this] { cmdFrame_MouseUp(); };
  // The handle lies over the frame's own caption.
  cmdFrame_->raise();
}

void GraphFrame::CreatePicture() {
  picture_ = new PlotPicture(*this, "PictureLN");
  pictureCopy_ = new PlotPicture(*this, "PictureCopy");
  // Stays hidden: it only holds the image that cmdKopieren_Click() composes.
  pictureCopy_->hide();
  // Needs picture_ to exist already, as its parent.
  imgCross_ = new CrossImage(*picture_);
  imgCross_->hide();
  imgCross_->handlers.down = [this](Qt::MouseButton b, QPointF at) { imgCross_MouseDown(b, at); };
  imgCross_->handlers.move = [this](Qt::MouseButtons b, QPointF at) { imgCross_MouseMove(b, at); };
}

void GraphFrame::CreateValues() {
  auto* note = NewLabel(*this, "Label7", QString::fromUtf8(graph_texts::kNote), frame::kNote);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  NewLabel(*this, "Label4", graph_texts::kF, NameBox(frame::kFTop));
  // The three value labels stay empty until Show() fills them.
  lblDoelfunctie_ = NewLabel(*this, "lblDoelfunctie", QString(), ValueBox(frame::kFTop));
  NewLabel(*this, "Label5", graph_texts::kX1, NameBox(frame::kX1Top));
  lblValX1_ = NewLabel(*this, "lblValX1", QString(), ValueBox(frame::kX1Top));
  NewLabel(*this, "Label6", graph_texts::kX2, NameBox(frame::kX2Top));
  lblValX2_ = NewLabel(*this, "lblValX2", QString(), ValueBox(frame::kX2Top));
}

void GraphFrame::CreateLegend() {
  NewLine(*this, "Line17", kPlotAxisBlack, frame::kSeparator);
  auto* region = NewLabel(*this, "Label8", QString(),
                          LegendSample(frame::kRegionRowTop, frame::kLegendRowHeight));
  Fill(*region, kPlotRegionYellow);
  NewLabel(*this, "Label9", graph_texts::kRegion, LegendLabel(frame::kRegionRowTop));
  auto* cross = NewLabel(*this, "Image1", QString(),
                         LegendSample(frame::kCrossRowTop, frame::kLegendRowHeight));
  // The cross fits its sample exactly: 15 pixels of 15 twips are the 225 twips of the box.
  cross->setPixmap(QPixmap::fromImage(CrossPicture()));
  NewLabel(*this, "Label10", graph_texts::kObjective, LegendLabel(frame::kCrossRowTop));
  NewLine(*this, "Line60", kPlotLevelBlue,
          LegendSample(MiddleOf(frame::kLevelRowTop), frame::kLegendLineHeight));
  NewLabel(*this, "Label11", graph_texts::kLevel, LegendLabel(frame::kLevelRowTop));
  NewLine(*this, "Line16", kPlotConstraintGreen,
          LegendSample(MiddleOf(frame::kConstraintRowTop), frame::kLegendLineHeight));
  NewLabel(*this, "Label12", graph_texts::kConstraints, LegendLabel(frame::kConstraintRowTop));
}

void GraphFrame::CreateButtons() {
  QPushButton* kopieren = NewButton(*this, "cmdKopieren", graph_texts::kKopieren, frame::kKopieren);
  kopieren->setToolTip(QString::fromUtf8(graph_texts::kKopierenTip));
  connect(kopieren, &QPushButton::clicked, this, [this] { cmdKopieren_Click(); });
  connect(NewButton(*this, "cmdReset", graph_texts::kReset, frame::kReset), &QPushButton::clicked,
          this, [this] { cmdReset_Click(); });
  connect(NewButton(*this, "cmdSluiten", graph_texts::kSluiten, frame::kSluiten),
          &QPushButton::clicked, this, [this] { cmdSluiten_Click(); });
}

// ---- Drawing ----

bool GraphFrame::Checked() const {
  // Click() goes by this mark and not by isVisible(). HideGraph() hides the frame without changing
  // the mark.
  return IsMenuChecked(context_, MenuItem::kGrafiek);
}

void GraphFrame::SetChecked(bool checked) {
  SetMenuChecked(context_, MenuItem::kGrafiek, checked);
}

void GraphFrame::mnu_Grafiek_Click() {
  Click(GraphButton::kGrafisch);
}

void GraphFrame::Click(GraphButton button) {
  const Tableau& t = context_.tableau;
  const GraphClick click = GraphClickOf(button, t.intTableauNr, Checked());
  // Clearing has to come before the drawing, which it would otherwise wipe out. It also hides the
  // cross, which Show() brings back.
  if (click.clearPicture) ClearPicture();
  SetChecked(click.shown);
  if (click.shown) {
    show();
    raise();
  } else {
    hide();
  }
  switch (click.drawing) {
    case GraphDrawing::kProblem:
      DrawProblem();
      break;
    case GraphDrawing::kCoordinateSystem:
      picture_->SetCoordinateSystem();
      break;
    case GraphDrawing::kNothing:
      break;
  }
  // Comes after the drawing because DrawProblem() renews axes_. It also runs when the graph has
  // just been hidden, so the cross and the values are kept up to date then too.
  if (const auto marker = MarkerOfBasicSolution(t, axes_)) Show(*marker);
  if (click.focusTxtFocus) context_.face.FocusTxtFocus();
}

// Successive tableaux of one problem paint over each other; another problem's would be drawn
// over the old region and lines.
void GraphFrame::HideGraph() {
  hide();
  ClearPicture();
}

// Leaves cross_, axes_ and the value texts as they were.
void GraphFrame::ClearPicture() {
  picture_->SetLine(std::nullopt);
  imgCross_->hide();
  picture_->Clear();
}

void GraphFrame::DrawProblem() {
  picture_->SetCoordinateSystem();
  axes_ = AxesOf(context_.tableau);
  // The qualification is needed: inside the class, the plain name finds this member function
  // instead of the free one.
  tablaris::DrawProblem(*picture_, context_.tableau, axes_);
}

// Shared by the basic solution and a dragged cross, so cross, values and level line always come
// from one marker.
void GraphFrame::Show(const Marker& marker) {
  PlaceCross(marker.cross);
  imgCross_->show();
  lblDoelfunctie_->setText(QString::fromStdString(marker.f));
  lblValX1_->setText(QString::fromStdString(marker.x1));
  lblValX2_->setText(QString::fromStdString(marker.x2));
  picture_->SetLine(marker.level);
}

void GraphFrame::PlaceCross(CrossPlace cross) {
  // Kept in picture units, so that dragging and copying do not start from a position rounded to
  // pixels.
  cross_ = cross;
  imgCross_->move(picture_->PlacedAt({cross.left, cross.top}));
}

void GraphFrame::PlaceFrame(FramePlace place) {
  place_ = place;
  move(TwipsPoint(place.left, place.top));
}

// ---- Dragging ----

bool GraphFrame::Drags(Qt::MouseButtons held) {
  // Left alone gives true; left and right together give false.
  return DragsWithButtons(held.testFlag(Qt::LeftButton), (held & ~Qt::LeftButton) != 0);
}

QPointF GraphFrame::InTwips(QPointF pixels) {
  return pixels * kTwipsPerPixel;
}

void GraphFrame::cmdFrame_MouseDown(Qt::MouseButton button, QPointF at) {
  const QPointF offset = InTwips(at);
  // The handle and the cross share grab_. Each passes its own size here and the same size again
  // when it moves.
  grab_.Press(button == Qt::LeftButton, offset.x(), offset.y(), kHandleHeight);
}

void GraphFrame::cmdFrame_MouseMove(Qt::MouseButtons held, QPointF at) {
  if (!Drags(held) || !grab_.Drags(kHandleHeight)) return;
  const QPointF offset = InTwips(at);
  // Read anew at each move, in twips like place_: 600 pixels give 9000.
  const int controlWidth = parentWidget()->width() * kTwipsPerPixel;
  PlaceFrame(DraggedFrame(place_, grab_, offset.x(), offset.y(), controlWidth));
}

void GraphFrame::cmdFrame_MouseUp() {
  // Pressing the handle took the focus.
  context_.face.FocusTxtFocus();
}

void GraphFrame::imgCross_MouseDown(Qt::MouseButton button, QPointF at) {
  const QPointF offset = picture_->InUnits(at);
  grab_.Press(button == Qt::LeftButton, offset.x(), offset.y(), kCrossSize);
}

// The cross shows a trial point; the tableau stays as it is.
void GraphFrame::imgCross_MouseMove(Qt::MouseButtons held, QPointF at) {
  if (!Drags(held) || !grab_.Drags(kCrossSize)) return;
  const QPointF offset = picture_->InUnits(at);
  // Show() stores the new place in cross_, from which the next move goes on.
  Show(MarkerOfCross(DraggedCross(cross_, grab_, offset.x(), offset.y()), context_.tableau, axes_));
}

// ---- Buttons ----

void GraphFrame::cmdReset_Click() {
  Click(GraphButton::kReset);
}

void GraphFrame::cmdSluiten_Click() {
  Click(GraphButton::kSluiten);
}

void GraphFrame::cmdKopieren_Click() {
  QClipboard& clipboard = *QApplication::clipboard();
  clipboard.clear();
  // The level line and the cross are not part of the plot's own drawing, so they are handed over
  // separately to be composed into the copy.
  pictureCopy_->Drawing() =
      ComposedCopy(*picture_, picture_->Line(), picture_->PixelOf({cross_.left, cross_.top}));
  clipboard.setImage(pictureCopy_->Drawing());
  context_.face.FocusTxtFocus();
}

const QImage& GraphFrame::LastCopy() const {
  return pictureCopy_->Drawing();
}

}  // namespace tablaris
