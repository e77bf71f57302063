#include "engine/file/tableau_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/model/cell_text.h"
#include "engine/model/count_bounds.h"
#include "engine/model/message_text.h"
#include "numbers/general_number_text.h"
#include "numbers/leading_number.h"
#include "numbers/windows_1252.h"

namespace tablaris {
namespace {

const char kTitle[] = "Tablaris";
constexpr std::string_view kLineEnd = "\r\n";
const char kBreukenAan[] = "1";
const char kBreukenUit[] = "0";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

const char kNietOpgeslagen[] = "Het tableau kan niet worden opgeslagen. ";
const char kGeenTableau[] = "Het bestand bevat geen bruikbaar tableau. ";

// Bytes a browser hands over are held to the size limit of a read file too.
std::string TooBigToRead() {
  return kGeenTableau + ("Het bestand is groter dan " +
                         std::to_string(kMaxTableauFileBytes / (1024 * 1024)) + " MB.");
}

// Failed excerpts of a file line are cut to this many bytes in a message.
constexpr std::size_t kExcerptBytes = 30;

// ---- Counts ----

// The slack and artificial counts; the surplus count is the file's own. Only after
// CountsProblem found nothing: the sum then fits.
void SetDerivedCounts(Tableau& t) {
  const DerivedCounts derived =
      DerivedCountsOf(t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen);
  t.NrSlackVar = static_cast<std::int16_t>(derived.slack);
  t.NrKunstmatigeVar = static_cast<std::int16_t>(derived.artificial);
}

// A window position beyond the last full window would show cells outside the tableau. A file
// is written with the window inside, so a read takes one beyond back in rather than refusing.
void KeepWindowInside(Tableau& t) {
  auto inside = [](std::int16_t& first, int count, int visible) {
    const int last = std::max(1, count - (visible - 1));
    first = static_cast<std::int16_t>(std::clamp<int>(first, 1, last));
  };
  inside(t.intEersteRij, t.NrVglen(), kVisibleRows);
  inside(t.intEersteKolom, t.NrKolommen(), kVisibleColumns);
}

// ---- The layout, once for the writer and the reader ----

// Which copy of the tableau a line belongs to, for a message.
enum class Copy { kCurrent, kInitial };

std::string OfCopy(Copy copy) {
  return copy == Copy::kInitial ? " van het begintableau" : "";
}

// Why a basis cannot be read back: it names a column of the tableau, or 0 for a row without a
// basic variable. The words follow "de " or "De ".
std::optional<std::string> BasisProblem(int basis, int columns, int row, Copy copy) {
  if (basis >= 0 && basis <= columns) return std::nullopt;
  return "basis van rij " + std::to_string(row) + OfCopy(copy) + " moet tussen 0 en " +
         std::to_string(columns) + " liggen, niet " + std::to_string(basis) + ".";
}

// Where a cell is, for a message.
struct CellPlace {
  enum class Block { kRijF, kFRL, kTableau, kRL } block;
  int row;
  int column;
};

std::string PlaceText(const CellPlace& place) {
  const std::string row = std::to_string(place.row);
  const std::string column = std::to_string(place.column);
  switch (place.block) {
    case CellPlace::Block::kRijF:
      return "F-rij, kolom " + column;
    case CellPlace::Block::kFRL:
      return "Doelfunctiewaarde";
    case CellPlace::Block::kTableau:
      return "Rij " + row + ", kolom " + column;
    case CellPlace::Block::kRL:
      break;
  }
  return "Rechterlid van rij " + row;
}

// Lines 2 to 8.
template <typename Io>
void VisitCounts(Tableau& t, Io& io) {
  io.Integer(t.intTableauNr);
  io.Count(t.NrBeslisVar);
  io.Count(t.NrSurplusVar);
  io.Count(t.NrKleinerGelijkVglen);
  io.Count(t.NrGroterGelijkVglen);
  io.Count(t.NrGelijkVglen);
  io.Integer(t.BigM);
}

// Lines 10 and 11.
template <typename Io>
void VisitWindow(Tableau& t, Io& io) {
  io.Integer(t.intEersteRij);
  io.Integer(t.intEersteKolom);
}

// Everything after the header. The counts have been checked against the bounds.
template <typename Io>
void VisitBlocks(Tableau& t, Io& io) {
  using Block = CellPlace::Block;
  const int rows = t.UsedRows();
  const int columns = t.UsedColumns();
  for (int j = 1; j <= columns; ++j) {
    io.Cell(ElementAt(t, 0, j), {Block::kRijF, 0, j});
  }
  io.Cell(ElementAt(t, 0, 0), {Block::kFRL, 0, 0});
  for (int i = 1; i <= rows; ++i) {
    io.Basis(t.intBasis[i], columns, i, Copy::kCurrent);
    io.Basis(t.intBeginBasis[i], columns, i, Copy::kInitial);
  }
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      io.Cell(ElementAt(t, i, j), {Block::kTableau, i, j});
    }
  }
  for (int i = 1; i <= rows; ++i) {
    io.Cell(ElementAt(t, i, 0), {Block::kRL, i, 0});
  }
}

// ---- Writing ----

// The largest number of 15 digits within the double range.
constexpr double kLargestNumberLine = 1.79769313486231e308;

// The text of a number line. The largest doubles, rounded to the nearest 15 digits, would read
// back as an infinity: they are rounded toward zero instead.
std::string NumberLine(double value) {
  std::string text = GeneralNumberText(value);
  if (std::isfinite(value) && !std::isfinite(LeadingNumber(text))) {
    text = GeneralNumberText(std::copysign(kLargestNumberLine, value));
  }
  return text;
}

// The file's lines in UTF-8. Refuses what the reader could not take back unchanged.
class LineWriter {
 public:
  const std::string& Lines() const { return lines_; }
  const std::optional<std::string>& Failure() const { return failure_; }

  void Text(std::string_view text) {
    lines_ += text;
    lines_ += kLineEnd;
  }

  void Integer(std::int16_t value) { Text(GeneralNumberText(value) + " "); }

  void Count(std::int16_t count) { Integer(count); }

  void Basis(std::int16_t basis, int columns, int row, Copy copy) {
    if (const auto problem = BasisProblem(basis, columns, row, copy)) {
      FailWith(kNietOpgeslagen + ("De " + *problem));
    }
    Integer(basis);
  }

  void Cell(const CellElement& cell, const CellPlace& place) {
    CheckedText(cell.text.str(), place, Copy::kCurrent);
    CheckedText(cell.beginText, place, Copy::kInitial);
    CellNumber(cell.value, place, Copy::kCurrent);
    CellNumber(cell.beginValue, place, Copy::kInitial);
  }

 private:
  // A lone CR or LF is part of its line; only CR LF would end it.
  void CheckedText(const std::string& text, const CellPlace& place, Copy copy) {
    if (text.find(kLineEnd) != std::string::npos) {
      Fail(place, copy, "de tekst bevat een regeleinde.");
    }
    Text(text);
  }

  void CellNumber(double value, const CellPlace& place, Copy copy) {
    if (!std::isfinite(value)) Fail(place, copy, "het getal is te groot of ongedefinieerd.");
    Text(NumberLine(value));
  }

  void Fail(const CellPlace& place, Copy copy, const std::string& why) {
    FailWith(kNietOpgeslagen + PlaceText(place) + OfCopy(copy) + ": " + why);
  }

  void FailWith(std::string message) {
    if (!failure_) failure_ = std::move(message);
  }

  std::string lines_;
  std::optional<std::string> failure_;
};

// Windows-1252 when it holds every text, else UTF-8. Windows-1252 bytes that happen to form
// valid UTF-8 ("Ã£") would be read back as UTF-8, so such a file is written in UTF-8 too.
std::string EncodedForFile(const std::string& utf8) {
  const std::optional<std::string> windows = Utf8ToWindows1252(utf8);
  if (windows && (*windows == utf8 || !IsValidUtf8(*windows))) return *windows;
  return utf8;
}

// ---- Reading ----

// UTF-8 when the file is valid UTF-8 (its byte order mark dropped), else Windows-1252.
std::string AsUtf8(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) return Windows1252ToUtf8(bytes);
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
  return std::string(bytes);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// [sign] digits [. digits] [E|D [sign] digits], with a digit before the exponent.
bool IsPlainNumber(std::string_view text) {
  std::size_t pos = 0;
  auto skipDigits = [&] {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
      ++pos;
    return pos > start;
  };
  auto skipSign = [&] {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  };
  skipSign();
  bool digits = skipDigits();
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits = skipDigits() || digits;
  }
  if (!digits) return false;
  if (pos < text.size() &&
      (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    ++pos;
    skipSign();
    if (!skipDigits()) return false;
  }
  return pos == text.size();
}

// The start of a line for a message, cut at a character boundary.
std::string Excerpt(std::string_view line) {
  if (line.size() <= kExcerptBytes) return "\"" + ShownInMessage(line) + "\"";
  std::size_t end = kExcerptBytes;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
    --end;
  return "\"" + ShownInMessage(line.substr(0, end)) + "...\"";
}

// The line end of the title line, which every line of the file shares: CR LF as written, or
// LF or CR alone in a file edited elsewhere. A file without any is one line.
std::string_view LineEndOf(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos || text.substr(end, kLineEnd.size()) == kLineEnd) {
    return kLineEnd;
  }
  return text.substr(end, 1);
}

// Takes the lines one by one from the decoded file. The first failure sticks: every later
// read does nothing, so a layout walk simply runs out.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text), lineEnd_(LineEndOf(text)) {}

  bool Failed() const { return failure_.has_value(); }
  const std::string& Failure() const { return *failure_; }

  void Fail(std::string message) {
    if (!failure_) failure_ = std::move(message);
  }

  // Lines end in the file's line end; a last line without an end counts.
  std::optional<std::string_view> Next() {
    if (failure_) return std::nullopt;
    if (rest_.empty()) {
      Fail("Het bestand houdt op voor het einde van het tableau (regel " +
           std::to_string(line_ + 1) + ").");
      return std::nullopt;
    }
    ++line_;
    const std::size_t end = rest_.find(lineEnd_);
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + lineEnd_.size());
    return line;
  }

  void Text(std::string& text) {
    if (const auto line = Next()) text = std::string(*line);
  }

  void Text(CellText& text) {
    if (const auto line = Next()) text = std::string(*line);
  }

  // An integer line: a number, rounded to a whole one.
  void Integer(std::int16_t& value) { WholeNumber(value, Rounding::kToNearest); }

  // A count line: a whole number as it stands, since the count sizes the blocks after it.
  void Count(std::int16_t& value) { WholeNumber(value, Rounding::kNone); }

  void Basis(std::int16_t& basis, int columns, int row, Copy copy) {
    std::int16_t read = basis;
    Integer(read);
    if (Failed()) return;
    if (const auto problem = BasisProblem(read, columns, row, copy)) {
      return FailHere("de " + *problem);
    }
    basis = read;
  }

  void Number(double& value) {
    const auto line = Next();
    if (!line) return;
    const double read = LeadingNumber(*line);
    if (!std::isfinite(read)) {
      return FailHere("het getal " + Excerpt(*line) + " is te groot.");
    }
    value = read;
  }

  void Cell(const CellElement& cell, const CellPlace&) {
    Text(cell.text);
    Text(cell.beginText);
    Number(cell.value);
    Number(cell.beginValue);
  }

 private:
  enum class Rounding { kToNearest, kNone };

  void WholeNumber(std::int16_t& value, Rounding rounding) {
    const auto line = Next();
    if (!line) return;
    const std::string_view number = Trimmed(*line);
    const double read = IsPlainNumber(number) ? LeadingNumber(number) : std::nan("");
    if (std::isnan(read) || (rounding == Rounding::kNone && std::nearbyint(read) != read)) {
      return FailHere("hier hoort een geheel getal te staan, niet " + Excerpt(*line) + ".");
    }
    const std::optional<std::int16_t> whole = RoundToInt16(read);
    if (!whole) {
      return FailHere("het getal " + Excerpt(number) +
                      " ligt buiten het bereik van -32768 tot 32767.");
    }
    value = *whole;
  }

  void FailHere(const std::string& why) { Fail("Regel " + std::to_string(line_) + ": " + why); }

  std::string_view rest_;
  std::string_view lineEnd_;
  int line_ = 0;  // the number of the line read last
  std::optional<std::string> failure_;
};

void ReadBreuken(Tableau& t, LineReader& reader) {
  const auto line = reader.Next();
  if (!line) return;
  if (*line == kBreukenAan) t.blnBreuken = kTrue;
  if (*line == kBreukenUit) t.blnBreuken = kFalse;
}

// The header after the title, up to the blocks; false when it failed.
bool ReadHeader(Tableau& t, LineReader& reader) {
  VisitCounts(t, reader);
  if (reader.Failed()) return false;
  if (const auto problem = CountsProblem(t)) {
    reader.Fail(kGeenTableau + *problem);
    return false;
  }
  SetDerivedCounts(t);
  ReadBreuken(t, reader);
  VisitWindow(t, reader);
  return !reader.Failed();
}

}  // namespace

std::optional<std::string> EncodeTableau(Tableau& tableau, std::string& bytes) {
  if (const auto problem = CountsProblem(tableau)) return kNietOpgeslagen + *problem;
  // What the file holds, as a read of it will leave the model.
  Tableau written = tableau;
  SetDerivedCounts(written);
  KeepWindowInside(written);

  LineWriter writer;
  writer.Text(kTitle);
  VisitCounts(written, writer);
  writer.Text(written.blnBreuken == kTrue ? kBreukenAan : kBreukenUit);
  VisitWindow(written, writer);
  VisitBlocks(written, writer);
  if (writer.Failure()) return writer.Failure();

  std::string encoded = EncodedForFile(writer.Lines());
  if (encoded.size() > kMaxTableauFileBytes) {
    return kNietOpgeslagen + std::string("Het bestand zou te groot worden.");
  }
  tableau = std::move(written);
  bytes = std::move(encoded);
  return std::nullopt;
}

FileResult DecodeTableau(Tableau& tableau, std::string_view bytes) {
  if (bytes.size() > kMaxTableauFileBytes) return FileResult::Failure(TooBigToRead());
  const std::string text = AsUtf8(bytes);

  LineReader reader(text);
  std::string title;
  reader.Text(title);
  if (reader.Failed()) return FileResult::Failure(reader.Failure());
  if (title != kTitle) return {FileResult::Status::kNotTableau, ""};

  Tableau read = tableau;
  if (ReadHeader(read, reader)) VisitBlocks(read, reader);
  if (reader.Failed()) return FileResult::Failure(reader.Failure());
  KeepWindowInside(read);
  // The file's counts replace any a script held, as its problem replaces the one there was.
  read.scriptCounts.reset();
  tableau = std::move(read);
  return {};
}

}  // namespace tablaris
