// The tableau file's format over bytes in memory, apart from the file system: the bytes a model
// encodes to, what decodes back, and every refusal with the model left as it was.
#include "engine/file/tableau_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/model/problem_setup.h"
#include "support/tableau_differences.h"

namespace tablaris {
namespace {

using Status = FileResult::Status;

// Differences reports what differs as a list of strings. Comparing it with this empty list, rather
// than asking for empty(), makes a failing test print the fields that differ.
const std::vector<std::string> kNone;

// Binary mode keeps each CR LF as two bytes on every platform, since the bytes are compared one by
// one. A file that cannot be opened records a failure but does not stop the test, which goes on
// with an empty string.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes with line number replaced by text; the lines end in CR LF.
std::string WithLine(const std::string& bytes, int number, const std::string& text) {
  // Lines count from 1, and a number past the last line leaves the bytes as they were. The bytes
  // must end in CR LF: without it find gives npos, end + 2 wraps round to 1 and the loop starts
  // over.
  std::string edited;
  std::size_t start = 0;
  for (int line = 1; start < bytes.size(); ++line) {
    const std::size_t end = bytes.find("\r\n", start);
    edited += (line == number ? text : bytes.substr(start, end - start)) + "\r\n";
    start = end + 2;
  }
  return edited;
}

// The first count lines of the bytes.
std::string FirstLines(const std::string& bytes, int count) {
  // The end moves just past the CR LF of each line, so the result keeps its line ends and a count
  // of 0 gives nothing. The count may not exceed the lines there are, or npos + 2 wraps round to
  // 1.
  std::size_t end = 0;
  for (int line = 0; line < count; ++line)
    end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

// max 5 x1 with x1/2 <= 4, in fractions; the F row's slack cell shows text.
Tableau SmallTableau(const std::string& text) {
  // One decision variable and one <= row make a tableau of one row and two columns, x1 and its
  // slack. The derived counts are worked out from these two before InitTableau runs.
  Tableau t;
  ControlState control;
  t.NrBeslisVar = 1;
  t.NrKleinerGelijkVglen = 1;
  t.RecomputeDerivedCounts();
  InitTableau(t);
  // The F row holds the objective with its sign turned, so 5 x1 is entered as -5.
  ApplyParameterText(t, control, ParameterText::kDLfunctie, " -5");
  ApplyParameterText(t, control, ParameterText::kKleinerGelijkVglen, " 1/2");
  ApplyParameterText(t, control, ParameterText::kRL, " 4");
  t.dblTableau[1][1] = t.dblBeginTableau[1][1] = 0.5;  // as the text evaluates
  // Column 2 is the slack. Only the text is set and not a number, so it can hold characters that
  // are no number at all.
  t.strRij_F[2] = text;
  t.blnBreuken = kTrue;
  return t;
}

// The model's texts are UTF-8, where ã takes the two bytes C3 A3; a Windows-1252 file holds it as
// the single byte E3. The second text adds √, which that code page lacks, so it needs a UTF-8
// file.
const char kWindows1252Text[] = " 2\xC3\xA3";       // " 2ã": in the code page
const char kUtf8Text[] = " 2\xC3\xA3\xE2\x88\x9A";  // " 2ã√": beyond it
const char kWindows1252File[] = "klein-windows-1252.tbl";
const char kUtf8File[] = "klein-utf-8.tbl";

// A tableau of every row kind in which every field a file carries is away from its default.
Tableau MarkedWritableTableau(const std::string& text) {
  Tableau t = MarkedTableau();
  // The values set here must still pass the encoder's checks, as the tests assert that this model
  // encodes. An initial basis, for example, has to lie between 0 and the number of columns.
  t.intBeginBasis.fill(6);
  t.BigM = 250;
  t.strTableau[2][5] = text;
  return t;
}

// ---- What is written ----

TEST(TableauFormat, ASmallTableauEncodesToItsFixtureAndDecodesBack) {
  // Each direction is held against a fixture and not only against the other. A mistake made alike
  // in encoder and decoder would survive a round trip, but not this.
  const struct {
    const char* name;
    const char* text;
    const char* fixture;
  } cases[] = {
      {"Windows-1252", kWindows1252Text, kWindows1252File},
      {"UTF-8", kUtf8Text, kUtf8File},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fixture = Fixture(c.fixture);
    Tableau source = SmallTableau(c.text);
    std::string bytes;
    // EncodeTableau returns the reason for a refusal, so nullopt means that the bytes were
    // written.
    ASSERT_EQ(EncodeTableau(source, bytes), std::nullopt);
    EXPECT_EQ(bytes, fixture);

    Tableau read;
    const FileResult result = DecodeTableau(read, fixture);
    ASSERT_EQ(result.status, Status::kOk) << result.description;
    // Compared with a freshly built model and not with source, because a successful encode may
    // change the model it is given.
    EXPECT_EQ(Differences(SmallTableau(c.text), read), kNone);
  }
}

// Every field the file carries comes back, in either encoding, and encodes to the same bytes.
TEST(TableauFormat, EveryFieldComesBackInEitherEncoding) {
  const struct {
    const char* name;
    const char* text;
    std::string written;  // the text's bytes in the file
  } cases[] = {
      {"Windows-1252", kWindows1252Text, " 2\xE3"},
      {"UTF-8", kUtf8Text, kUtf8Text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau source = MarkedWritableTableau(c.text);
    std::string bytes;
    ASSERT_EQ(EncodeTableau(source, bytes), std::nullopt);
    // The CR LF on both sides shows that the text stands in the file as a whole line of its own,
    // in the bytes of the expected encoding.
    EXPECT_NE(bytes.find("\r\n" + c.written + "\r\n"), std::string::npos);

    Tableau read;
    const FileResult result = DecodeTableau(read, bytes);
    ASSERT_EQ(result.status, Status::kOk) << result.description;
    EXPECT_EQ(read.strTableau[2][5], c.text);
    std::string again;
    ASSERT_EQ(EncodeTableau(read, again), std::nullopt);
    // A field that decoding dropped would come back at its default and encode differently. This is
    // why the source must have each field away from its default: one left there could be lost
    // unnoticed.
    EXPECT_EQ(again, bytes);
  }
}

// The model becomes what its bytes decode to: the derived counts its own, the window inside.
TEST(TableauFormat, AnEncodedModelIsWhatItsBytesDecodeTo) {
  // One slack count too low, three artificial variables that do not exist and a first column of 9
  // where there are only 2. Encoding puts all three right in the source itself, and the bytes are
  // those of the unspoilt model.
  Tableau source = SmallTableau(kWindows1252Text);
  source.NrSlackVar = 0;
  source.NrKunstmatigeVar = 3;
  source.intEersteKolom = 9;
  std::string bytes;
  ASSERT_EQ(EncodeTableau(source, bytes), std::nullopt);
  EXPECT_EQ(bytes, Fixture(kWindows1252File));
  EXPECT_EQ(source.NrSlackVar, 1);
  EXPECT_EQ(source.NrKunstmatigeVar, 0);
  EXPECT_EQ(source.intEersteKolom, 1);
  Tableau read;
  ASSERT_EQ(DecodeTableau(read, bytes).status, Status::kOk);
  EXPECT_EQ(Differences(source, read), kNone);
}

// Each case spoils a good model in its own way, and the expected reason names the spot. The first
// has 1 row of its own plus 10 = rows, 11 in all, one more than fits.
TEST(TableauFormat, AModelThatCouldNotBeReadBackIsNotEncoded) {
  const char kNot[] = "Het tableau kan niet worden opgeslagen. ";
  const struct {
    const char* name;
    std::function<void(Tableau&)> spoil;
    std::string reason;
  } cases[] = {
      {"11 rows", [](Tableau& t) { t.NrGelijkVglen = 10; },
       std::string(kNot) + "Het tableau heeft 11 vergelijkingen; er passen er ten hoogste 10."},
      {"negative count", [](Tableau& t) { t.NrGroterGelijkVglen = -1; },
       std::string(kNot) + "Het aantal >=-vergelijkingen is negatief (-1)."},
      {"a basis beyond the columns", [](Tableau& t) { t.intBasis[1] = 3; },
       std::string(kNot) + "De basis van rij 1 moet tussen 0 en 2 liggen, niet 3."},
      {"NaN in the matrix", [](Tableau& t) { t.dblTableau[1][1] = std::nan(""); },
       std::string(kNot) + "Rij 1, kolom 1: het getal is te groot of ongedefinieerd."},
      {"CR LF in an initial text", [](Tableau& t) { t.strBeginRL[1] = " 4\r\n"; },
       std::string(kNot) + "Rechterlid van rij 1 van het begintableau: de tekst bevat een "
                           "regeleinde."},
      {"beyond the size limit",
       [](Tableau& t) { t.strFRL = std::string(kMaxTableauFileBytes, '1'); },
       std::string(kNot) + "Het bestand zou te groot worden."},
      {"NaN with stale derived counts and the window beyond",
       [](Tableau& t) {
         // The stale count and window would be corrected if the model were encoded. The NaN causes
         // a refusal, so they too must stay as they are: nothing is corrected before every check
         // has passed.
         t.NrSlackVar = 0;
         t.intEersteRij = 4;
         t.dblRij_F[1] = std::nan("");
       },
       std::string(kNot) + "F-rij, kolom 1: het getal is te groot of ongedefinieerd."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tableau t = SmallTableau(kWindows1252Text);
    c.spoil(t);
    // Copied after the spoiling, so that the comparison shows what the encoder did and not what
    // the case did.
    const Tableau before = t;
    // Earlier contents, which a refusal must neither clear nor add to.
    std::string bytes = "oud";
    EXPECT_EQ(EncodeTableau(t, bytes), c.reason);
    EXPECT_EQ(bytes, "oud");
    EXPECT_EQ(Differences(before, t), kNone);
  }
}

// ---- What is read ----

TEST(TableauFormat, BytesThatHoldNoTableauAreRefusedWithTheModelUntouched) {
  const std::string good = Fixture(kWindows1252File);
  const std::string kNo = "Het bestand bevat geen bruikbaar tableau. ";
  const struct {
    const char* name;
    std::string bytes;
    Status status;
    std::string reason;
  } cases[] = {
      {"another file", "Hallo\r\n", Status::kNotTableau, ""},
      {"nothing", "", Status::kFailed,
       "Het bestand houdt op voor het einde van het tableau (regel 1)."},
      {"cut short in the matrix", FirstLines(good, 27), Status::kFailed,
       "Het bestand houdt op voor het einde van het tableau (regel 28)."},
      {"11 rows", WithLine(good, 6, " 10 "), Status::kFailed,
       kNo + "Het tableau heeft 11 vergelijkingen; er passen er ten hoogste 10."},
      {"a count not whole", WithLine(good, 3, " 1.5 "), Status::kFailed,
       "Regel 3: hier hoort een geheel getal te staan, niet \" 1.5 \"."},
      {"an integer beyond 16 bits", WithLine(good, 8, " 40000 "), Status::kFailed,
       "Regel 8: het getal \"40000\" ligt buiten het bereik van -32768 tot 32767."},
      {"a basis beyond the columns", WithLine(good, 24, " 3 "), Status::kFailed,
       "Regel 24: de basis van rij 1 moet tussen 0 en 2 liggen, niet 3."},
      {"an initial basis below 0", WithLine(good, 25, "-1 "), Status::kFailed,
       "Regel 25: de basis van rij 1 van het begintableau moet tussen 0 en 2 liggen, niet -1."},
      {"a number beyond the doubles", WithLine(good, 37, "1E999"), Status::kFailed,
       "Regel 37: het getal \"1E999\" is te groot."},
      {"a tableau padded beyond the size limit",
       good + std::string(kMaxTableauFileBytes + 1 - good.size(), ' '), Status::kFailed,
       kNo + "Het bestand is groter dan 8 MB."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A marked model and not an empty one, so that a field reset or half read before the refusal
    // shows up in Differences.
    Tableau model = MarkedTableau();
    const Tableau before = model;
    const FileResult result = DecodeTableau(model, c.bytes);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.description, c.reason);
    EXPECT_EQ(Differences(before, model), kNone);
  }
}

// What follows the last line is not read, up to the size limit.
TEST(TableauFormat, BytesUpToTheSizeLimitAreRead) {
  const std::string good = Fixture(kWindows1252File);
  Tableau read;
  // Filled with spaces to exactly kMaxTableauFileBytes. Together with the refusal at one byte
  // more, this pins down the limit itself.
  const std::string bytes = good + std::string(kMaxTableauFileBytes - good.size(), ' ');
  const FileResult result = DecodeTableau(read, bytes);
  ASSERT_EQ(result.status, Status::kOk) << result.description;
  EXPECT_EQ(Differences(SmallTableau(kWindows1252Text), read), kNone);
}

}  // namespace
}  // namespace tablaris
