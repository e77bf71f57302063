/*
 * Tests three dialogs: one shows the pivot position, one the basis solution, one is an about
 * window. For the first two, a test fills a Tableau, builds the dialog on it, shows it and looks
 * up child widgets by object name to compare text, colour, position and visibility. The Tableau is
 * complete before the dialog is constructed. Parameterised suites take inputs and expected results
 * from tables, and the last suite sends each of three keys to each dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/frmAboutVaro.h"
#include "dialogs/frmBasis_Oplossing.h"
#include "dialogs/frmPivot_element.h"
#include "engine/model/tableau.h"
#include "view/twips.h"
#include "window_checks.h"

namespace tablaris {
namespace {

QString Indexed(const char* name, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}
QLabel& Name(QDialog& window, int i) {
  return Find<QLabel>(window, Indexed("lblBasisVar", i));
}
QLabel& Gelijk(QDialog& window, int i) {
  return Find<QLabel>(window, Indexed("lblGelijk", i));
}
QLineEdit& Value(QDialog& window, int i) {
  return Find<QLineEdit>(window, Indexed("txtRL", i));
}
QLabel& Frl(QDialog& window) {
  return Find<QLabel>(window, "lblFRL");
}

// Base is the role a QLineEdit paints its field with, not the role of the dialog's surface. It is
// read when a test runs, so the expectation follows the palette in use.
QColor SystemWindowBackground() {
  return QApplication::palette().color(QPalette::Base);
}

// ---- frmPivot_element

struct PivotCase {
  const char* name;
  std::int16_t row, column;
  const char* row_shown;
  const char* column_shown;
};

void PrintTo(const PivotCase& c, std::ostream* out) {
  *out << c.name;
}

class PivotNumbers : public ::testing::TestWithParam<PivotCase> {};

TEST_P(PivotNumbers, ShowRowAndColumnWithoutBlanks) {
  const PivotCase& c = GetParam();
  Tableau tableau;
  tableau.intPivotRij = c.row;
  tableau.intPivotKolom = c.column;
  frmPivot_element window(tableau, nullptr);
  window.show();

  EXPECT_EQ(Find<QLabel>(window, "lblPivot_rij").text(), c.row_shown);
  EXPECT_EQ(Find<QLabel>(window, "lblPivot_kolom").text(), c.column_shown);
  ExpectAllShown(window);
}

// Zero and negative numbers are expected as plain text too, not as an empty label. -32768 is the
// longest text a std::int16_t can give, and ExpectAllShown measures it against the label.
INSTANTIATE_TEST_SUITE_P(Numbers, PivotNumbers,
                         ::testing::Values(PivotCase{"Row3Column5", 3, 5, "3", "5"},
                                           PivotCase{"Largest", 10, 30, "10", "30"},
                                           PivotCase{"None", 0, 0, "0", "0"},
                                           PivotCase{"Negative", -1, -32768, "-1", "-32768"},
                                           PivotCase{"Int16Top", 32767, 1, "32767", "1"}),
                         [](const ::testing::TestParamInfo<PivotCase>& info) {
                           return info.param.name;
                         });

TEST(FrmPivotElement, IsLaidOutAsDesigned) {
  Tableau tableau;
  tableau.intPivotRij = 2;
  tableau.intPivotKolom = 4;
  frmPivot_element window(tableau, nullptr);
  window.show();

  ExpectWindow(window, " Pivot-element", 2115, 1230);
  QLabel& rowCaption = Find<QLabel>(window, "Label2");
  QLabel& columnCaption = Find<QLabel>(window, "Label1");
  EXPECT_EQ(rowCaption.text(), "Pivot-rij..........:");
  EXPECT_EQ(columnCaption.text(), "Pivot-kolom...:");
  for (const char* name : {"lblPivot_rij", "lblPivot_kolom"}) {
    QLabel& value = Find<QLabel>(window, name);
    EXPECT_EQ(value.frameShape(), QFrame::Box) << name;
    EXPECT_EQ(value.alignment(), Qt::AlignCenter) << name;
  }
  EXPECT_GT(Find<QLabel>(window, "lblPivot_rij").x(), rowCaption.geometry().right());
  EXPECT_GT(columnCaption.y(), rowCaption.geometry().bottom());
  QPushButton& ok = Find<QPushButton>(window, "OKButton");
  ExpectPlainButton(ok, "&OK");
  ExpectAllShown(window);

  // The click comes last because it hides the window, and ExpectAllShown looks only at visible
  // controls.
  ok.click();
  EXPECT_FALSE(window.isVisible());
}

// ---- frmBasis_Oplossing

struct Counts {
  std::int16_t beslis, kleiner_gelijk, groter_gelijk, gelijk;
};

Tableau WithCounts(const Counts& counts) {
  Tableau tableau;
  tableau.NrBeslisVar = counts.beslis;
  tableau.NrKleinerGelijkVglen = counts.kleiner_gelijk;
  tableau.NrGroterGelijkVglen = counts.groter_gelijk;
  tableau.NrGelijkVglen = counts.gelijk;
  // Has to follow the four assignments, because the derived counts are worked out from them.
  tableau.RecomputeDerivedCounts();
  return tableau;
}

struct ShownRowsCase {
  const char* name;
  Counts counts;
  int shown;
};

void PrintTo(const ShownRowsCase& c, std::ostream* out) {
  *out << c.name;
}

class BasisRows : public ::testing::TestWithParam<ShownRowsCase> {};

TEST_P(BasisRows, ShowOneRowPerConstraint) {
  const ShownRowsCase& c = GetParam();
  Tableau tableau = WithCounts(c.counts);
  frmBasis_Oplossing window(tableau, nullptr);
  window.show();

  for (int i = 1; i <= kMaxRows; ++i) {
    SCOPED_TRACE(i);
    const bool shown = i <= c.shown;
    EXPECT_EQ(Name(window, i).isVisible(), shown);
    EXPECT_EQ(Gelijk(window, i).isVisible(), shown);
    EXPECT_EQ(Value(window, i).isVisible(), shown);
  }
  ExpectAllShown(window);
}

// The expected number is the sum of the three constraint counts, held between 0 and 10: {2, 4, 3,
// 3} gives 4 + 3 + 3 = 10. In BeyondTheArrays the sum 32767 + 32767 = 65534 does not fit in a
// std::int16_t; wrapped to -2 it would show no rows instead of ten.
INSTANTIATE_TEST_SUITE_P(
    Constraints, BasisRows,
    ::testing::Values(ShownRowsCase{"Three", {2, 3, 0, 0}, 3},
                      ShownRowsCase{"OneOfEachKind", {2, 1, 1, 1}, 3},
                      ShownRowsCase{"One", {1, 1, 0, 0}, 1}, ShownRowsCase{"Ten", {2, 4, 3, 3}, 10},
                      ShownRowsCase{"None", {2, 0, 0, 0}, 0},
                      ShownRowsCase{"BeyondTheArrays", {2, 32767, 32767, 0}, 10},
                      ShownRowsCase{"Negative", {2, -32768, 0, -5}, 0}),
    [](const ::testing::TestParamInfo<ShownRowsCase>& info) { return info.param.name; });

// How a row names its basic variable. A row whose column lies in no block keeps the designed
// caption and colours and has no tooltip.
constexpr char kDesigned[] = "basisvar";

struct RowShown {
  const char* name;
  QColor colour;  // invalid: the system window background
  const char* tooltip;
};

const QColor kLightBlue{0xDA, 0xDC, 0xFE};
const QColor kLightGreen{0xC0, 0xFF, 0xC0};
const QColor kGreen{0x80, 0xFF, 0x80};
const QColor kLightRed{0xFF, 0xC0, 0xC0};
constexpr char kDecisionTip[] = " Beslissingsvariabele ";
constexpr char kSlackTip[] = " Spelingsvariabele bij <= restricties ";
constexpr char kSurplusTip[] = " Surplusvariabele bij >= restricties ";
constexpr char kArtificialGreaterTip[] = " Kunstmatige variabele bij >= restricties ";
constexpr char kArtificialEqualTip[] = " Kunstmatige variabele bij = restricties";
const RowShown kUnnamed{kDesigned, QColor(), ""};

// The tableau carries the counts only; the test writes basis into it. basis[i] and rows[i] belong
// together, so both lists have the same length in each case.
struct NamesCase {
  const char* name;
  Tableau tableau;
  std::vector<std::int16_t> basis;  // rows 1, 2, ...
  std::vector<RowShown> rows;
};

void PrintTo(const NamesCase& c, std::ostream* out) {
  *out << c.name;
}

Tableau WithUnmatchedCounts() {
  // Set from a script: one surplus column although two rows are >= rows.
  Tableau tableau = WithCounts({2, 1, 2, 1});
  // Comes after WithCounts, so no recomputation follows and the other derived counts still reflect
  // two >= rows.
  tableau.NrSurplusVar = 1;
  return tableau;
}

// Columns are numbered from 1 in blocks: decision, slack, surplus, artificial for >= rows,
// artificial for = rows. With {3, 1, 2, 1} these are 1-3, 4, 5-6, 7-8 and 9, so column 8 is the
// second of its block, "q  2". Slack variables keep counting in x: after 20 decision variables,
// column 30 is "x  30". In the last case the blocks are 1-2, 3, 4, 5 and 6-7: one surplus column
// means one q column, the other two artificials become r, and column 8 lies past the end.
std::vector<NamesCase> NamesCases() {
  return {
      {"StandardBasis3And1",
       WithCounts({2, 2, 0, 0}),
       {3, 1},
       {{"x  3", kLightBlue, kSlackTip}, {"x  1", QColor(), kDecisionTip}}},
      {"BigMSurplusAndArtificials",
       WithCounts({2, 1, 1, 1}),
       {4, 5, 6},
       {{"s  1", kLightGreen, kSurplusTip},
        {"q  1", kGreen, kArtificialGreaterTip},
        {"r  1", kLightRed, kArtificialEqualTip}}},
      {"CountedWithinTheirKind",
       WithCounts({3, 1, 2, 1}),
       {6, 8, 9, 2},
       {{"s  2", kLightGreen, kSurplusTip},
        {"q  2", kGreen, kArtificialGreaterTip},
        {"r  1", kLightRed, kArtificialEqualTip},
        {"x  2", QColor(), kDecisionTip}}},
      {"SlackContinuesTheXNumbers",
       WithCounts({20, 10, 0, 0}),
       {30, 21, 20},
       {{"x  30", kLightBlue, kSlackTip},
        {"x  21", kLightBlue, kSlackTip},
        {"x  20", QColor(), kDecisionTip}}},
      {"ColumnsInNoBlock", WithCounts({2, 1, 1, 1}), {0, 7, -1}, {kUnnamed, kUnnamed, kUnnamed}},
      {"ArtificialsOfGreaterRowsAsManyAsSurplus",
       WithUnmatchedCounts(),
       {5, 6, 7, 8},
       {{"q  1", kGreen, kArtificialGreaterTip},
        {"r  1", kLightRed, kArtificialEqualTip},
        {"r  2", kLightRed, kArtificialEqualTip},
        kUnnamed}},
  };
}

class BasisNames : public ::testing::TestWithParam<NamesCase> {};

void ExpectRow(QDialog& window, int i, const RowShown& expected) {
  SCOPED_TRACE(i);
  QLabel& name = Name(window, i);
  QLineEdit& value = Value(window, i);
  EXPECT_EQ(name.text(), expected.name);
  EXPECT_EQ(name.toolTip(), expected.tooltip);
  // The std::string makes this a comparison of characters; two const char pointers would be
  // compared by address. A row left as designed has no fill of its own, so the check ends here
  // without looking at the expected colour.
  if (expected.name == std::string(kDesigned)) {
    EXPECT_FALSE(name.autoFillBackground());
    EXPECT_EQ(value.palette().color(QPalette::Base), SystemWindowBackground());
    return;
  }
  const QColor colour = expected.colour.isValid() ? expected.colour : SystemWindowBackground();
  // A QLabel fills itself with its palette's Window colour only when autoFillBackground is on, so
  // both are checked. The line edit uses Base, which is why one colour is read back under two
  // roles.
  EXPECT_TRUE(name.autoFillBackground());
  EXPECT_EQ(name.palette().color(QPalette::Window), colour);
  EXPECT_EQ(value.palette().color(QPalette::Base), colour);
}

TEST_P(BasisNames, NameAndColourFollowTheKindOfTheColumn) {
  // A copy, because GetParam returns a const reference and the basis still has to be written into
  // the tableau.
  NamesCase c = GetParam();
  // Index 0 of intBasis belongs to no row, so the basis {3, 1} goes to elements 1 and 2.
  for (size_t i = 0; i < c.basis.size(); ++i)
    c.tableau.intBasis[i + 1] = c.basis[i];
  frmBasis_Oplossing window(c.tableau, nullptr);
  window.show();

  for (size_t i = 0; i < c.rows.size(); ++i)
    ExpectRow(window, static_cast<int>(i + 1), c.rows[i]);
  ExpectAllShown(window);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BasisNames, ::testing::ValuesIn(NamesCases()),
                         [](const ::testing::TestParamInfo<NamesCase>& info) {
                           return info.param.name;
                         });

TEST(FrmBasisOplossing, NamesHiddenRowsToo) {
  // One constraint shows one row only, yet row 2 has basis column 1 and must already be named "x
  // 1". Row 3 holds column 0, which is in no block.
  Tableau tableau = WithCounts({2, 1, 0, 0});
  tableau.intBasis = {0, 3, 1, 0};
  frmBasis_Oplossing window(tableau, nullptr);
  window.show();

  ASSERT_FALSE(Name(window, 2).isVisible());
  ExpectRow(window, 1, {"x  3", kLightBlue, kSlackTip});
  ExpectRow(window, 2, {"x  1", QColor(), kDecisionTip});
  ExpectRow(window, 3, kUnnamed);
}

TEST(FrmBasisOplossing, ShowsTheTextsUnchanged) {
  Tableau tableau = WithCounts({2, 4, 0, 0});
  tableau.intBasis = {0, 3, 4, 5, 6};
  tableau.strRL[1] = " 12";
  tableau.strRL[2] = "-3 1/2";
  tableau.strRL[3] = "0";
  tableau.strRL[4] = "";
  tableau.strRL[5] = "in a hidden row";
  tableau.strFRL = " 37 1/3";
  frmBasis_Oplossing window(tableau, nullptr);
  window.show();

  EXPECT_EQ(Frl(window).text(), " 37 1/3");
  EXPECT_EQ(Value(window, 1).text(), " 12");
  EXPECT_EQ(Value(window, 2).text(), "-3 1/2");
  EXPECT_EQ(Value(window, 3).text(), "0");
  EXPECT_EQ(Value(window, 4).text(), "");
  EXPECT_EQ(Value(window, 5).text(), "in a hidden row");
  EXPECT_FALSE(Value(window, 5).isVisible());
  for (int i = 1; i <= kMaxRows; ++i)
    EXPECT_EQ(Gelijk(window, i).text(), "=");
}

TEST(FrmBasisOplossing, IsLaidOutAsDesigned) {
  // Wide content makes ExpectAllShown at the end a real test of the sizes: ten rows, basis columns
  // 21 to 30, which give two-digit slack names, and a long fraction in every value.
  Tableau tableau = WithCounts({20, 10, 0, 0});
  for (int i = 1; i <= kMaxRows; ++i) {
    tableau.intBasis[i] = static_cast<std::int16_t>(20 + i);
    tableau.strRL[i] = "-1234 56/78";
  }
  tableau.strFRL = "-98765 43/21";
  frmBasis_Oplossing window(tableau, nullptr);
  window.show();

  ExpectWindow(window, " Basis oplossing", 3075, 3720);
  QLabel& caption = Find<QLabel>(window, "Label3");
  EXPECT_EQ(caption.text(), "Doelfunctie F =");
  EXPECT_GT(Frl(window).x(), caption.geometry().right());
  EXPECT_LT(Frl(window).geometry().bottom(), TwipsToPixels(420));
  EXPECT_EQ(Frl(window).frameShape(), QFrame::Box);
  EXPECT_TRUE(Frl(window).autoFillBackground());
  EXPECT_EQ(Frl(window).palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
  EXPECT_EQ(Frl(window).toolTip(), " Waarde van de doelfunctie F ");

  for (int i = 1; i <= kMaxRows; ++i) {
    SCOPED_TRACE(i);
    // Rows are 270 twips apart: row 3 is at 420 + 270 * 2 = 960 twips. The whole sum is converted
    // at once, so rounding to pixels does not add up from row to row.
    const int top = TwipsToPixels(420 + 270 * (i - 1));
    EXPECT_EQ(Name(window, i).y(), top);
    EXPECT_EQ(Gelijk(window, i).y(), top);
    EXPECT_EQ(Value(window, i).y(), top);
    EXPECT_GE(Gelijk(window, i).x(), Name(window, i).geometry().right());
    EXPECT_GE(Value(window, i).x(), Gelijk(window, i).geometry().right());
    EXPECT_EQ(Name(window, i).frameShape(), QFrame::Box);
    EXPECT_TRUE(Name(window, i).alignment() & Qt::AlignRight);
    EXPECT_TRUE(Value(window, i).isReadOnly());
  }
  QPushButton& ok = Find<QPushButton>(window, "OKButton");
  ExpectPlainButton(ok, "&OK");
  ExpectAllShown(window);
}

TEST(FrmBasisOplossing, LoadingLowersTheFlagAndOnlyOkRaisesIt) {
  Tableau tableau;
  // Raised beforehand so that the lowering by the constructor can be seen.
  tableau.blnUitvoeren = kTrue;
  {
    // This window has its own block so that it is gone before the next one is built on the same
    // tableau. Closing it without OK must leave the flag down.
    frmBasis_Oplossing window(tableau, nullptr);
    EXPECT_EQ(tableau.blnUitvoeren, kFalse);
    window.show();
    window.close();
    EXPECT_EQ(tableau.blnUitvoeren, kFalse);
  }
  // The flag is down again once this window is built, so kTrue after the click can only come from
  // OK.
  frmBasis_Oplossing window(tableau, nullptr);
  window.show();
  Find<QPushButton>(window, "OKButton").click();
  EXPECT_EQ(tableau.blnUitvoeren, kTrue);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmBasisOplossing, TypingChangesNothing) {
  Tableau tableau = WithCounts({2, 2, 0, 0});
  tableau.intBasis = {0, 3, 1};
  tableau.strRL[1] = "4";
  tableau.strFRL = "12";
  frmBasis_Oplossing window(tableau, nullptr);
  ShowActive(window);
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(window));

  TypeAtRandom(window);
  // A QLineEdit normally takes the focus when clicked, even a read-only one. Here the focus has to
  // stay with txtFocus, so that the second round of typing is as harmless as the first.
  QTest::mouseClick(&Value(window, 1), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(window));
  TypeAtRandom(window);

  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Value(window, 1).text(), "4");
  EXPECT_EQ(Frl(window).text(), "12");
  EXPECT_EQ(Name(window, 1).text(), "x  3");
  EXPECT_TRUE(TxtFocus(window).text().isEmpty());
  // The constructor lowered the flag. Had the typed blank reached a focused OK button, it would
  // have pressed it and raised the flag.
  EXPECT_EQ(tableau.blnUitvoeren, kFalse);
}

TEST(FrmPivotElement, TypingChangesNothing) {
  Tableau tableau;
  tableau.intPivotRij = 2;
  tableau.intPivotKolom = 5;
  frmPivot_element window(tableau, nullptr);
  ShowActive(window);
  EXPECT_EQ(QApplication::focusWidget(), &TxtFocus(window));

  TypeAtRandom(window);

  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Find<QLabel>(window, "lblPivot_rij").text(), "2");
  EXPECT_EQ(Find<QLabel>(window, "lblPivot_kolom").text(), "5");
  EXPECT_TRUE(TxtFocus(window).text().isEmpty());
}

// ---- frmAboutVaro

constexpr char kDescription[] =
    "Tablaris is een programma waarmee je LP-probemen volgens de Simplex-methode kunt oplossen. "
    "Het programma is geschikt voor de bovenbouw (Tweede Fase) HAVO 5 en VWO 5/6 met Wiskunde A "
    "en Economie.";

// QLabel derives from QFrame, so a search for frames returns the labels as well and they have to
// be skipped. A reference cannot be empty, hence the exception when no other frame is found.
QFrame& Rule(QDialog& window) {
  for (QFrame* frame : window.findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QLabel*>(frame) == nullptr) return *frame;
  }
  throw std::logic_error("no rule");
}

TEST(FrmAboutVaro, ShowsItsTextsTopToBottom) {
  frmAboutVaro window(nullptr);
  window.show();

  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.windowTitle(), "Over Tablaris");
  EXPECT_EQ(window.width(), TwipsToPixels(4920));
  EXPECT_GE(window.height(), TwipsToPixels(3885));
  QLabel& title = Find<QLabel>(window, "lblTitle");
  QLabel& version = Find<QLabel>(window, "lblVersion");
  QLabel& description = Find<QLabel>(window, "lblDescription");
  QLabel& disclaimer = Find<QLabel>(window, "lblDisclaimer");
  EXPECT_EQ(title.text(), "Tablaris Versie 2.0.0.75");
  EXPECT_EQ(description.text(), kDescription);
  EXPECT_FALSE(version.text().isEmpty());
  EXPECT_FALSE(disclaimer.text().isEmpty());
  for (QLabel* text : {&version, &description, &disclaimer}) {
    EXPECT_TRUE(text->wordWrap()) << text->objectName().toStdString();
  }

  QFrame& rule = Rule(window);
  EXPECT_EQ(rule.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(rule.autoFillBackground());
  EXPECT_LE(rule.height(), 3);
  // Multiplying first matters in integer arithmetic: 328 * 9 / 10 is 295, whereas 9 / 10 alone is
  // 0.
  EXPECT_GE(rule.width(), window.width() * 9 / 10);

  QPushButton& ok = Find<QPushButton>(window, "cmdOK");
  EXPECT_EQ(ok.text(), "&OK");
  EXPECT_TRUE(ok.isDefault());
  // Listed from top to bottom. The loop compares each widget with the one before it, so a new
  // control has to be inserted at its place in the window.
  const std::vector<QWidget*> order{&title, &version, &description, &rule, &disclaimer, &ok};
  for (size_t i = 1; i < order.size(); ++i) {
    EXPECT_GT(order[i]->y(), order[i - 1]->geometry().bottom())
        << order[i]->objectName().toStdString();
  }
  EXPECT_GT(ok.x(), window.width() / 2);
  EXPECT_GE(ok.geometry().bottom(), window.height() * 4 / 5);
  ExpectAllShown(window);
}

TEST(FrmAboutVaro, TypingLettersLeavesItOpen) {
  frmAboutVaro window(nullptr);
  ShowActive(window);

  // A blank would press the button that has the focus, as it does in any window.
  QTest::keyClicks(QApplication::focusWidget(), "7aok3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);

  EXPECT_TRUE(window.isVisible());
}

// ---- Enter and Escape

struct WindowKind {
  const char* name;
  // A plain function pointer, so the lambdas in kWindows capture nothing and get the tableau by
  // reference, through which the window's flag reaches the test. Their return type is written out
  // because a lambda returning a unique_ptr to the derived class would not convert to this type.
  std::unique_ptr<QDialog> (*make)(Tableau& tableau);
  // The expected blnUitvoeren once OK is pressed: frmBasis_Oplossing raises it, the other two
  // windows leave it at kFalse.
  Bool16 flag_after_ok;
};

void PrintTo(const WindowKind& kind, std::ostream* out) {
  *out << kind.name;
}

struct KeyCase {
  const char* name;
  Qt::Key key;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
  *out << key.name;
}

const WindowKind kWindows[] = {
    {"frmAboutVaro",
     [](Tableau&) -> std::unique_ptr<QDialog> { return std::make_unique<frmAboutVaro>(nullptr); },
     kFalse},
    {"frmPivot_element",
     [](Tableau& t) -> std::unique_ptr<QDialog> {
       return std::make_unique<frmPivot_element>(t, nullptr);
     },
     kFalse},
    {"frmBasis_Oplossing",
     [](Tableau& t) -> std::unique_ptr<QDialog> {
       return std::make_unique<frmBasis_Oplossing>(t, nullptr);
     },
     kTrue},
};
// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both are
// listed.
const KeyCase kKeys[] = {
    {"Enter", Qt::Key_Return}, {"KeypadEnter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};

class ResultWindowAndKey : public ::testing::TestWithParam<std::tuple<WindowKind, KeyCase>> {};

// Each key presses the window's one button, which decides what the window writes.
TEST_P(ResultWindowAndKey, PressesOk) {
  const auto& [kind, key] = GetParam();
  Tableau tableau;
  std::unique_ptr<QDialog> window = kind.make(tableau);
  ShowActive(*window);
  int okPressed = 0;
  // Connected before the key is sent, and to every button, so a count of 1 means one click in the
  // whole window.
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    QObject::connect(button, &QPushButton::clicked, [&okPressed] { ++okPressed; });
  }

  QTest::keyClick(QApplication::focusWidget(), key.key);

  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(okPressed, 1);
  // Holds for Escape as well, where a plain QDialog would reject.
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(tableau.blnUitvoeren, kind.flag_after_ok);
}

// Combine pairs 3 windows with 3 keys, giving 9 tests with names such as frmAboutVaroEscape.
INSTANTIATE_TEST_SUITE_P(Windows, ResultWindowAndKey,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(kKeys)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowKind, KeyCase>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace tablaris
