// frmNieuw_Simplex and frmNieuw_Big_M, driven as the learner drives them: arrow clicks,
// buttons, keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/frmNieuw_Big_M.h"
#include "dialogs/frmNieuw_Simplex.h"
#include "dialogs/reversed_spin.h"
#include "engine/model/tableau.h"
#include "tests/support/dialog_cases.h"
#include "tests/support/find_child.h"
#include "view/twips.h"
#include "window_checks.h"

namespace tablaris {
namespace {

using namespace dialog_cases;
using ::testing::ValuesIn;

// Object names of the spins. PressArrowKey derives the name of the value box by replacing
// "VScroll_" with "lbl", so VScroll_NrBigMM belongs to lblNrBigMM; a renamed spin must keep that
// pairing.
constexpr char kDecisionSpin[] = "VScroll_NrBeslisVarM";
constexpr char kLessEqualSpin[] = "VScroll_NrKleinerGelijkVglenM";
constexpr char kGreaterEqualSpin[] = "VScroll_NrGroterGelijkVglenM";
constexpr char kEqualSpin[] = "VScroll_NrGelijkVglenM";
constexpr char kBigMSpin[] = "VScroll_NrBigMM";

QString Text(QWidget& window, const char* name) {
  return Find<QLabel>(window, name).text();
}
ReversedSpin& Spin(QWidget& window, const char* name) {
  return Find<ReversedSpin>(window, name);
}
// The value boxes show a count after one leading space, so 7 is expected as " 7".
QString Shown(int count) {
  return QStringLiteral(" %1").arg(count);
}

// The spin is as tall as its two arrows: the top rows are the upper arrow, the bottom rows
// the lower one.
void ClickUp(QWidget& window, const char* spin) {
  // Two pixels below the top edge, halfway across, which falls on the upper arrow.
  ReversedSpin& bar = Spin(window, spin);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, 2));
}
void ClickDown(QWidget& window, const char* spin) {
  ReversedSpin& bar = Spin(window, spin);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 3));
}
// The sign of times chooses the arrow: 3 clicks the upper arrow three times, -3 the lower arrow
// three times, and 0 clicks nothing. At most one of the two loops runs.
void Click(QWidget& window, const char* spin, int times) {
  for (int i = 0; i < times; ++i)
    ClickUp(window, spin);
  for (int i = 0; i > times; --i)
    ClickDown(window, spin);
}

// Shows the dialog and waits until its window is active, because QApplication::focusWidget() is
// null while no window of the program has the focus. It throws on failure, since the ASSERT macros
// work only in functions returning void. The tableau must outlive the returned dialog, so the
// tests declare it first.
template <typename Dialog>
std::unique_ptr<Dialog> Open(Tableau& tableau) {
  auto dialog = std::make_unique<Dialog>(tableau, nullptr);
  dialog->show();
  dialog->activateWindow();
  if (!QTest::qWaitForWindowActive(dialog.get())) throw std::runtime_error("not activated");
  return dialog;
}

// Checks the constraint counts and the counts derived from them: slack follows le, surplus follows
// ge, and the artificial variables are ge + eq. For 1/2/3 the dialog must show slack 1, surplus 2
// and artificial 5, the last in two labels. The spins are compared as well, so that a label and
// its spin cannot drift apart unnoticed.
void ExpectBigMShows(QWidget& dialog, const BigMCounts& c) {
  EXPECT_EQ(Text(dialog, "lblNrKleinerGelijkVglenM"), Shown(c.le));
  EXPECT_EQ(Text(dialog, "lblNrGroterGelijkVglenM"), Shown(c.ge));
  EXPECT_EQ(Text(dialog, "lblNrGelijkVglenM"), Shown(c.eq));
  EXPECT_EQ(Text(dialog, "lblNrSlackVar"), Shown(c.le));
  EXPECT_EQ(Text(dialog, "lblNrSurplusVar"), Shown(c.ge));
  EXPECT_EQ(Text(dialog, "lblNrKunstmatigeVar"), Shown(c.ge + c.eq));
  EXPECT_EQ(Text(dialog, "lblNrKunstmatigeVarA"), Shown(c.ge + c.eq));
  EXPECT_EQ(Spin(dialog, kLessEqualSpin).Value(), c.le);
  EXPECT_EQ(Spin(dialog, kGreaterEqualSpin).Value(), c.ge);
  EXPECT_EQ(Spin(dialog, kEqualSpin).Value(), c.eq);
}

// ---- Opening, and OK without a change: what the model held, brought into range.

TEST_P(SimplexOpenings, ShowTheModelInRangeAndOkStoresWhatIsShown) {
  const SimplexOpening& c = GetParam();
  Tableau tableau = Make(Before(c));
  auto dialog = Open<frmNieuw_Simplex>(tableau);

  // Opening alone already clears the flag; only OK sets it again.
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  EXPECT_EQ(Text(*dialog, "lblNrBeslisVarM"), Shown(c.shown_decision));
  EXPECT_EQ(Text(*dialog, "lblNrKleinerGelijkVglenM"), Shown(c.shown_le));
  EXPECT_EQ(Text(*dialog, "lblNrSlackVar"), Shown(c.shown_le));
  // Label and spin are both checked, because a value brought into range must reach the two of
  // them.
  EXPECT_EQ(Spin(*dialog, kDecisionSpin).Value(), c.shown_decision);
  EXPECT_EQ(Spin(*dialog, kLessEqualSpin).Value(), c.shown_le);

  QTest::mouseClick(&Find<QPushButton>(*dialog, "OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  // Compares the model after OK with the expected one, so a count that was out of range must be
  // stored as it was shown.
  EXPECT_EQ(Read(tableau), Stored(c));
}

INSTANTIATE_TEST_SUITE_P(Models, SimplexOpenings, ValuesIn(kSimplexOpenings), CaseName());

// Same course as the Simplex test, with the value of M and the counts of the three constraint
// kinds added. M too is brought into range on opening and stored by OK.
TEST_P(BigMOpenings, ShowTheModelInRangeAndOkStoresWhatIsShown) {
  const BigMOpening& c = GetParam();
  Tableau tableau = Make(c.model);
  auto dialog = Open<frmNieuw_Big_M>(tableau);

  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  EXPECT_EQ(Text(*dialog, "lblNrBeslisVarM"), Shown(c.shown_decision));
  EXPECT_EQ(Spin(*dialog, kDecisionSpin).Value(), c.shown_decision);
  ExpectBigMShows(*dialog, c.shown);
  EXPECT_EQ(Text(*dialog, "lblNrBigMM"), Shown(c.shown_m));
  EXPECT_EQ(Spin(*dialog, kBigMSpin).Value(), c.shown_m);

  QTest::mouseClick(&Find<QPushButton>(*dialog, "OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Read(tableau), Stored(c));
}

INSTANTIATE_TEST_SUITE_P(Models, BigMOpenings, ValuesIn(kBigMOpenings), CaseName());

// ---- The spins.

// Both windows and their decision spin.
struct DialogKind {
  // Lets one test body run on both windows; open shows and activates the window like Open.
  const char* name;
  std::unique_ptr<QDialog> (*open)(Tableau& tableau);
};

void PrintTo(const DialogKind& kind, std::ostream* out) {
  *out << kind.name;
}

// A function pointer needs the exact return type, so this wrapper turns the unique_ptr to the
// concrete dialog into one to QDialog.
template <typename Dialog>
std::unique_ptr<QDialog> OpenAs(Tableau& tableau) {
  return Open<Dialog>(tableau);
}

const DialogKind kDialogs[] = {{"Simplex", OpenAs<frmNieuw_Simplex>},
                               {"BigM", OpenAs<frmNieuw_Big_M>}};

class DecisionSpin : public ::testing::TestWithParam<std::tuple<DialogKind, SpinCase>> {};

TEST_P(DecisionSpin, UpperArrowCountsUpWithinTwoToTen) {
  const auto& [kind, c] = GetParam();
  // The arguments of Problem are the decision variables, then the ≤, ≥ and = constraints, and
  // optionally M. Two ≤ constraints keep the rest of the problem within range.
  Tableau tableau = Make(Problem(c.start, 2, 0, 0));
  auto dialog = kind.open(tableau);
  Click(*dialog, kDecisionSpin, c.clicks);
  EXPECT_EQ(Text(*dialog, "lblNrBeslisVarM"), Shown(c.shown));
  // The clicks change only what the dialog shows; without OK the model keeps its starting count.
  EXPECT_EQ(Read(tableau).NrBeslisVar, c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionSpin, ::testing::Combine(ValuesIn(kDialogs), ValuesIn(kDecisionCases)),
    [](const ::testing::TestParamInfo<std::tuple<DialogKind, SpinCase>>& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// In this dialog the ≤ constraints are the only kind, so they carry the limits of 2 to 10 alone,
// and the slack count must equal them after the clicks.
TEST_P(SimplexLessEqualSpin, CountsTwoToTenAndTheSlackFollows) {
  const SpinCase& c = GetParam();
  Tableau tableau = Make(Problem(2, c.start, 0, 0));
  auto dialog = Open<frmNieuw_Simplex>(tableau);
  Click(*dialog, kLessEqualSpin, c.clicks);
  EXPECT_EQ(Text(*dialog, "lblNrKleinerGelijkVglenM"), Shown(c.shown));
  EXPECT_EQ(Text(*dialog, "lblNrSlackVar"), Shown(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, SimplexLessEqualSpin, ValuesIn(kSimplexLessEqualCases), CaseName());

TEST_P(BigMSpin, MovesInFivesBetweenFiveAndThousand) {
  const SpinCase& c = GetParam();
  Tableau tableau = Make(Problem(2, 2, 0, 0, c.start));
  auto dialog = Open<frmNieuw_Big_M>(tableau);
  Click(*dialog, kBigMSpin, c.clicks);
  EXPECT_EQ(Text(*dialog, "lblNrBigMM"), Shown(c.shown));
  // OK is pressed as well, to show that the value reached by the clicks is the one stored in BigM.
  QTest::mouseClick(&Find<QPushButton>(*dialog, "OKButton"), Qt::LeftButton);
  EXPECT_EQ(tableau.BigM, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigMSpin, ValuesIn(kBigMCases), CaseName());

// The constraint spins of frmNieuw_Big_M, clicked in turn.
const char* SpinName(ConstraintSpin spin) {
  switch (spin) {
    case ConstraintSpin::kLessEqual:
      return kLessEqualSpin;
    case ConstraintSpin::kGreaterEqual:
      return kGreaterEqualSpin;
    case ConstraintSpin::kEqual:
      return kEqualSpin;
  }
  // Reached only by a value outside the three enumerators; it gives the function a result on every
  // path.
  return kLessEqualSpin;
}

// Each script runs twice: by the mouse on the arrows, and by the keys on the spins' value
// boxes, reached with Tab.
class BigMConstraintScripts : public ::testing::TestWithParam<ConstraintScript> {
 protected:
  // Plays one script on a fresh dialog. The press function decides how a step is made, by mouse or
  // by key, while the expected counts stay the same for both. The counts are checked after each
  // step and not just at the end, so a step that should have been refused is caught where it
  // happens.
  void Run(void (*press)(QWidget& window, const char* spin, Arrow arrow)) {
    const ConstraintScript& c = GetParam();
    Tableau tableau = Make(Problem(2, c.start.le, c.start.ge, c.start.eq));
    auto dialog = Open<frmNieuw_Big_M>(tableau);
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
      const ConstraintClick& click = c.clicks[i];
      // Steps are numbered from 1 in the failure text, while the index starts at 0.
      SCOPED_TRACE(::testing::Message() << "click " << i + 1 << " on " << SpinName(click.spin));
      press(*dialog, SpinName(click.spin), click.arrow);
      ExpectBigMShows(*dialog, click.after);
    }
  }
};

void ClickArrow(QWidget& window, const char* spin, Arrow arrow) {
  if (arrow == Arrow::kUp) {
    ClickUp(window, spin);
  } else {
    ClickDown(window, spin);
  }
}

void PressArrowKey(QWidget& window, const char* spin, Arrow arrow) {
  // The keys go to the value box and not to the spin, which does not keep the focus. For
  // VScroll_NrGelijkVglenM the box is lblNrGelijkVglenM.
  QWidget& box = Find<QWidget>(window, QString(spin).replace("VScroll_", "lbl"));
  TabTo(box);
  // Without this check a key sent to a box that Tab does not reach would still be delivered, and
  // the test would say nothing about the keyboard route.
  ASSERT_EQ(QApplication::focusWidget(), &box);
  QTest::keyClick(&box, arrow == Arrow::kUp ? Qt::Key_Up : Qt::Key_Down);
}

TEST_P(BigMConstraintScripts, KeepTwoToTenConstraintsAndTheDerivedCounts) {
  Run(ClickArrow);
}

TEST_P(BigMConstraintScripts, KeepTwoToTenConstraintsAndTheDerivedCountsByKeys) {
  Run(PressArrowKey);
}

INSTANTIATE_TEST_SUITE_P(Scripts, BigMConstraintScripts, ValuesIn(kConstraintScripts), CaseName());

// From every problem the dialog can make, each constraint spin moves one step exactly when the
// total stays within 2 to 10, and moving back restores the problem.
TEST(FrmNieuwBigM, EverySpinMovesExactlyWhenTheTotalStaysTwoToTen) {
  // The order must match that of the fields in upCount and downCount, since the same index selects
  // the spin and its count.
  const char* const spins[] = {kLessEqualSpin, kGreaterEqualSpin, kEqualSpin};
  for (const BigMCounts& start : EveryBigMProblem()) {
    const auto& [le, ge, eq] = start;
    SCOPED_TRACE(::testing::Message() << "start " << le << "/" << ge << "/" << eq);
    Tableau tableau = Make(Problem(2, le, ge, eq));
    frmNieuw_Big_M dialog(tableau, nullptr);
    dialog.show();
    ExpectBigMShows(dialog, start);
    const int total = le + ge + eq;
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(spins[kind]);
      BigMCounts up = start;
      // Pointers into the copy let the index choose the field to change, so start itself stays
      // untouched for the check after moving back.
      int* upCount[] = {&up.le, &up.ge, &up.eq};
      if (total < 10) ++*upCount[kind];
      // The click is made at the limit too; there up still equals start, and the dialog must not
      // react.
      ClickUp(dialog, spins[kind]);
      ExpectBigMShows(dialog, up);
      // Undone only if the step was allowed. After a refused click, the opposite click would
      // itself change the problem, and the next spin would no longer begin at start.
      if (total < 10) ClickDown(dialog, spins[kind]);
      ExpectBigMShows(dialog, start);

      BigMCounts down = start;
      int* downCount[] = {&down.le, &down.ge, &down.eq};
      // Both conditions are needed: 0/3/0 has enough constraints but no first kind to remove, and
      // 1/1/0 has one to remove but would fall to a total of 1.
      const bool canGoDown = *downCount[kind] > 0 && total > 2;
      if (canGoDown) --*downCount[kind];
      ClickDown(dialog, spins[kind]);
      ExpectBigMShows(dialog, down);
      if (canGoDown) ClickUp(dialog, spins[kind]);
      ExpectBigMShows(dialog, start);
    }
    // Stops at the first failing problem, as the remaining ones would mostly repeat the same
    // message.
    if (HasFailure()) return;
  }
}

// ---- OK and Annuleren.

TEST(FrmNieuwBigM, OkWritesTheChangedProblem) {
  Tableau tableau = Make(Problem(3, 2, 1, 1, 100));
  tableau.blnUitvoeren = kFalse;
  auto dialog = Open<frmNieuw_Big_M>(tableau);
  ClickDown(*dialog, kDecisionSpin);
  ClickUp(*dialog, kGreaterEqualSpin);
  ClickUp(*dialog, kEqualSpin);
  ClickUp(*dialog, kEqualSpin);
  ClickDown(*dialog, kLessEqualSpin);
  ClickUp(*dialog, kBigMSpin);
  // The model still holds the old problem after six clicks. Its fields are, in order, decision, ≤,
  // ≥ and = counts, slack, surplus, artificial, M and the flag.
  ASSERT_EQ(Read(tableau), (Model{3, 2, 1, 1, 2, 1, 2, 100, kFalse}));

  QTest::mouseClick(&Find<QPushButton>(*dialog, "OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Read(tableau), (Model{2, 1, 2, 3, 1, 2, 5, 105, kTrue}));
}

// The old model holds 2 and 1 constraints of the kinds this dialog lacks. OK must set them to 0
// along with surplus and artificial, or the stored problem would have more rows than the learner
// saw. M is no part of this and keeps its 45.
TEST(FrmNieuwSimplex, OkWritesTheChangedProblemAndClearsTheBigMRows) {
  Tableau tableau = Make({4, 3, 2, 1, 3, 2, 3, 45, kTrue});
  auto dialog = Open<frmNieuw_Simplex>(tableau);
  ClickUp(*dialog, kDecisionSpin);
  ClickUp(*dialog, kLessEqualSpin);
  ClickUp(*dialog, kLessEqualSpin);
  // Only the flag differs from the model passed in: opening turned kTrue into kFalse.
  ASSERT_EQ(Read(tableau), (Model{4, 3, 2, 1, 3, 2, 3, 45, kFalse}));

  QTest::mouseClick(&Find<QPushButton>(*dialog, "OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Read(tableau), (Model{5, 5, 0, 0, 5, 0, 0, 45, kTrue}));
}

// Every spin once up and once more down, whichever the window has.
void ChangeEverything(QWidget& dialog) {
  for (const char* name :
       {kDecisionSpin, kLessEqualSpin, kGreaterEqualSpin, kEqualSpin, kBigMSpin}) {
    // frmNieuw_Simplex has fewer spins, and Find is meant for children that must exist, so the
    // lookup here is one that may return null.
    if (dialog.findChild<ReversedSpin*>(name) == nullptr) continue;
    ClickDown(dialog, name);
    ClickDown(dialog, name);
    ClickUp(dialog, name);
  }
  ClickUp(dialog, kDecisionSpin);
  ClickUp(dialog, kDecisionSpin);
}

// How a window is closed, and what that leaves.
struct Closing {
  const char* name;
  void (*close)(QDialog& dialog);
  int result;
  bool written;
};

void PrintTo(const Closing& c, std::ostream* out) {
  *out << c.name;
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Closing.
// The Alt letters come from the button texts "&Annuleren" and "&OK".
const Closing kClosings[] = {
    {"Annuleren",
     [](QDialog& d) { QTest::mouseClick(&Find<QPushButton>(d, "CancelButton"), Qt::LeftButton); },
     QDialog::Rejected, false},
    {"AltA", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier); }, QDialog::Rejected,
     false},
    {"AltO", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier); }, QDialog::Accepted,
     true},
};

class EachDialogClosing : public ::testing::TestWithParam<std::tuple<DialogKind, Closing>> {};

TEST_P(EachDialogClosing, WritesTheModelOnlyOnOk) {
  const auto& [kind, closing] = GetParam();
  const Model before = Problem(5, 3, 2, 1, 200);
  Tableau tableau = Make(before);
  // These three fields lie outside the problem the dialogs edit. They get recognisable values
  // here, so that a dialog which resets the whole tableau is noticed below.
  tableau.intTableauNr = 4;
  tableau.blnBreuken = kTrue;
  tableau.strMelding = "Kies een pivot";
  auto dialog = kind.open(tableau);
  ChangeEverything(*dialog);

  closing.close(*dialog);
  // A mnemonic presses its button the animated way, a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog->isVisible(); }));
  EXPECT_EQ(dialog->result(), closing.result);
  // Cancelling is not a complete undo: opening has cleared the flag, and it stays cleared. The
  // expected model is therefore the old one with blnUitvoeren at kFalse.
  Model unchanged = before;
  unchanged.blnUitvoeren = kFalse;
  if (closing.written) {
    EXPECT_NE(Read(tableau), unchanged);
    EXPECT_EQ(tableau.blnUitvoeren, kTrue);
    EXPECT_EQ(tableau.NrBeslisVar, 6);
  } else {
    EXPECT_EQ(Read(tableau), unchanged);
  }
  // Nothing else is the windows' business.
  EXPECT_EQ(tableau.intTableauNr, 4);
  EXPECT_EQ(tableau.blnBreuken, kTrue);
  EXPECT_EQ(tableau.strMelding, "Kies een pivot");
}

INSTANTIATE_TEST_SUITE_P(Cases, EachDialogClosing,
                         ::testing::Combine(ValuesIn(kDialogs), ValuesIn(kClosings)),
                         [](const ::testing::TestParamInfo<std::tuple<DialogKind, Closing>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// ---- The keyboard.

class EachDialog : public ::testing::TestWithParam<DialogKind> {};

// While the focus is in txtFocus, typing and the navigation keys must have no effect: the box
// stays empty, the focus stays put, and neither labels nor model change. The arrow keys count only
// in a value box, as the constraint scripts show.
TEST_P(EachDialog, KeysNeitherCloseNorChangeAnything) {
  Tableau tableau = Make(Problem(5, 3, 2, 1, 200));
  auto dialog = GetParam().open(tableau);
  const Model opened = Read(tableau);
  const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
  // Runs parallel to labels: texts[i] is what labels[i] showed before the first key.
  std::vector<QString> texts;
  for (QLabel* label : labels)
    texts.push_back(label->text());
  QLineEdit& txtFocus = Find<QLineEdit>(*dialog, "txtFocus");
  ASSERT_EQ(QApplication::focusWidget(), &txtFocus);

  QTest::keyClicks(&txtFocus, "12 ab+-");
  for (Qt::Key key :
       {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
    // Asks for the focus widget anew each time, so if one key moved the focus, the next would go
    // where a real one would.
    QTest::keyClick(QApplication::focusWidget(), key);
  }

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &txtFocus);
  EXPECT_EQ(txtFocus.text(), "");
  for (int i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->text(), texts[i]) << labels[i]->objectName().toStdString();
  }
  EXPECT_EQ(Read(tableau), opened);
}

TEST_P(EachDialog, ASpinHandsTheFocusOn) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  QLineEdit& txtFocus = Find<QLineEdit>(*dialog, "txtFocus");
  QPushButton& ok = Find<QPushButton>(*dialog, "OKButton");
  for (ReversedSpin* spin : dialog->findChildren<ReversedSpin*>()) {
    SCOPED_TRACE(spin->objectName().toStdString());
    // The focus starts on OK, so finding it in txtFocus afterwards proves that the spin passed it
    // on. Without this the second half would begin with txtFocus already focused.
    ok.setFocus(Qt::OtherFocusReason);
    spin->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), &txtFocus);
    ok.setFocus(Qt::OtherFocusReason);
    spin->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), &txtFocus);
    ClickUp(*dialog, spin->objectName().toUtf8().constData());
    // A click on an arrow may leave the focus elsewhere, but not on the spin.
    EXPECT_NE(QApplication::focusWidget(), spin);
  }
}

TEST_P(EachDialog, TabGoesToOkThenAnnulerenAndNeverToASpin) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &Find<QPushButton>(*dialog, "OKButton"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &Find<QPushButton>(*dialog, "CancelButton"));
  // Six further steps past Annuleren check that the spins stay out of the Tab order there too.
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<ReversedSpin*>(QApplication::focusWidget()), nullptr);
  }
  EXPECT_TRUE(dialog->isVisible());
}

TEST_P(EachDialog, ActivationPutsTheFocusInTheEmptyBox) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  QLineEdit& txtFocus = Find<QLineEdit>(*dialog, "txtFocus");
  EXPECT_EQ(QApplication::focusWidget(), &txtFocus);

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Set while the other window is active, so OK becomes the widget to which Qt would return the
  // focus. The dialog must override that on activation and choose txtFocus.
  Find<QPushButton>(*dialog, "OKButton").setFocus(Qt::OtherFocusReason);
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  EXPECT_EQ(QApplication::focusWidget(), &txtFocus);
}

TEST_P(EachDialog, ButtonsAreNeitherDefaultNorAutoDefault) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  QPushButton& ok = Find<QPushButton>(*dialog, "OKButton");
  QPushButton& cancel = Find<QPushButton>(*dialog, "CancelButton");
  EXPECT_EQ(ok.text(), "&OK");
  EXPECT_EQ(cancel.text(), "&Annuleren");
  // QDialog turns push buttons into auto-default ones unless told otherwise, and then Enter would
  // press one of them. Both properties have to be off.
  for (QPushButton* button : {&ok, &cancel}) {
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachDialog, ValuesIn(kDialogs), CaseName());

// ---- The face.

struct FaceCase {
  const char* name;
  std::unique_ptr<QDialog> (*open)(Tableau& tableau);
  const char* object_name;
  int client_height_twips;
  const char* title;
  const char* title_text;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
  *out << c.name;
}

// The heading has a different object name in each dialog: Label5 in frmNieuw_Simplex, but Label6
// in frmNieuw_Big_M, where Label5 is a tinted strip.
const FaceCase kFaces[] = {
    {"Simplex", OpenAs<frmNieuw_Simplex>, "frmNieuw_Simplex", 1935, "Label5",
     "De Standaard Simplex-methode"},
    {"BigM", OpenAs<frmNieuw_Big_M>, "frmNieuw_Big_M", 3540, "Label6", "De \"Big-M\"-methode"},
};

class EachFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(EachFace, IsAFixedModalWindowWithTheYellowTitle) {
  const FaceCase& c = GetParam();
  Tableau tableau;
  auto dialog = c.open(tableau);
  EXPECT_EQ(dialog->objectName(), c.object_name);
  EXPECT_EQ(dialog->windowTitle(), " Simplex-tableau initialiseren");
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->size(), TwipsSize(5070, c.client_height_twips));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);

  QLabel& title = Find<QLabel>(*dialog, c.title);
  EXPECT_EQ(title.text(), QString::fromUtf8(c.title_text));
  EXPECT_EQ(title.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_NE(title.frameShape(), QFrame::NoFrame);
  EXPECT_EQ(title.width(), dialog->width());
  // Column 3 at half height lies inside the frame and left of the centred caption, so the pixel
  // shows the background colour.
  EXPECT_EQ(title.grab().toImage().pixelColor(3, title.height() / 2), QColor(0xFF, 0xFF, 0xC0));
}

TEST_P(EachFace, EveryControlLiesInsideAndNoneCoversAnother) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  const QRect client = dialog->rect();
  std::vector<QWidget*> controls;
  // Direct children only, because the geometry of a deeper widget is relative to its own parent
  // and could not be compared with client.
  for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(client.contains(child->geometry())) << child->objectName().toStdString();
    // The focus box hides under the title; the marker sits inside its value box.
    const QString name = child->objectName();
    if (name != "txtFocus" && name != "lblNrKunstmatigeVarA") controls.push_back(child);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Starting at i + 1 compares each pair once and no control with itself.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " and "
          << controls[j]->objectName().toStdString();
    }
  }
}

TEST_P(EachFace, CaptionsAreShownWhole) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->objectName() == "lblNrKunstmatigeVarA") continue;  // a narrow marker
    const QSize text = label->fontMetrics().size(0, label->text());
    // contentsRect() leaves out the frame, so a caption that runs under the border counts as cut.
    EXPECT_GE(label->contentsRect().width(), text.width()) << label->objectName().toStdString();
    EXPECT_GE(label->contentsRect().height(), text.height()) << label->objectName().toStdString();
  }
  const QRect ok = Find<QPushButton>(*dialog, "OKButton").geometry();
  const QRect cancel = Find<QPushButton>(*dialog, "CancelButton").geometry();
  EXPECT_LT(cancel.right(), ok.left());
  EXPECT_EQ(cancel.top(), ok.top());
}

TEST_P(EachFace, SpinsSitRightOfTheirBorderedValueBoxes) {
  Tableau tableau;
  auto dialog = GetParam().open(tableau);
  // The rows of the larger dialog; those whose spin is missing in the dialog under test are
  // skipped.
  const std::pair<const char*, const char*> rows[] = {
      {kDecisionSpin, "lblNrBeslisVarM"},
      {kLessEqualSpin, "lblNrKleinerGelijkVglenM"},
      {kGreaterEqualSpin, "lblNrGroterGelijkVglenM"},
      {kEqualSpin, "lblNrGelijkVglenM"},
      {kBigMSpin, "lblNrBigMM"}};
  int found = 0;
  for (const auto& [spinName, boxName] : rows) {
    auto* spin = dialog->findChild<ReversedSpin*>(spinName);
    if (spin == nullptr) continue;
    ++found;
    SCOPED_TRACE(spinName);
    const QLabel& box = Find<QLabel>(*dialog, boxName);
    EXPECT_EQ(spin->size(), TwipsSize(315, 285));
    // QRect::right() is the last column inside the box, so one more means that the spin touches
    // the box without a gap or an overlap.
    EXPECT_EQ(spin->x(), box.geometry().right() + 1);
    EXPECT_EQ(spin->y(), box.y());
    EXPECT_EQ(spin->height(), box.height());
    EXPECT_NE(box.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box.text().left(1), " ");
  }
  // Ensures that no spin of the dialog is missing from the rows above, and that the loop did not
  // pass by skipping everything.
  EXPECT_EQ(found, dialog->findChildren<ReversedSpin*>().size());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachFace, ValuesIn(kFaces), CaseName());

// The texts of the rows, as the learner reads them.
struct TextCase {
  const char* name;
  const char* text;
};

// Texts are given as UTF-8, and the object name is added to a failure to tell the rows apart.
void ExpectTexts(QWidget& dialog, std::initializer_list<TextCase> texts) {
  for (const TextCase& t : texts) {
    EXPECT_EQ(Text(dialog, t.name), QString::fromUtf8(t.text)) << t.name;
  }
}

// The sign picture and the words around it read as one caption ending where the others end.
void ExpectSignCaption(QWidget& dialog, const char* word, const char* sign, const char* rest,
                       const char* glyph) {
  SCOPED_TRACE(sign);
  QLabel& w = Find<QLabel>(dialog, word);
  QLabel& s = Find<QLabel>(dialog, sign);
  QLabel& r = Find<QLabel>(dialog, rest);
  EXPECT_EQ(w.text(), "Aantal");
  EXPECT_EQ(s.text(), QString::fromUtf8(glyph));
  EXPECT_EQ(r.text(), "restricties :");
  EXPECT_EQ(s.size(), QSize(7, 18));
  EXPECT_FALSE(s.autoFillBackground());
  EXPECT_EQ(s.palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_LE(w.geometry().right(), s.geometry().left());
  EXPECT_LE(s.geometry().right(), r.geometry().left());
  // The sign has its own fixed height of 18 pixels, so its centre may differ by one through
  // rounding; the two text labels must match exactly.
  EXPECT_LE(std::abs(w.geometry().center().y() - s.geometry().center().y()), 1);
  EXPECT_EQ(w.geometry().center().y(), r.geometry().center().y());
  EXPECT_EQ(r.geometry().right(), Find<QLabel>(dialog, "Label2").geometry().right());
}

// The dialog is not shown here, so captions and positions must be in place after construction.
TEST(FrmNieuwSimplex, ShowsItsRows) {
  Tableau tableau;
  frmNieuw_Simplex dialog(tableau, nullptr);
  ExpectTexts(dialog, {{"Label2", "Aantal beslissingsvariabelen :"},
                       {"Label4", "Aantal spelingsvariabelen :"}});
  ExpectSignCaption(dialog, "Label3", "Image1", "Label1", "\u2264");
}

TEST(FrmNieuwBigM, ShowsItsRows) {
  Tableau tableau;
  frmNieuw_Big_M dialog(tableau, nullptr);
  ExpectTexts(dialog, {{"Label2", "Aantal beslissingsvariabelen :"},
                       {"Label16", "Aantal = restricties :"},
                       {"Label4", "Aantal spelingsvariabelen :"},
                       {"Label9", "Aantal surplusvariabelen :"},
                       {"Label12", "Aantal kunstmatige variabelen :"},
                       {"Label14", "Big M = "}});
  ExpectSignCaption(dialog, "Label3", "Image1", "Label1", "\u2264");
  ExpectSignCaption(dialog, "Label8", "Image2", "Label11", "\u2265");

  const QLabel& box = Find<QLabel>(dialog, "lblNrKunstmatigeVar");
  const QLabel& marker = Find<QLabel>(dialog, "lblNrKunstmatigeVarA");
  // The marker starts 30 twips right of and below the corner of its box, and so lies within it;
  // that is why the overlap test leaves it out.
  EXPECT_EQ(marker.geometry(), QRect(box.pos() + TwipsPoint(30, 30), TwipsSize(405, 120)));
}

// Where a colour must be seen: the rendered background, beside any text.
struct ColourCase {
  const char* name;
  QRgb colour;
};

// Shows the dialog and then renders each label. The sampled pixel is three columns from the right
// edge at half height, inside the border.
void ExpectBackgrounds(QWidget& dialog, std::initializer_list<ColourCase> colours) {
  dialog.show();
  for (const ColourCase& c : colours) {
    QLabel& label = Find<QLabel>(dialog, c.name);
    const QImage image = label.grab().toImage();
    // The colours are written without alpha; QColor::fromRgb ignores that part and gives an opaque
    // colour, as the rendered image has.
    EXPECT_EQ(image.pixelColor(label.width() - 3, label.height() / 2), QColor::fromRgb(c.colour))
        << c.name;
  }
}

TEST(FrmNieuwSimplex, ValueBoxesAreWhite) {
  Tableau tableau;
  frmNieuw_Simplex dialog(tableau, nullptr);
  ExpectBackgrounds(dialog,
                    {{"lblNrBeslisVarM", 0xFFFFFF}, {"lblNrKleinerGelijkVglenM", 0xFFFFFF}});
  EXPECT_NE(Find<QLabel>(dialog, "lblNrSlackVar").frameShape(), QFrame::NoFrame);
}

// A constraint kind has one pale tint for its value box and strip, and the count derived from it a
// stronger shade of the same hue: 0xF2F3FF goes with 0xC0C0FF for slack, 0xE9FBE6 with 0xC0FFC0
// for surplus, and 0xFDEDEC with 0xFFC0C0 for artificial. The marker in the artificial box has a
// green of its own.
TEST(FrmNieuwBigM, EachConstraintKindIsTintedWithItsVariables) {
  Tableau tableau;
  frmNieuw_Big_M dialog(tableau, nullptr);
  ExpectBackgrounds(dialog, {{"lblNrBeslisVarM", 0xFFFFFF},
                             {"lblNrKleinerGelijkVglenM", 0xF2F3FF},
                             {"Label5", 0xF2F3FF},
                             {"lblNrGroterGelijkVglenM", 0xE9FBE6},
                             {"Label7", 0xE9FBE6},
                             {"lblNrGelijkVglenM", 0xFDEDEC},
                             {"Label10", 0xFDEDEC},
                             {"lblNrSlackVar", 0xC0C0FF},
                             {"lblNrSurplusVar", 0xC0FFC0},
                             {"lblNrKunstmatigeVar", 0xFFC0C0},
                             {"lblNrKunstmatigeVarA", 0x00FF00},
                             {"lblNrBigMM", 0xFFFFFF}});
  // The strips stand right of the constraint spins.
  for (const auto& [strip, spin] :
       {std::pair{"Label5", kLessEqualSpin}, std::pair{"Label7", kGreaterEqualSpin},
        std::pair{"Label10", kEqualSpin}}) {
    // A strip shares the top of its spin and has no text; its colour alone links the row to the
    // variables below.
    const QLabel& label = Find<QLabel>(dialog, strip);
    EXPECT_GT(label.x(), Spin(dialog, spin).geometry().right()) << strip;
    EXPECT_EQ(label.y(), Spin(dialog, spin).y()) << strip;
    EXPECT_EQ(label.text(), "") << strip;
  }
}

}  // namespace
}  // namespace tablaris
