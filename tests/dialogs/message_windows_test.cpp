/*
 * Checks two message windows by filling a Tableau, building the window from it, showing it and
 * then reading child widgets found by object name. The model has to be filled before show(),
 * because that is when the window is expected to take its text, picture and size from it. A first
 * group of tests pins the exact layout of short messages. The parameterised tests then run on both
 * windows through a small table of function pointers, covering growth, keys and showing again.
 * ExpectAllShown holds the layout rules that the tests share.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "dialogs/frmFoutmelding.h"
#include "dialogs/frmMelding.h"
#include "dialogs/message_window.h"
#include "engine/model/tableau.h"
#include "tests/support/find_child.h"
#include "view/twips.h"

namespace tablaris {
namespace {

constexpr char kLongText[] = "Bestand niet gevonden: /home/leerling/lessen/voorbeeld.tbl";

// The three lookups take a plain QDialog, so both windows must give these children the same object
// names.
QLabel& Picture(QDialog& window) {
  return Find<QLabel>(window, "imgWarning");
}
QLabel& Label(QDialog& window) {
  return Find<QLabel>(window, "lblMelding");
}
QPushButton& OkButton(QDialog& window) {
  return Find<QPushButton>(window, "cmdOK");
}

// Every control lies within the client area and the message is not cut.
void ExpectAllShown(QDialog& window) {
  const QRect client = window.rect();
  QLabel& label = Label(window);
  EXPECT_TRUE(client.contains(label.geometry()));
  // An empty message has nothing that could be cut, and its label may therefore have any size.
  if (!label.text().isEmpty()) {
    // With flags 0 the metrics honour line breaks: four lines give the width of the widest line
    // and the height of the four together.
    const QSize text = label.fontMetrics().size(0, label.text());
    EXPECT_GE(label.width(), text.width());
    EXPECT_GE(label.height(), text.height());
  }
  EXPECT_TRUE(client.contains(OkButton(window).geometry()));
  EXPECT_FALSE(OkButton(window).geometry().intersects(label.geometry()));
  // isVisible() is true only once the window itself is shown, so call this after show() or the
  // picture checks are skipped.
  if (Picture(window).isVisible()) {
    EXPECT_TRUE(client.contains(Picture(window).geometry()));
    EXPECT_FALSE(Picture(window).geometry().intersects(label.geometry()));
  }
}

// One row of the table below: number and melding go into the model, while shown, picture and
// left_twips are what the window must make of them.
struct MeldingCase {
  const char* name;
  std::int16_t number;
  const char* melding;
  const char* shown;
  bool picture;
  int left_twips;
};

// googletest finds PrintTo by argument-dependent lookup, so it stays in the namespace of the type.
// A failure then prints the case name.
void PrintTo(const MeldingCase& c, std::ostream* out) {
  *out << c.name;
}

class FrmMeldingCases : public ::testing::TestWithParam<MeldingCase> {};

// The label position depends on the number, but the window size does not: these short messages
// must leave it at 2760 by 1290 twips.
TEST_P(FrmMeldingCases, ShowsTheMessageOfTheNumber) {
  const MeldingCase& c = GetParam();
  Tableau tableau;
  tableau.intMeldingNr = c.number;
  tableau.strMelding = c.melding;
  frmMelding window(tableau, nullptr);
  window.show();

  EXPECT_EQ(window.objectName(), "frmMelding");
  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.windowTitle(), " Tablaris");
  EXPECT_EQ(Label(window).text(), QString::fromUtf8(c.shown));
  EXPECT_EQ(Picture(window).isVisible(), c.picture);
  EXPECT_EQ(Label(window).x(), TwipsToPixels(c.left_twips));
  EXPECT_EQ(Label(window).y(), TwipsToPixels(330));
  EXPECT_EQ(window.size(), TwipsSize(2760, 1290));
  ExpectAllShown(window);
}

// The text "niet getoond" stands in strMelding wherever it must be ignored. Only kMeldingTekst
// passes strMelding on; kMeldingInvoerfout, for example, gives "Invoerfout!" with the picture and
// the label at 810 twips. Number 2 gives an empty label without a picture, even though strMelding
// is filled.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FrmMeldingCases,
    ::testing::Values(
        MeldingCase{"Text", kMeldingTekst, "Kies een pivot", "Kies een pivot", false, 150},
        MeldingCase{"EmptyText", kMeldingTekst, "", "", false, 150},
        MeldingCase{"Invoerfout", kMeldingInvoerfout, "niet getoond", "Invoerfout!", true, 810},
        MeldingCase{"Optimaal", kMeldingOptimaal, "niet getoond", "Optimale oplossing gevonden!",
                    false, 150},
        MeldingCase{"Modelfout", kMeldingModelfout, "niet getoond", "Modelfout!", true, 840},
        MeldingCase{"Unused", 2, "niet getoond", "", false, 150}),
    [](const ::testing::TestParamInfo<MeldingCase>& info) { return info.param.name; });

TEST(FrmFoutmelding, ShowsTheErrorBesideThePicture) {
  Tableau tableau;
  tableau.intMeldingNr = kMeldingOptimaal;  // not what this window shows
  tableau.strMelding = "niet getoond";
  tableau.strFoutmelding = "Deling door nul";
  frmFoutmelding window(tableau, nullptr);
  window.show();

  EXPECT_EQ(window.objectName(), "frmFoutmelding");
  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.windowTitle(), " Tablaris");
  EXPECT_EQ(Label(window).text(), "Deling door nul");
  EXPECT_TRUE(Picture(window).isVisible());
  EXPECT_EQ(Label(window).pos(), TwipsPoint(840, 330));
  EXPECT_EQ(window.size(), TwipsSize(2520, 1290));
  ExpectAllShown(window);
}

// The two windows, and where each reads the text it shows.
struct WindowKind {
  const char* name;
  // Writes the text into the field this window reads, with whatever number is needed to have it
  // shown.
  void (*set_text)(Tableau& tableau, const std::string& text);
  std::unique_ptr<QDialog> (*make)(const Tableau& tableau, QWidget* owner);
};

void PrintTo(const WindowKind& kind, std::ostream* out) {
  *out << kind.name;
}

// Gives both constructors one signature, so that a plain function pointer in WindowKind can hold
// either.
template <typename Window>
std::unique_ptr<QDialog> Make(const Tableau& tableau, QWidget* owner) {
  return std::make_unique<Window>(tableau, owner);
}

// The number has to be set as well, since strMelding is shown for kMeldingTekst and not for the
// other numbers tested above.
void SetMelding(Tableau& tableau, const std::string& text) {
  tableau.intMeldingNr = kMeldingTekst;
  tableau.strMelding = text;
}

void SetFoutmelding(Tableau& tableau, const std::string& text) {
  tableau.strFoutmelding = text;
}

std::unique_ptr<QDialog> Open(const WindowKind& kind, Tableau& tableau, const std::string& text,
                              QWidget* owner = nullptr) {
  // The text goes in before show(), which is the moment the window reads it.
  kind.set_text(tableau, text);
  std::unique_ptr<QDialog> window = kind.make(tableau, owner);
  window->show();
  return window;
}

class EachWindow : public ::testing::TestWithParam<WindowKind> {};

TEST_P(EachWindow, GrowsForALongMessageAndStaysCentredOnItsOwner) {
  // Declared before the window, the owner is destroyed after it.
  QWidget owner;
  owner.setGeometry(100, 100, 600, 400);
  owner.show();
  Tableau tableau;
  std::unique_ptr<QDialog> window = Open(GetParam(), tableau, kLongText, &owner);

  EXPECT_EQ(Label(*window).text(), kLongText);
  // 2760 twips is the larger of the two normal widths (2760 and 2520), so one bound proves growth
  // for both windows.
  EXPECT_GT(window->width(), TwipsToPixels(2760));
  EXPECT_EQ(window->height(), TwipsToPixels(1290));
  ExpectAllShown(*window);
  const QRect ok = OkButton(*window).geometry();
  // QRect::center() rounds to whole pixels, so two centred rectangles may differ by one.
  EXPECT_LE(std::abs(ok.center().x() - window->rect().center().x()), 1);
  EXPECT_LE(std::abs(window->frameGeometry().center().x() - owner.frameGeometry().center().x()), 1);
}

TEST_P(EachWindow, GrowsDownForAMessageOfSeveralLines) {
  Tableau tableau;
  std::unique_ptr<QDialog> window =
      Open(GetParam(), tableau, "Eerste regel\nTweede regel\nDerde regel\nVierde regel");

  EXPECT_GT(window->height(), TwipsToPixels(1290));
  ExpectAllShown(*window);
}

// Enter and Escape both press cmdOK.
struct KeyCase {
  const char* name;
  Qt::Key key;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
  *out << key.name;
}

class EachWindowAndKey : public ::testing::TestWithParam<std::tuple<WindowKind, KeyCase>> {};

TEST_P(EachWindowAndKey, KeyPressesOk) {
  const auto& [kind, key] = GetParam();
  Tableau tableau;
  std::unique_ptr<QDialog> window = Open(kind, tableau, "Klaar");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // A counter instead of a flag, so that a key which clicks the button twice fails too.
  int pressed = 0;
  QObject::connect(&OkButton(*window), &QPushButton::clicked, [&pressed] { ++pressed; });

  QTest::keyClick(window.get(), key.key);

  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(window->isVisible());
  // QDialog by itself answers Escape with reject() and no click, so for Escape this result and the
  // count show that the key really goes through cmdOK.
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_P(EachWindow, ReadsTheModelAtEveryShow) {
  Tableau tableau;
  std::unique_ptr<QDialog> window = Open(GetParam(), tableau, kLongText);
  const int longWidth = window->width();
  OkButton(*window).click();
  ASSERT_FALSE(window->isVisible());

  // The window already exists here; only the model changes, and the next show() must pick that up
  // and shrink the window again.
  GetParam().set_text(tableau, "Nieuw");
  window->show();
  EXPECT_EQ(Label(*window).text(), "Nieuw");
  EXPECT_LT(window->width(), longWidth);
  ExpectAllShown(*window);
}

// Goes from a number with the picture to one without, so the picture must disappear and the label
// move back from 840 to 150 twips.
TEST(FrmMelding, ReadsTheNumberAtEveryShow) {
  Tableau tableau;
  tableau.intMeldingNr = kMeldingModelfout;
  frmMelding window(tableau, nullptr);
  window.show();
  window.accept();

  tableau.intMeldingNr = kMeldingOptimaal;
  window.show();
  EXPECT_EQ(Label(window).text(), "Optimale oplossing gevonden!");
  EXPECT_FALSE(Picture(window).isVisible());
  EXPECT_EQ(Label(window).x(), TwipsToPixels(150));
}

// The names become parts of test names, so they must be unique and hold only letters, digits or
// underscores.
const WindowKind kWindows[] = {{"frmMelding", SetMelding, Make<frmMelding>},
                               {"frmFoutmelding", SetFoutmelding, Make<frmFoutmelding>}};
const KeyCase kKeys[] = {{"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};

INSTANTIATE_TEST_SUITE_P(Windows, EachWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowKind>& info) {
                           return info.param.name;
                         });

// Two windows times two keys make four tests, with names such as frmMeldingEnter.
INSTANTIATE_TEST_SUITE_P(Windows, EachWindowAndKey,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(kKeys)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowKind, KeyCase>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

TEST(WarningPicture, IsAYellowTriangleWithABlackMark) {
  Tableau tableau;
  tableau.intMeldingNr = kMeldingInvoerfout;
  frmMelding window(tableau, nullptr);
  // The window is not shown in this test, so the picture must already be set after construction.
  const QPixmap pixmap = Picture(window).pixmap();
  EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(35, 36));

  const QImage image = WarningPicture(1).toImage();
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);   // outside the triangle
  EXPECT_EQ(image.pixelColor(34, 0).alpha(), 0);  // outside the triangle
  // A point in the lower left of the triangle, away from the mark. The bounds accept a range of
  // yellows, not one exact shade.
  const QColor body = image.pixelColor(10, 30);
  EXPECT_EQ(body.alpha(), 255);
  EXPECT_GT(body.red(), 200);
  EXPECT_GT(body.green(), 150);
  EXPECT_LT(body.blue(), 80);
  const QColor mark = image.pixelColor(17, 18);
  EXPECT_EQ(mark.alpha(), 255);
  EXPECT_LT(mark.lightness(), 40);
  const QColor edge = image.pixelColor(17, 34);  // the outline along the base
  EXPECT_LT(edge.lightness(), 100);
}

}  // namespace
}  // namespace tablaris
