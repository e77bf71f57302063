/*
 * Drives the tableau writer SchrijfTableau, the reader LeesTableau and the two menu commands for
 * saving and opening against real files in a temporary folder. Many tests start from one of two
 * models, a small example that fills 75 lines and a Big-M tableau that fills 567, save it, replace
 * lines by their number and read the result back. Reads often go into a scrambled or clearly
 * different model, so that a field the reader skipped, or touched while refusing a file, shows in
 * Differences. The command tests run on a recording face and compare the calls it received, in
 * order.
 */
#include "engine/commands/tableau_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/model/problem_setup.h"
#include "numbers/leading_number.h"
#include "support/recording_face.h"
#include "support/tableau_differences.h"
#include "tests/engine/temp_folder.h"

namespace tablaris {
namespace {

namespace fs = std::filesystem;
using Status = FileResult::Status;

// ---- Files ----

// Lines split at CR LF only, so a bare CR or LF stays visible inside a line.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Stepping by two skips the whole CR LF pair, so two pairs in a row give an empty line between
  // them rather than being merged.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // A last piece without CR LF counts as a line of its own, while bytes that end in CR LF add no
  // empty line. That is why 75 written lines give exactly 75 entries, and why a test that needs
  // the closing CR LF must look at the bytes.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// Ends the last line in CR LF as well, as the writer does. CrLfLines followed by this gives back
// the bytes of a saved file, so a test can change one line and leave the rest of the file as it
// was.
std::string JoinedCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// ---- Models ----

const std::vector<std::string> kNone;

// The two-variable example: max 3 x1 + 2 x2 with x1 + x2 <= 4 and x1 + 3 x2 <= 6.
Tableau ExampleTableau() {
  Tableau t;
  ControlState control;
  // No counts are set first: the default ones already give two decision variables and two <= rows,
  // and with the two slack columns four columns in all. Tests that quote 75 lines, or a basis
  // range of 0 to 4, rest on these defaults.
  InitTableau(t);
  ApplyParameterText(t, control, ParameterText::kDLfunctie, " -3, -2");
  // The coefficients run row by row: 1, 1 for the first row and 1, 3 for the second. The objective
  // above is entered with its signs turned, so 3 x1 + 2 x2 becomes -3, -2 in the F row.
  ApplyParameterText(t, control, ParameterText::kKleinerGelijkVglen, " 1, 1, 1, 3");
  ApplyParameterText(t, control, ParameterText::kRL, " 4, 6");
  return t;
}

// A Big-M tableau of every row kind, worked a little: the current copy, the basis and the
// state differ from the start, and some texts are not ASCII.
Tableau BigMTableau() {
  Tableau t;
  ControlState control;
  t.NrBeslisVar = 3;
  t.NrKleinerGelijkVglen = 2;
  t.NrGroterGelijkVglen = 3;
  t.NrGelijkVglen = 3;
  t.BigM = 250;
  // The derived counts must follow the row counts before InitTableau lays out the columns. Here
  // that gives 3 decision, 3 surplus, 2 slack and 6 artificial variables, so 14 columns, on 2 + 3
  // + 3 = 8 rows.
  t.RecomputeDerivedCounts();
  InitTableau(t);
  // The euro sign and the 5 after it are separate literals because a hex escape takes every hex
  // digit that follows: written together, the compiler would read \xAC5 as one character.
  ApplyParameterText(t, control, ParameterText::kDLfunctie,
                     " -3, 2\xC3\xA3, \xE2\x82\xAC"
                     "5");
  ApplyParameterText(t, control, ParameterText::kGroterGelijkVglen, " 1, 1/3, 2, 4, 5, 6");
  ApplyParameterText(t, control, ParameterText::kRL, " 4, 6, 8, 10, 12, 14, 16, 18");
  // From here on the current copy is changed and the initial one kept, so a reader or writer that
  // mixed up the two would fail the round trip.
  t.strTableau[3][2] = " 1/3";
  t.dblTableau[3][2] = 1.0 / 3;
  t.dblRL[2] = -2.5e-7;
  t.strFRL = "-1234.5";
  // Fifteen significant digits, as many as a number line carries, whereas the 1/3 above needs more
  // and comes back slightly different. The text of this cell is deliberately another number, which
  // shows that text and value travel separately.
  t.dblFRL = -1234.56789012345;
  // Column 14 is the last one, so an F row block cut one column short would lose this value.
  t.dblRij_F[14] = 6.02214076e23;
  t.intBasis[1] = 2;
  t.intTableauNr = 4;
  t.blnBreuken = kTrue;
  t.intEersteRij = 2;
  t.intEersteKolom = 7;
  return t;
}

// Counts 11 header lines, then four lines for each F row cell and for the F value, two for the
// basis of each row, and four for each matrix cell and right-hand side. The four are the current
// text, the initial text, the current number and the initial number. With 2 rows and 4 columns
// this is 11 + 16 + 4 + 4 + 32 + 8 = 75; with 8 rows and 14 columns it is 567.
int ExpectedLineCount(const Tableau& t) {
  const int k = t.NrKolommen();
  const int v = t.NrVglen();
  return 11 + 4 * k + 4 + 2 * v + 4 * v * k + 4 * v;
}

// Overwrites everything a file carries, in the used part of the arrays.
void Scramble(Tableau& t) {
  // The loops use the tableau's own counts as their bounds, so cells outside the used part keep
  // what they held. A file does not carry those cells, and a reader cannot be expected to restore
  // them.
  for (int j = 1; j <= t.NrKolommen(); ++j) {
    t.strRij_F[j] = t.strBeginRij_F[j] = "?";
    t.dblRij_F[j] = t.dblBeginRij_F[j] = 77;
    for (int i = 1; i <= t.NrVglen(); ++i) {
      t.strTableau[i][j] = t.strBeginTableau[i][j] = "?";
      t.dblTableau[i][j] = t.dblBeginTableau[i][j] = 77;
    }
  }
  for (int i = 1; i <= t.NrVglen(); ++i) {
    t.strRL[i] = t.strBeginRL[i] = "?";
    t.dblRL[i] = t.dblBeginRL[i] = 77;
    t.intBasis[i] = t.intBeginBasis[i] = 9;
  }
  t.strFRL = t.strBeginFRL = "?";
  t.dblFRL = t.dblBeginFRL = 77;
  // The counts are overwritten after the loops above, because NrKolommen and NrVglen are worked
  // out from them. Set to 1 any earlier, they would shrink the loops and leave most cells
  // unscrambled, and a reader that skipped those cells would go unnoticed.
  t.NrBeslisVar = t.NrKleinerGelijkVglen = 1;
  t.NrGroterGelijkVglen = t.NrGelijkVglen = t.NrSurplusVar = t.NrSlackVar = 0;
  t.NrKunstmatigeVar = 0;
  t.BigM = 5;
  t.intTableauNr = 99;
  t.blnBreuken = kFalse;
  t.intEersteRij = t.intEersteKolom = 1;
}

// Reads the file into a model scrambled first, so that every field must come from the file.
void ExpectOpensAs(const fs::path& path, const Tableau& expected, double tolerance = 0) {
  // Starting from a copy of the expected model keeps what a file does not carry, such as cells
  // outside the used part, equal on both sides. Differences can then compare whole models.
  Tableau read = expected;
  Scramble(read);
  // A failed ASSERT in a helper leaves the helper only; the calling test goes on with its next
  // case. The tolerance is meant for values that need more than 15 digits; the default of 0
  // demands equal numbers.
  ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
  EXPECT_EQ(Differences(expected, read, tolerance), kNone);
}

// The example saved, as its CR LF lines.
std::vector<std::string> SavedExampleLines(const TempFolder& folder) {
  Tableau t = ExampleTableau();
  const fs::path path = folder / "voorbeeld.tbl";
  // EXPECT and not ASSERT, because an ASSERT returns without a value and so does not compile in a
  // function that returns one.
  EXPECT_EQ(SchrijfTableau(t, path.string()).status, Status::kOk);
  return CrLfLines(ReadBytes(path));
}

// ---- Writing ----

TEST(TableauFile, ExampleStartTableauHasItsSeventyFiveLines) {
  TempFolder folder;
  Tableau t = ExampleTableau();
  const fs::path path = folder / "voorbeeld.tbl";
  ASSERT_EQ(SchrijfTableau(t, path.string()).status, Status::kOk);
  const std::string bytes = ReadBytes(path);
  const std::vector<std::string> lines = CrLfLines(bytes);

  ASSERT_EQ(lines.size(), 75u);
  EXPECT_EQ(static_cast<int>(lines.size()), ExpectedLineCount(t));
  // CrLfLines gives the same 75 lines whether or not the last one is closed, so the closing CR LF
  // needs a check of its own.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
  const std::pair<int, const char*> expected[] = {
      {1, "Tablaris"}, {2, " 1 "},   {3, " 2 "}, {4, " 0 "},  {5, " 2 "},  {6, " 0 "},
      {7, " 0 "},      {8, " 100 "}, {9, "0"},   {10, " 1 "}, {11, " 1 "}, {12, " -3"},
      {13, " -3"},     {14, "-3"},   {15, "-3"}, {16, " -2"}, {17, " -2"}, {18, "-2"},
      {20, " 0"},      {28, " 0"},   {30, " 0"}, {32, " 3 "}, {33, " 3 "}, {34, " 4 "},
      {35, " 4 "},     {36, " 1"},   {39, " 1"}, {44, " 1"},  {47, " 1"},  {48, " 0"},
      {56, " 3"},      {59, " 3"},   {68, " 4"}, {71, " 4"},  {72, " 6"},  {75, " 6"},
  };
  for (const auto& [number, text] : expected) {
    EXPECT_EQ(lines[number - 1], text) << "line " << number;
  }
}

TEST(TableauFile, SaveThenOpenReproducesTheModel) {
  TempFolder folder;
  for (Tableau source : {ExampleTableau(), BigMTableau()}) {
    SCOPED_TRACE(source.NrKolommen());
    const fs::path path = folder / "heen-en-terug.tbl";
    ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
    EXPECT_EQ(static_cast<int>(CrLfLines(ReadBytes(path)).size()), ExpectedLineCount(source));

    // The tolerance is needed for the 1/3 in the Big-M model, which 15 digits cannot give back
    // exactly.
    ExpectOpensAs(path, source, 1e-14);
  }
}

// Windows-1252 where it holds every text; UTF-8 for the whole file otherwise, and also when
// the Windows-1252 bytes would themselves pass for UTF-8.
TEST(TableauFile, TextsChooseTheEncodingAndComeBack) {
  struct Case {
    const char* name;
    std::string text;
    std::string line;  // line 12 as written
  };
  // A bare E3 or 80 is not valid UTF-8, so those files can be recognised as Windows-1252. The last
  // text is different: in Windows-1252 it would be the bytes C3 A3, which are also the UTF-8 form
  // of a-tilde, and it would come back as that one letter. It is therefore written as UTF-8.
  const Case cases[] = {
      {"ASCII", " 7", " 7"},
      {"a-tilde", "2\xC3\xA3", "2\xE3"},
      {"euro sign", "\xE2\x82\xAC", "\x80"},
      {"square root, beyond the code page",
       "\xE2\x88\x9A"
       "2",
       "\xE2\x88\x9A"
       "2"},
      {"Windows-1252 bytes that read as UTF-8", "\xC3\x83\xC2\xA3", "\xC3\x83\xC2\xA3"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau source = ExampleTableau();
    source.strRij_F[1] = c.text;
    const fs::path path = folder / "tekst.tbl";
    ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
    // Compares the raw bytes before the file is opened again. A writer and a reader that agreed on
    // a wrong encoding would pass the round trip alone.
    EXPECT_EQ(CrLfLines(ReadBytes(path))[11], c.line);

    Tableau read;
    ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
    EXPECT_EQ(read.strRij_F[1], c.text);
  }
}

// A parameter text may hold a line feed. The file's lines end in CR LF, so a lone LF or CR is
// part of its line; only a text holding CR LF itself could not be told from two lines.
TEST(TableauFile, TextsWithALoneLineFeedOrCarriageReturnComeBack) {
  const std::pair<const char*, std::string> cases[] = {
      {"line feed inside", " 1\n2"},        {"line feed alone", "\n"},
      {"leading line feed", "\n 3"},        {"carriage return inside", " 1\r2"},
      {"trailing carriage return", " 4\r"}, {"both, apart", "\r 5\n"},
  };
  TempFolder folder;
  const fs::path path = folder / "regeleinde.tbl";
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    Tableau source = ExampleTableau();
    source.strRij_F[1] = text;
    // The same text also goes into the matrix block, in an initial cell, so that the rule is tried
    // beyond the F row.
    source.strBeginTableau[2][2] = text;
    ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
    const std::vector<std::string> lines = CrLfLines(ReadBytes(path));
    // If a lone CR or LF ended a line, the count would still hold here, since CrLfLines ignores
    // it; what this rules out is a writer that turns a lone one into CR LF. Reading such a text
    // back is checked by ExpectOpensAs.
    ASSERT_EQ(static_cast<int>(lines.size()), ExpectedLineCount(source));
    EXPECT_EQ(lines[11], text);

    ExpectOpensAs(path, source);
  }
}

// The title line's end is the file's: in a file of CR LF lines a lone LF or CR is text, and in
// a file edited to LF or CR lines the other character is.
TEST(TableauFile, TheTitleLinesEndIsTheFilesLineEnd) {
  TempFolder folder;
  const std::vector<std::string> lines = SavedExampleLines(folder);
  const struct {
    const char* name;
    std::string end;
    std::string text;  // the first text line, which holds the other line ends
  } cases[] = {
      {"CR LF lines, a text with LF", "\r\n", " 1\n2"},
      {"CR LF lines, a text with CR", "\r\n", " 1\r2"},
      {"LF lines, a text with CR", "\n", " 1\r2"},
      {"CR lines, a text with LF", "\r", " 1\n2"},
  };
  const fs::path path = folder / "bewerkt.tbl";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    // Every line gets the chosen end, the title included, and the text at index 11 holds the other
    // character. In the LF file the text " 1\r2" must stay one line: splitting at its CR would
    // shift every line after it by one.
    for (std::size_t i = 0; i < lines.size(); ++i)
      bytes += (i == 11 ? c.text : lines[i]) + c.end;
    WriteBytes(path, bytes);
    Tableau expected = ExampleTableau();
    expected.strRij_F[1] = c.text;
    ExpectOpensAs(path, expected);
  }
}

// A text the engine left to be written from its value is saved as the cell shows it.
TEST(TableauFile, SavesARebuiltTextAsShown) {
  TempFolder folder;
  Tableau t = ExampleTableau();
  t.dblRij_F[1] = 0.5;
  // The cell now holds a value whose text has yet to be written out, so saving has to produce that
  // text itself. Text and number lines differ in form: the cell shows a zero before the point and
  // the number line does not.
  t.strRij_F[1].DeferDecimal(0.5);
  const fs::path path = folder / "herbouwd.tbl";
  ASSERT_EQ(SchrijfTableau(t, path.string()).status, Status::kOk);
  const std::vector<std::string> lines = CrLfLines(ReadBytes(path));
  EXPECT_EQ(lines[11], " 0.5");  // the cell's decimal form
  EXPECT_EQ(lines[13], " .5");   // the number line's form
}

TEST(TableauFile, SaveRefusesAModelItCouldNotReadBack) {
  struct Case {
    const char* name;
    std::function<void(Tableau&)> spoil;
    std::string description;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Counts come first in the messages: 2 + 9 rows make 11, and 29 + 2 columns make 31. The
  // overflow case expects 2 + 32767 + 32767 = 65536, a sum that in 16 bits would wrap round to 0
  // and look like an empty tableau.
  const Case cases[] = {
      {"11 rows", [](Tableau& t) { t.NrGelijkVglen = 9; },
       "Het tableau kan niet worden opgeslagen. Het tableau heeft 11 vergelijkingen; er passen "
       "er ten hoogste 10."},
      {"31 columns", [](Tableau& t) { t.NrBeslisVar = 29; },
       "Het tableau kan niet worden opgeslagen. Het tableau heeft 31 kolommen; er passen er ten "
       "hoogste 30."},
      {"negative count", [](Tableau& t) { t.NrSurplusVar = -1; },
       "Het tableau kan niet worden opgeslagen. Het aantal surplusvariabelen is negatief (-1)."},
      {"rows that overflow 16 bits",
       [](Tableau& t) { t.NrGroterGelijkVglen = t.NrGelijkVglen = 32767; },
       "Het tableau kan niet worden opgeslagen. Het tableau heeft 65536 vergelijkingen; er "
       "passen er ten hoogste 10."},
      {"NaN in the matrix", [](Tableau& t) { t.dblTableau[2][3] = std::nan(""); },
       "Het tableau kan niet worden opgeslagen. Rij 2, kolom 3: het getal is te groot of "
       "ongedefinieerd."},
      {"infinity in an initial right-hand side", [inf](Tableau& t) { t.dblBeginRL[1] = -inf; },
       "Het tableau kan niet worden opgeslagen. Rechterlid van rij 1 van het begintableau: het "
       "getal is te groot of ongedefinieerd."},
      {"CR LF in a text", [](Tableau& t) { t.strRij_F[2] = " 1\r\n2"; },
       "Het tableau kan niet worden opgeslagen. F-rij, kolom 2: de tekst bevat een regeleinde."},
      {"text beyond the file limit",
       [](Tableau& t) { t.strRL[1] = std::string(kMaxTableauFileBytes, '1'); },
       "Het tableau kan niet worden opgeslagen. Het bestand zou te groot worden."},
  };
  TempFolder folder;
  const fs::path path = folder / "bestaand.tbl";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target is written anew for each case, so the checks below prove that each refusal came
    // before the old file was touched.
    WriteBytes(path, "oud");
    Tableau t = ExampleTableau();
    c.spoil(t);
    const Tableau before = t;
    const FileResult result = SchrijfTableau(t, path.string());
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_EQ(result.description, c.description);
    // Saving must not alter the model even when it is refused. Such a model may hold a NaN, so a
    // plain == on its values would not do for the check; Differences has to treat two equal NaNs
    // as no difference.
    EXPECT_EQ(Differences(before, t), kNone);
    EXPECT_EQ(ReadBytes(path), "oud");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"bestaand.tbl"});
  }
}

// The 15-digit text of the largest doubles rounds up beyond the range. The writer rounds such a
// value toward zero, so that what it writes opens again; the reader takes the largest doubles.
TEST(TableauFile, TheLargestNumbersAreWrittenSoThatTheyOpenAgain) {
  const double max = std::numeric_limits<double>::max();
  const struct {
    const char* name;
    double value;
    const char* line;  // line 30, the objective value
  } cases[] = {
      {"the largest double", max, " 1.79769313486231E+308"},
      {"its negative", -max, "-1.79769313486231E+308"},
      {"one whose text rounds up", 1.7976931348623155e308, " 1.79769313486231E+308"},
      {"the largest 15-digit number", 1.79769313486231e308, " 1.79769313486231E+308"},
      {"one that rounds down as ever", 1.7976931348623e308, " 1.7976931348623E+308"},
  };
  TempFolder folder;
  const fs::path path = folder / "grootst.tbl";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau source = ExampleTableau();
    source.dblFRL = c.value;
    ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
    EXPECT_EQ(CrLfLines(ReadBytes(path))[29], c.line);
    Tableau read;
    ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
    // The value read is that of the written text, which for the cut cases is a little smaller in
    // size than the value saved. Comparing with the saved value would fail.
    EXPECT_EQ(read.dblFRL, LeadingNumber(c.line));
  }

  std::vector<std::string> lines = SavedExampleLines(folder);
  // Seventeen digits, more than the writer puts out, name the largest double exactly. The reader
  // must accept it from a file made elsewhere.
  lines[29] = "-1.7976931348623157E+308";
  WriteBytes(path, JoinedCrLf(lines));
  Tableau read;
  ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
  EXPECT_EQ(read.dblFRL, -max);
}

// Every model a learner or a page can reach either saves to a file that opens again to the
// same model, or is refused with a message. A script sets counts that take effect only at
// prmShow, and may save before that.
TEST(TableauFile, WhatSavesOpensAgain) {
  const struct {
    const char* name;
    std::function<void(Tableau&)> script;
    std::string refusal;  // empty: it saves
  } cases[] = {
      {"the example as set up", [](Tableau&) {}, ""},
      {"fewer decision variables, the basis unchanged", [](Tableau& t) { t.NrBeslisVar = 1; },
       "Het tableau kan niet worden opgeslagen. De basis van rij 2 moet tussen 0 en 3 liggen, "
       "niet 4."},
      {"a <= row more, without a basis yet", [](Tableau& t) { t.NrKleinerGelijkVglen = 3; }, ""},
      {"a >= row more, the surplus count as it was", [](Tableau& t) { t.NrGroterGelijkVglen = 1; },
       ""},
      {"fewer rows and columns while scrolled to the end",
       [](Tableau& t) {
         t.NrKleinerGelijkVglen = 10;
         t.RecomputeDerivedCounts();
         InitTableau(t);
         // Ten rows and twelve columns allow a window to start at row 4 and column 8 at the
         // latest. When the row count then drops to 2 this position lies outside the tableau, and
         // what is saved must still open as the same model.
         t.intEersteRij = 4;
         t.intEersteKolom = 8;
         t.NrKleinerGelijkVglen = 2;
       },
       ""},
      {"a text holding a line feed",
       [](Tableau& t) {
         ControlState control;
         ApplyParameterText(t, control, ParameterText::kDLfunctie, " -3\n, -2");
       },
       ""},
      {"the largest double",
       [](Tableau& t) { t.dblBeginRL[2] = std::numeric_limits<double>::max(); }, ""},
  };
  TempFolder folder;
  const fs::path path = folder / "opgeslagen.tbl";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau saved = ExampleTableau();
    c.script(saved);
    const FileResult result = SchrijfTableau(saved, path.string());
    if (!c.refusal.empty()) {
      EXPECT_EQ(result.status, Status::kFailed);
      EXPECT_EQ(result.description, c.refusal);
      // The path may still hold the file of an earlier case, so reading it after a refusal would
      // prove nothing.
      continue;
    }
    ASSERT_EQ(result.status, Status::kOk) << result.description;
    // The largest double comes back cut to 15 digits, about 3e-15 of its own size away, so an
    // exact comparison would fail for that case.
    ExpectOpensAs(path, saved, 1e-14);
  }
}

TEST(TableauFile, SaveReplacesTheTargetWhole) {
  TempFolder folder;
  const fs::path path = folder / "bestaand.tbl";
  // The old file is far longer than the new one. Overwriting it in place without cutting it off
  // would leave a tail of x behind the tableau.
  WriteBytes(path, std::string(100000, 'x'));
  // These permissions differ from what a new file usually gets, so the check at the end shows that
  // the save carried them over to the file that took the old one's place.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Tableau t = ExampleTableau();

  ASSERT_EQ(SchrijfTableau(t, path.string()).status, Status::kOk);
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(CrLfLines(bytes).size(), 75u);
  EXPECT_EQ(bytes.find('x'), std::string::npos);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"bestaand.tbl"});
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TableauFile, SaveThroughALinkReplacesTheFileItPointsTo) {
  TempFolder folder;
  const fs::path real = folder / "echt.tbl";
  const fs::path link = folder / "link.tbl";
  WriteBytes(real, "oud");
  fs::create_symlink(real, link);
  Tableau t = ExampleTableau();

  ASSERT_EQ(SchrijfTableau(t, link.string()).status, Status::kOk);
  // Renaming a new file onto the link itself would turn the link into a plain file and leave the
  // real one with its old contents. The save has to find the target of the link first and replace
  // that.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(CrLfLines(ReadBytes(real)).size(), 75u);
}

// A link that leads to no file yet is followed too: the save makes the file it names.
TEST(TableauFile, SaveThroughALinkToNoFileYetMakesTheFileItNames) {
  TempFolder folder;
  fs::create_directory(folder / "sub");
  const fs::path link = folder / "link.tbl";
  // The target is relative, so it counts from the folder of the link and not from the working
  // directory of the test program.
  fs::create_symlink("sub/nieuw.tbl", link);
  Tableau t = ExampleTableau();

  ASSERT_EQ(SchrijfTableau(t, link.string()).status, Status::kOk);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "sub/nieuw.tbl");
  EXPECT_EQ(CrLfLines(ReadBytes(folder / "sub" / "nieuw.tbl")).size(), 75u);
  // The link and the folder sub are still the only entries here, so no temporary file stayed
  // beside the link.
  EXPECT_EQ(folder.Names().size(), 2u);
}

// A pipe would block the reader and be replaced by the writer.
TEST(TableauFile, SaveReportsAPlaceItCannotWrite) {
  TempFolder folder;
  fs::create_directory(folder / "map.tbl");
  ASSERT_EQ(::mkfifo((folder / "pijp.tbl").c_str(), 0600), 0);
  const std::string missingFolder = (folder / "ontbreekt" / "t.tbl").string();
  const std::string aFolder = (folder / "map.tbl").string();
  const std::string aPipe = (folder / "pijp.tbl").string();
  // /proc exists but takes no new file, and answers as if the folder were missing.
  const std::string inProc = "/proc/tablaris.tbl";
  // The last name is built with an explicit length of 7, because a plain C string would end at the
  // NUL and name the file "a". System calls stop there too, so the save has to refuse such a name
  // before it passes it on.
  const std::pair<std::string, std::string> cases[] = {
      {missingFolder, "Pad niet gevonden: " + missingFolder},
      {aFolder, "Dit is een map, geen bestand: " + aFolder},
      {aPipe, "Dit is geen gewoon bestand: " + aPipe},
      {"", "Geen bestandsnaam opgegeven."},
      {inProc, "In deze map kan geen bestand worden gemaakt: " + inProc},
      {(folder / std::string("a\0b.tbl", 7)).string(),
       "De bestandsnaam bevat een teken dat niet in een naam mag (teken 0)."},
  };
  for (const auto& [path, description] : cases) {
    SCOPED_TRACE(path);
    Tableau t = ExampleTableau();
    const FileResult result = SchrijfTableau(t, path);
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_EQ(result.description, description);
    // The folder and the pipe made above are the two entries. A third would be a temporary file
    // left by a refused save.
    EXPECT_EQ(folder.Names().size(), 2u);
    EXPECT_TRUE(fs::is_empty(folder / "map.tbl"));
    EXPECT_TRUE(fs::is_fifo(aPipe));
  }
}

// A name longer than a folder entry may be: the temporary file beside it is written, and only
// the rename onto the name fails, whoever runs the test (root ignores permissions).
TEST(TableauFile, SaveWhoseRenameFailsLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string tooLong = (folder / (std::string(300, 'n') + ".tbl")).string();
  Tableau t = ExampleTableau();
  const FileResult result = SchrijfTableau(t, tooLong);
  EXPECT_EQ(result.status, Status::kFailed);
  EXPECT_EQ(result.description, "De bestandsnaam is te lang: " + tooLong);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// A save killed half-way leaves its empty temporary file. The next save to that folder removes
// such leftovers of its own naming that are older than itself, and nothing else: not a fresh
// one, which another save may be writing, nor a name that only looks like one.
TEST(TableauFile, ASaveRemovesOldTemporaryFilesOfItsOwnAndNothingElse) {
  TempFolder folder;
  // The names that are removed consist of .tablaris-, eight lower-case hex digits, a number and
  // .tmp. The two here try the lowest and highest number, 0 and 99; the list below breaks one part
  // of the pattern at a time, with 100 just past the range and 01 with a leading zero.
  const std::vector<std::string> leftovers = {".tablaris-0123abcd-0.tmp",
                                              ".tablaris-ffffffff-99.tmp"};
  const std::vector<std::string> lookAlikes = {
      ".tablaris-0123ABCD-0.tmp",   ".tablaris-0123abc-0.tmp",
      ".tablaris-0123abcd-100.tmp", ".tablaris-0123abcd-01.tmp",
      ".tablaris-0123abcd-.tmp",    ".tablaris-0123abcd-0.TMP",
      ".tablaris-0123abcd-0",       ".tablaris-0123abcd-0.tmp.bak",
      "tablaris-0123abcd-0.tmp",    "werk.tbl"};
  const std::string fresh = ".tablaris-89abcdef-1.tmp";
  const std::string ofOurNameAFolder = ".tablaris-00000000-2.tmp";
  const std::string ofOurNameALink = ".tablaris-00000000-3.tmp";  // to an old file
  // Two hours is old enough to count as left behind. The fresh file gets no such time, since a
  // recent one may belong to a save that is still running.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const auto* names : {&leftovers, &lookAlikes}) {
    for (const std::string& name : *names) {
      WriteBytes(folder / name, "");
      fs::last_write_time(folder / name, old);
    }
  }
  WriteBytes(folder / fresh, "");
  fs::create_directory(folder / ofOurNameAFolder);
  fs::last_write_time(folder / ofOurNameAFolder, old);
  // The link points to werk.tbl, a regular file with an old time. A clean-up that followed links
  // would take it for a leftover, so the entry itself has to be looked at.
  fs::create_symlink("werk.tbl", folder / ofOurNameALink);
  fs::create_directory(folder / "elders");
  Tableau t = ExampleTableau();
  ASSERT_EQ(SchrijfTableau(t, (folder / "elders" / "ander.tbl").string()).status, Status::kOk);
  // The save into elders must leave this folder alone: 2 leftovers, 10 look-alikes, and the fresh
  // file, the folder, the link and elders make 16 entries.
  EXPECT_EQ(folder.Names().size(), leftovers.size() + lookAlikes.size() + 4) << "another folder";

  ASSERT_EQ(SchrijfTableau(t, (folder / "les.tbl").string()).status, Status::kOk);
  std::vector<std::string> expected = lookAlikes;
  // The two leftovers are missing from this list and les.tbl is new. Comparing the full list of
  // names catches both a file wrongly removed and a temporary file that stayed.
  expected.insert(expected.end(), {fresh, ofOurNameAFolder, ofOurNameALink, "elders", "les.tbl"});
  std::vector<std::string> names = folder.Names();
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

// ---- Reading ----

// Line ends and byte order marks that other editors leave behind.
TEST(TableauFile, ReadsOtherLineEndsAndUtf8WithAMark) {
  TempFolder folder;
  const std::vector<std::string> lines = SavedExampleLines(folder);
  auto joined = [&](const std::string& end) {
    std::string bytes;
    for (const std::string& line : lines)
      bytes += line + end;
    return bytes;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"LF", joined("\n")},
      {"CR", joined("\r")},
      {"no end after the last line", joined("\r\n").substr(0, joined("\r\n").size() - 2)},
      {"UTF-8 byte order mark", "\xEF\xBB\xBF" + joined("\r\n")},
  };
  const Tableau example = ExampleTableau();
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const fs::path path = folder / "anders.tbl";
    WriteBytes(path, bytes);
    ExpectOpensAs(path, example);
  }
}

TEST(TableauFile, ReadsWindows1252Texts) {
  TempFolder folder;
  std::vector<std::string> lines = SavedExampleLines(folder);
  lines[11] = "2\xE3";
  lines[12] = "\x80 5";
  const fs::path path = folder / "ansi.tbl";
  WriteBytes(path, JoinedCrLf(lines));

  Tableau read;
  ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
  EXPECT_EQ(read.strRij_F[1], "2\xC3\xA3");
  EXPECT_EQ(read.strBeginRij_F[1], "\xE2\x82\xAC 5");
}

TEST(TableauFile, IntegerLinesAreWhole16BitNumbers) {
  // A half goes to the even neighbour: 4.5 becomes 4, 5.5 becomes 6 and -2.5 becomes -2. Blanks
  // and tabs around the number are allowed, but anything else after it, as in "5 apples" or "1 2",
  // refuses the line. The range ends at -32768 and 32767, so 32768 is refused rather than wrapped.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {" 5 ", 5},
      {"5", 5},
      {"-3 ", -3},
      {"\t+7\t", 7},
      {" 4.5 ", 4},
      {" 5.5 ", 6},
      {"-2.5", -2},
      {"1E1", 10},
      {" 32767 ", 32767},
      {"-32768 ", -32768},
      {" 32768 ", std::nullopt},
      {"1E999", std::nullopt},
      {"", std::nullopt},
      {"een", std::nullopt},
      {"5 apples", std::nullopt},
      {"&H10", std::nullopt},
      {"1 2", std::nullopt},
      {"1E", std::nullopt},
      {".", std::nullopt},
  };
  TempFolder folder;
  std::vector<std::string> lines = SavedExampleLines(folder);
  const fs::path path = folder / "geheel.tbl";
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    lines[1] = text;  // the tableau number
    WriteBytes(path, JoinedCrLf(lines));
    Tableau read;
    // A number that no case uses, so a refused line that still changed the model, or an accepted
    // one that did not, can be told apart.
    read.intTableauNr = 1234;
    const FileResult result = LeesTableau(read, path.string());
    if (value) {
      EXPECT_EQ(result.status, Status::kOk);
      EXPECT_EQ(read.intTableauNr, *value);
    } else {
      EXPECT_EQ(result.status, Status::kFailed);
      // rfind with position 0 tests whether the description starts with this text. The rest of the
      // message differs between a line that is no number and one out of range.
      EXPECT_EQ(result.description.rfind("Regel 2: ", 0), 0u) << result.description;
      EXPECT_EQ(read.intTableauNr, 1234);
    }
  }
}

// A basis names a column of the tableau, or 0 for a row without a basic variable.
TEST(TableauFile, BasisLinesNameAColumnOfTheTableauOrNone) {
  const struct {
    int line;  // 32 and 33: row 1, current and initial; 34: row 2
    const char* text;
    std::optional<int> basis;
    const char* description;
  } cases[] = {
      {32, " 0 ", 0, ""},
      {33, " 0 ", 0, ""},
      {34, " 4 ", 4, ""},
      {32, " 1 ", 1, ""},
      {32, "-5 ", std::nullopt, "Regel 32: de basis van rij 1 moet tussen 0 en 4 liggen, niet -5."},
      {34, " 5 ", std::nullopt, "Regel 34: de basis van rij 2 moet tussen 0 en 4 liggen, niet 5."},
      {33, " 25 ", std::nullopt,
       "Regel 33: de basis van rij 1 van het begintableau moet tussen 0 en 4 liggen, niet 25."},
      {34, " 99 ", std::nullopt,
       "Regel 34: de basis van rij 2 moet tussen 0 en 4 liggen, niet 99."},
      {32, " 32767 ", std::nullopt,
       "Regel 32: de basis van rij 1 moet tussen 0 en 4 liggen, niet 32767."},
  };
  TempFolder folder;
  const fs::path path = folder / "basis.tbl";
  const std::vector<std::string> good = SavedExampleLines(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + c.text);
    std::vector<std::string> lines = good;
    lines[c.line - 1] = c.text;
    WriteBytes(path, JoinedCrLf(lines));
    // This model has 14 columns and the file 4. A basis of 5 would fit the model but not the file,
    // so the limit in the message must come from the counts just read.
    Tableau model = BigMTableau();
    const Tableau before = model;
    const FileResult result = LeesTableau(model, path.string());
    EXPECT_EQ(result.description, c.description);
    if (c.basis) {
      ASSERT_EQ(result.status, Status::kOk);
      const int row = c.line < 34 ? 1 : 2;
      EXPECT_EQ(c.line == 33 ? model.intBeginBasis[row] : model.intBasis[row], *c.basis);
    } else {
      EXPECT_EQ(result.status, Status::kFailed);
      EXPECT_EQ(Differences(before, model), kNone);
    }
  }
}

// A count sizes the blocks that follow, so it is never rounded: " 2.7 " read as 3 would shift
// every line after it.
TEST(TableauFile, CountLinesHoldWholeNumbers) {
  const std::pair<const char*, bool> cases[] = {
      {" 2 ", true}, {"2", true},      {"\t2\t", true},  {" 2.0 ", true}, {"2E0", true},
      {"+2", true},  {" 2.7 ", false}, {" 1.5 ", false}, {"2.5", false},  {" 2.0000001 ", false},
  };
  TempFolder folder;
  const fs::path path = folder / "aantal.tbl";
  const std::vector<std::string> good = SavedExampleLines(folder);
  for (int line : {3, 5}) {  // NrBeslisVar and NrKleinerGelijkVglen, both 2
    for (const auto& [text, whole] : cases) {
      SCOPED_TRACE(std::to_string(line) + ":" + text);
      std::vector<std::string> lines = good;
      lines[line - 1] = text;
      WriteBytes(path, JoinedCrLf(lines));
      const Tableau example = ExampleTableau();
      Tableau model = example;
      // Scrambled first, so an accepted file has to restore every field, and a refused one has to
      // leave the scrambled values as they are.
      Scramble(model);
      const Tableau before = model;
      const FileResult result = LeesTableau(model, path.string());
      if (whole) {
        ASSERT_EQ(result.status, Status::kOk) << result.description;
        EXPECT_EQ(Differences(example, model), kNone);
      } else {
        EXPECT_EQ(result.status, Status::kFailed);
        EXPECT_EQ(result.description, "Regel " + std::to_string(line) +
                                          ": hier hoort een geheel getal te staan, niet \"" + text +
                                          "\".");
        EXPECT_EQ(Differences(before, model), kNone);
      }
    }
  }
}

TEST(TableauFile, FractionLineSetsTheModeOnlyForZeroOrOne) {
  const struct {
    const char* line;
    Bool16 before;
    Bool16 after;
  } cases[] = {
      {"0", kTrue, kFalse},  {"1", kFalse, kTrue},   {"2", kTrue, kTrue},
      {"2", kFalse, kFalse}, {" 1", kFalse, kFalse}, {"-1", kFalse, kFalse},
  };
  TempFolder folder;
  std::vector<std::string> lines = SavedExampleLines(folder);
  const fs::path path = folder / "breuken.tbl";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    lines[8] = c.line;
    WriteBytes(path, JoinedCrLf(lines));
    Tableau read;
    read.blnBreuken = c.before;
    ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
    EXPECT_EQ(read.blnBreuken, c.after);
  }
}

// A position past the last full window would show cells outside the tableau.
TEST(TableauFile, WindowPositionIsKeptInsideTheTableau) {
  const struct {
    const char* rij;
    const char* kolom;
    int eersteRij;
    int eersteKolom;
  } cases[] = {
      {" 2 ", " 7 ", 2, 7},
      {" 3 ", " 11 ", 2, 10},
      {" 0 ", "-5 ", 1, 1},
  };
  TempFolder folder;
  Tableau source = BigMTableau();  // 8 rows and 14 columns: windows 1..2 and 1..10
  const fs::path path = folder / "venster.tbl";
  ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
  std::vector<std::string> lines = CrLfLines(ReadBytes(path));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kolom);
    lines[9] = c.rij;
    lines[10] = c.kolom;
    WriteBytes(path, JoinedCrLf(lines));
    Tableau read;
    ASSERT_EQ(LeesTableau(read, path.string()).status, Status::kOk);
    EXPECT_EQ(read.intEersteRij, c.eersteRij);
    EXPECT_EQ(read.intEersteKolom, c.eersteKolom);
  }
}

// Every fault leaves the model exactly as it was, with a message for the learner.
TEST(TableauFile, FaultyFilesLeaveTheModelUntouched) {
  TempFolder folder;
  const std::vector<std::string> good = SavedExampleLines(folder);
  const fs::path path = folder / "fout.tbl";
  // Takes the line number as the messages count it, from 1, and changes a fresh copy, so each case
  // has exactly one fault.
  auto with = [&](int number, const std::string& text) {
    std::vector<std::string> lines = good;
    lines[number - 1] = text;
    return JoinedCrLf(lines);
  };
  auto firstLines = [&](int count) {
    return JoinedCrLf(std::vector<std::string>(good.begin(), good.begin() + count));
  };
  struct Case {
    const char* name;
    std::string bytes;
    Status status;
    std::string description;
  };
  // A wrong title gives kNotTableau without a message; what is wrong after a right title gives
  // kFailed with one. A file cut after n lines is reported at line n + 1, the first one that is
  // not there. A quoted text is shortened after 30 characters, and control characters in it are
  // written as their number, so the message stays on one line.
  const Case cases[] = {
      {"title with a trailing blank", with(1, "Tablaris "), Status::kNotTableau, ""},
      {"another file", "Hallo\r\n", Status::kNotTableau, ""},
      {"empty file", "", Status::kFailed,
       "Het bestand houdt op voor het einde van het tableau (regel 1)."},
      {"cut short in the matrix block", firstLines(40), Status::kFailed,
       "Het bestand houdt op voor het einde van het tableau (regel 41)."},
      {"cut short after the header", firstLines(11), Status::kFailed,
       "Het bestand houdt op voor het einde van het tableau (regel 12)."},
      {"11 rows", with(6, " 9 "), Status::kFailed,
       "Het bestand bevat geen bruikbaar tableau. Het tableau heeft 11 vergelijkingen; er passen "
       "er ten hoogste 10."},
      {"31 columns", with(4, " 27 "), Status::kFailed,
       "Het bestand bevat geen bruikbaar tableau. Het tableau heeft 31 kolommen; er passen er "
       "ten hoogste 30."},
      {"negative count", with(7, "-1 "), Status::kFailed,
       "Het bestand bevat geen bruikbaar tableau. Het aantal =-vergelijkingen is negatief (-1)."},
      {"rows that overflow 16 bits", with(6, " 32767 "), Status::kFailed,
       "Het bestand bevat geen bruikbaar tableau. Het tableau heeft 32769 vergelijkingen; er "
       "passen er ten hoogste 10."},
      {"overflow in a number line", with(14, "1E999"), Status::kFailed,
       "Regel 14: het getal \"1E999\" is te groot."},
      {"overflow in the last line", with(75, "-1E999"), Status::kFailed,
       "Regel 75: het getal \"-1E999\" is te groot."},
      {"non-numeric integer line", with(3, "twee"), Status::kFailed,
       "Regel 3: hier hoort een geheel getal te staan, niet \"twee\"."},
      {"integer beyond 16 bits", with(8, " 40000 "), Status::kFailed,
       "Regel 8: het getal \"40000\" ligt buiten het bereik van -32768 tot 32767."},
      {"long faulty line", with(33, std::string(40, 'y') + "\xE3"), Status::kFailed,
       "Regel 33: hier hoort een geheel getal te staan, niet \"" + std::string(30, 'y') + "...\"."},
      {"a NUL in a refused line", with(2, std::string(" 1\0 ", 4)), Status::kFailed,
       "Regel 2: hier hoort een geheel getal te staan, niet \" 1<teken 0> \"."},
      {"a line feed in a count line", with(4, " 0\n"), Status::kFailed,
       "Regel 4: hier hoort een geheel getal te staan, niet \" 0<teken 10>\"."},
      {"a NUL in the title", with(1, std::string("Tablaris\0", 9)), Status::kNotTableau, ""},
      {"over the size limit", std::string(kMaxTableauFileBytes + 1, '\n'), Status::kFailed,
       "Het bestand is te groot voor een tableau (meer dan 8 MB): " + path.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, c.bytes);
    Tableau model = BigMTableau();
    const Tableau before = model;
    const FileResult result = LeesTableau(model, path.string());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.description, c.description);
    EXPECT_EQ(Differences(before, model), kNone);
  }
}

TEST(TableauFile, ReadReportsAFileItCannotOpen) {
  TempFolder folder;
  const std::string missing = (folder / "ontbreekt.tbl").string();
  const std::string aFolder = folder.path().string();
  const std::string aPipe = (folder / "pijp.tbl").string();
  ASSERT_EQ(::mkfifo(aPipe.c_str(), 0600), 0);
  const std::string aLoop = (folder / "kring.tbl").string();
  // The link names itself, so following it does not end by itself; the system gives up after a
  // number of links, and that gets a message of its own.
  fs::create_symlink("kring.tbl", aLoop);
  const std::pair<std::string, std::string> cases[] = {
      {missing, "Bestand niet gevonden: " + missing},
      {aFolder, "Dit is een map, geen bestand: " + aFolder},
      {aPipe, "Dit is geen gewoon bestand: " + aPipe},
      {aLoop,
       "Het pad loopt via te veel symbolische koppelingen, misschien in een kring: " + aLoop},
      {"", "Bestand niet gevonden: "},
      {(folder / std::string("a\0b.tbl", 7)).string(),
       "De bestandsnaam bevat een teken dat niet in een naam mag (teken 0)."},
  };
  for (const auto& [path, description] : cases) {
    SCOPED_TRACE(path);
    Tableau model = BigMTableau();
    const Tableau before = model;
    // Opening a pipe for reading normally waits for a writer, and none comes here. The reader has
    // to look at the kind of file first, or this test would hang.
    const FileResult result = LeesTableau(model, path);
    EXPECT_EQ(result.status, Status::kFailed);
    EXPECT_EQ(result.description, description);
    EXPECT_EQ(Differences(before, model), kNone);
  }
}

// ---- Commands ----

void ExpectTableauDialog(const FileDialogRequest& request, bool save) {
  EXPECT_EQ(request.save, save);
  EXPECT_EQ(request.title, save ? "Simplex tableau opslaan als..." : "Simplex tableau openen");
  EXPECT_EQ(request.filter, "Simplex tableau|*.tbl");
  EXPECT_EQ(request.fileName, "*.tbl");
  EXPECT_EQ(request.flags, 4);
}

TEST(TableauFileCommands, CancelOnlyParksTheFocus) {
  const std::pair<bool, std::function<void(EngineContext&)>> commands[] = {
      {true, mnu_Tableau_Opslaan_Als_Click},
      {false, mnu_Openen_Click},
  };
  for (const auto& [save, command] : commands) {
    SCOPED_TRACE(save);
    // No file is chosen on this face, which stands for a cancelled dialog. The recorded calls then
    // end after the focus is put back, with no message and no redraw.
    EngineFixture f;
    f.tableau = BigMTableau();
    const Tableau before = f.tableau;
    command(f.context);
    EXPECT_EQ(f.face.calls, (std::vector<std::string>{save ? "ChooseFile save" : "ChooseFile open",
                                                      "FocusTxtFocus"}));
    ASSERT_EQ(f.face.fileRequests.size(), 1u);
    ExpectTableauDialog(f.face.fileRequests[0], save);
    EXPECT_EQ(Differences(before, f.tableau), kNone);
  }
}

TEST(TableauFileCommands, FailureShowsTheDescriptionThenParksTheFocus) {
  TempFolder folder;
  // One path serves both commands, but its folder is missing: for saving that is a path that
  // cannot be found, for opening simply a file that cannot be found.
  const std::string missing = (folder / "ontbreekt" / "t.tbl").string();
  const struct {
    std::function<void(EngineContext&)> command;
    const char* dialog;
    std::string description;
  } cases[] = {
      {mnu_Tableau_Opslaan_Als_Click, "ChooseFile save", "Pad niet gevonden: " + missing},
      {mnu_Openen_Click, "ChooseFile open", "Bestand niet gevonden: " + missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    EngineFixture f;
    f.tableau = BigMTableau();
    f.face.chosenFile = missing;
    c.command(f.context);
    EXPECT_EQ(f.face.calls, (std::vector<std::string>{c.dialog, "Foutmelding " + c.description,
                                                      "FocusTxtFocus"}));
    // The text is kept in the model as well as shown, so it has to be the same in both places.
    EXPECT_EQ(f.tableau.strFoutmelding, c.description);
  }
}

TEST(TableauFileCommands, SaveAsWritesTheChosenFile) {
  TempFolder folder;
  EngineFixture f;
  f.tableau = ExampleTableau();
  f.face.chosenFile = (folder / "gekozen.tbl").string();
  mnu_Tableau_Opslaan_Als_Click(f.context);
  EXPECT_EQ(f.face.calls, (std::vector<std::string>{"ChooseFile save", "FocusTxtFocus"}));
  EXPECT_EQ(CrLfLines(ReadBytes(folder / "gekozen.tbl")).size(), 75u);
}

TEST(TableauFileCommands, OpenRunsTheStepsAfterReadingInOrder) {
  TempFolder folder;
  Tableau source = ExampleTableau();
  const fs::path path = folder / "open.tbl";
  ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
  EngineFixture f;
  f.tableau = BigMTableau();
  // A pivot belongs to the tableau that was on the screen. The file does not carry one, so opening
  // has to set both numbers back to 0 itself.
  f.tableau.intPivotRij = 2;
  f.tableau.intPivotKolom = 3;
  f.face.chosenFile = path.string();

  mnu_Openen_Click(f.context);
  // The redraw at 1 1 uses the position from the file; the model held 2 and 7 before. The scroll
  // ranges follow from its size: 4 - 5 + 1 = 0 for the columns and 2 - 7 + 1 = -4 for the rows, so
  // neither can scroll. The order is part of the check, with the menus and scroll bars set after
  // the tableau has been read.
  EXPECT_EQ(f.face.calls, (std::vector<std::string>{
                              "ChooseFile open",
                              "FocusTxtFocus",
                              "RefreshTableau 1 1",
                              "Check Breuken off",
                              "Check Invullen off",
                              "Check Invullen on",
                              "Check InvullenAfsluiten off",
                              "RefreshTableau 1 1",
                              "Enable Invullen on",
                              "Enable InvullenAfsluiten on",
                              "HScrollRange 1 0 1 gated",
                              "VScrollRange 1 -4 1 gated",
                              "Enable Grafiek on",
                              "Check Grafiek off",
                              "HideGraph",
                          }));
  EXPECT_EQ(f.tableau.intPivotRij, 0);
  EXPECT_EQ(f.tableau.intPivotKolom, 0);
  EXPECT_EQ(f.control.blnScrollen, kTrue);
}

TEST(TableauFileCommands, OpenSetsTheMenusFromTheTableau) {
  const struct {
    const char* name;
    Tableau source;
    std::int16_t tableauNr;
    bool fillIn;
    bool breuken;
    bool grafiek;
  } cases[] = {
      {"first tableau, decimals, two variables", ExampleTableau(), 1, true, false, true},
      {"third tableau, fractions, three variables", BigMTableau(), 3, false, true, false},
  };
  TempFolder folder;
  const fs::path path = folder / "menu.tbl";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau source = c.source;
    source.intTableauNr = c.tableauNr;
    source.blnBreuken = c.breuken ? kTrue : kFalse;
    ASSERT_EQ(SchrijfTableau(source, path.string()).status, Status::kOk);
    EngineFixture f;
    // The fill-in and fraction settings start at the opposite of what is expected, so a command
    // that left them alone would fail.
    f.control.blnInvullen = c.fillIn ? kFalse : kTrue;
    f.face.checked[MenuItem::kInvullen] = !c.fillIn;
    f.face.checked[MenuItem::kBreuken] = !c.breuken;
    f.face.chosenFile = path.string();

    mnu_Openen_Click(f.context);
    EXPECT_EQ(f.control.blnInvullen, c.fillIn ? kTrue : kFalse);
    EXPECT_EQ(f.face.checked[MenuItem::kInvullen], c.fillIn);
    EXPECT_EQ(f.face.checked[MenuItem::kInvullenAfsluiten], !c.fillIn);
    EXPECT_EQ(f.face.enabled[MenuItem::kInvullen], c.fillIn);
    EXPECT_EQ(f.face.enabled[MenuItem::kInvullenAfsluiten], c.fillIn);
    EXPECT_EQ(f.face.checked[MenuItem::kBreuken], c.breuken);
    EXPECT_EQ(f.face.enabled[MenuItem::kGrafiek], c.grafiek);
    EXPECT_TRUE(f.face.CallsStartingWith("Foutmelding").empty());
  }
}

// A file that is not a tableau is no failure: nothing is read and the screen is set anew.
TEST(TableauFileCommands, OpenOfAnotherFileKeepsTheModelAndSetsTheScreen) {
  TempFolder folder;
  const fs::path path = folder / "anders.tbl";
  // The blank after the title makes this a file of another kind, although the line after it looks
  // like a tableau number.
  WriteBytes(path, "Tablaris \r\n 1 \r\n");
  EngineFixture f;
  f.tableau = BigMTableau();
  Tableau expected = f.tableau;
  // The pivot is cleared even though nothing was read, so the expected model is the old one with
  // both pivot numbers at 0.
  expected.intPivotRij = expected.intPivotKolom = 0;
  f.face.chosenFile = path.string();

  mnu_Openen_Click(f.context);
  EXPECT_EQ(Differences(expected, f.tableau), kNone);
  EXPECT_TRUE(f.face.CallsStartingWith("Foutmelding").empty());
  EXPECT_EQ(f.face.Count("HideGraph"), 1);
  // The menus follow the tableau that stayed: the Big-M model is in fraction mode and is tableau
  // number 4, so fractions are checked and filling in is off.
  EXPECT_EQ(f.face.checked[MenuItem::kBreuken], true);
  EXPECT_EQ(f.face.enabled[MenuItem::kInvullen], false);
}

}  // namespace
}  // namespace tablaris
