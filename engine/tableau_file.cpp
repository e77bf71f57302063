#include "engine/tableau_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

#include "engine/cell_text.h"
#include "engine/common_steps.h"
#include "engine/count_bounds.h"
#include "engine/fill_in_mode.h"
#include "engine/history.h"
#include "engine/step_texts.h"
#include "numbers/general_number_text.h"
#include "numbers/leading_number.h"
#include "numbers/windows_1252.h"

namespace tablaris {
namespace {

namespace fs = std::filesystem;

const char kTitle[] = "Tablaris";
const char kLineEnd[] = "\r\n";
const char kBreukenAan[] = "1";
const char kBreukenUit[] = "0";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

const char kDialogTitelOpslaan[] = "Simplex tableau opslaan als...";
const char kDialogTitelOpenen[] = "Simplex tableau openen";
const char kDialogFilter[] = "Simplex tableau|*.tbl";
const char kDialogBestandsnaam[] = "*.tbl";
constexpr int kDialogZonderAlleenLezen = 4;  // the read-only check box hidden

const char kNietOpgeslagen[] = "Het tableau kan niet worden opgeslagen. ";
const char kGeenTableau[] = "Het bestand bevat geen bruikbaar tableau. ";

// Failed excerpts of a file line are cut to this many bytes in a message.
constexpr std::size_t kExcerptBytes = 30;
constexpr int kTempNameAttempts = 100;

FileResult Failed(std::string description) {
  return {FileResult::Status::kFailed, std::move(description)};
}

// ---- Failures of the file system, in the learner's words ----

enum class Access { kRead, kWrite };

std::string SystemFailure(int error, const std::string& path, Access access) {
  switch (error) {
    case ENOENT:
      return (access == Access::kRead ? "Bestand niet gevonden: " : "Pad niet gevonden: ") + path;
    case ENOTDIR:
      return "Pad niet gevonden: " + path;
    case EACCES:
    case EPERM:
      return "Toegang geweigerd: " + path;
    case EISDIR:
      return "Dit is een map, geen bestand: " + path;
    case ENOSPC:
      return "De schijf is vol: " + path;
    case EROFS:
      return "De schijf is alleen-lezen: " + path;
    case ENAMETOOLONG:
      return "De bestandsnaam is te lang: " + path;
    default:
      break;
  }
  const char* what = access == Access::kRead ? "Het bestand kan niet worden gelezen: "
                                             : "Het bestand kan niet worden geschreven: ";
  return what + path + " (foutcode " + std::to_string(error) + ")";
}

// ---- Counts ----

// The slack and artificial counts; the surplus count is the file's own. Only after
// CountsProblem found nothing: the sum then fits.
void SetDerivedCounts(Tableau& t) {
  const DerivedCounts derived =
      DerivedCountsOf(t.NrKleinerGelijkVglen, t.NrGroterGelijkVglen, t.NrGelijkVglen);
  t.NrSlackVar = static_cast<std::int16_t>(derived.slack);
  t.NrKunstmatigeVar = static_cast<std::int16_t>(derived.artificial);
}

// ---- The layout, once for the writer and the reader ----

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
  io.Integer(t.NrBeslisVar);
  io.Integer(t.NrSurplusVar);
  io.Integer(t.NrKleinerGelijkVglen);
  io.Integer(t.NrGroterGelijkVglen);
  io.Integer(t.NrGelijkVglen);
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
    io.Integer(t.intBasis[i]);
    io.Integer(t.intBeginBasis[i]);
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

  void Cell(const CellElement& cell, const CellPlace& place) {
    CheckedText(cell.text.str(), place, Copy::kCurrent);
    CheckedText(cell.beginText, place, Copy::kInitial);
    CellNumber(cell.value, place, Copy::kCurrent);
    CellNumber(cell.beginValue, place, Copy::kInitial);
  }

 private:
  // Which copy of the tableau a failing line belongs to, for the message.
  enum class Copy { kCurrent, kInitial };

  void CheckedText(const std::string& text, const CellPlace& place, Copy copy) {
    if (text.find_first_of("\r\n") != std::string::npos) {
      Fail(place, copy, "de tekst bevat een regeleinde.");
    }
    Text(text);
  }

  // The value must come back from its text: the largest doubles round up beyond the range.
  void CellNumber(double value, const CellPlace& place, Copy copy) {
    const std::string text = GeneralNumberText(value);
    if (!std::isfinite(value) || !std::isfinite(LeadingNumber(text))) {
      Fail(place, copy, "het getal is te groot of ongedefinieerd.");
    }
    Text(text);
  }

  void Fail(const CellPlace& place, Copy copy, const std::string& why) {
    if (failure_) return;
    const char* ofCopy = copy == Copy::kInitial ? " van het begintableau" : "";
    failure_ = kNietOpgeslagen + PlaceText(place) + ofCopy + ": " + why;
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

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string TempName(int attempt) {
  thread_local std::random_device device;
  char name[64];
  std::snprintf(name, sizeof name, ".tablaris-%08x-%d.tmp", static_cast<unsigned>(device()),
                attempt);
  return name;
}

// A new file of a fresh name in the target's folder; error tells why when there is none.
FilePtr CreateBeside(const fs::path& target, fs::path& temp, int& error) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    temp = target.parent_path() / TempName(attempt);
    errno = 0;
    if (std::FILE* file = std::fopen(temp.string().c_str(), "wbx")) return FilePtr(file);
    error = errno;
    if (error != EEXIST) break;
  }
  return nullptr;
}

// A link is followed, so the file it points to is replaced and the link kept.
fs::path ResolvedTarget(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  fs::path resolved = fs::canonical(path, error);
  return error ? path : resolved;
}

// A folder, or a device or pipe that would block or be replaced; nothing for a plain file or
// none at all.
std::optional<std::string> NotAPlainFile(const fs::file_status& status, const std::string& shown,
                                         Access access) {
  if (fs::is_directory(status)) return SystemFailure(EISDIR, shown, access);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return "Dit is geen gewoon bestand: " + shown;
  }
  return std::nullopt;
}

// Why an existing target may not be replaced: not a plain file, or one we may not write.
std::optional<std::string> TargetProblem(const fs::path& target, const fs::file_status& status,
                                         const std::string& shown) {
  if (!fs::exists(status)) return std::nullopt;
  if (auto problem = NotAPlainFile(status, shown, Access::kWrite)) return problem;
  errno = 0;
  FilePtr probe(std::fopen(target.string().c_str(), "r+b"));
  if (!probe) return SystemFailure(errno, shown, Access::kWrite);
  return std::nullopt;
}

// The error number of a failed write, flush or close; nothing when all went well.
std::optional<int> WriteAndClose(FilePtr file, const std::string& bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  int error = errno;
  const bool closed = std::fclose(file.release()) == 0;
  if (written && !closed) error = errno;
  if (written && closed) return std::nullopt;
  return error != 0 ? error : EIO;
}

// Writes bytes to a temporary file beside the target and renames it over the target, so the
// target is either the old file or the complete new one.
std::optional<std::string> ReplaceFile(const std::string& shown, const std::string& bytes) {
  const fs::path target = ResolvedTarget(fs::path(shown));
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (auto problem = TargetProblem(target, status, shown)) return problem;

  fs::path temp;
  int createError = 0;
  FilePtr file = CreateBeside(target, temp, createError);
  if (!file) return SystemFailure(createError, shown, Access::kWrite);
  if (const auto writeError = WriteAndClose(std::move(file), bytes)) {
    fs::remove(temp, error);
    return SystemFailure(*writeError, shown, Access::kWrite);
  }
  if (fs::exists(status)) fs::permissions(temp, status.permissions(), error);
  fs::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return SystemFailure(error.value(), shown, Access::kWrite);
  }
  return std::nullopt;
}

// ---- Reading ----

// The whole file, at most kMaxTableauFileBytes of it.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& bytes) {
  std::error_code ignored;
  if (auto problem = NotAPlainFile(fs::status(path, ignored), path, Access::kRead)) return problem;
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return SystemFailure(errno, path, Access::kRead);
  constexpr std::size_t kChunk = 64 * 1024;
  while (bytes.size() <= kMaxTableauFileBytes) {
    const std::size_t old = bytes.size();
    bytes.resize(old + kChunk);
    const std::size_t got = std::fread(&bytes[old], 1, kChunk, file.get());
    bytes.resize(old + got);
    if (got < kChunk) break;
  }
  if (std::ferror(file.get())) return SystemFailure(errno, path, Access::kRead);
  if (bytes.size() > kMaxTableauFileBytes) {
    return "Het bestand is te groot voor een tableau (meer dan " +
           std::to_string(kMaxTableauFileBytes / (1024 * 1024)) + " MB): " + path;
  }
  return std::nullopt;
}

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
  if (line.size() <= kExcerptBytes) return "\"" + std::string(line) + "\"";
  std::size_t end = kExcerptBytes;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
    --end;
  return "\"" + std::string(line.substr(0, end)) + "...\"";
}

// Takes the lines one by one from the decoded file. The first failure sticks: every later
// read does nothing, so a layout walk simply runs out.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  bool Failed() const { return failure_.has_value(); }
  const std::string& Failure() const { return *failure_; }

  void Fail(std::string message) {
    if (!failure_) failure_ = std::move(message);
  }

  // Lines end in CR LF, LF or CR; a last line without an end counts.
  std::optional<std::string_view> Next() {
    if (failure_) return std::nullopt;
    if (rest_.empty()) {
      Fail("Het bestand houdt op voor het einde van het tableau (regel " +
           std::to_string(line_ + 1) + ").");
      return std::nullopt;
    }
    ++line_;
    const std::size_t end = rest_.find_first_of("\r\n");
    const std::string_view line = rest_.substr(0, end);
    std::size_t next = end == std::string_view::npos ? rest_.size() : end + 1;
    if (end != std::string_view::npos && rest_[end] == '\r' && next < rest_.size() &&
        rest_[next] == '\n') {
      ++next;
    }
    rest_.remove_prefix(next);
    return line;
  }

  void Text(std::string& text) {
    if (const auto line = Next()) text = std::string(*line);
  }

  void Text(CellText& text) {
    if (const auto line = Next()) text = std::string(*line);
  }

  void Integer(std::int16_t& value) {
    const auto line = Next();
    if (!line) return;
    const std::string_view number = Trimmed(*line);
    if (!IsPlainNumber(number)) {
      return FailHere("hier hoort een geheel getal te staan, niet " + Excerpt(*line) + ".");
    }
    const double rounded = std::nearbyint(LeadingNumber(number));
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
      return FailHere("het getal " + Excerpt(number) +
                      " ligt buiten het bereik van -32768 tot 32767.");
    }
    value = static_cast<std::int16_t>(rounded);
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
  void FailHere(const std::string& why) { Fail("Regel " + std::to_string(line_) + ": " + why); }

  std::string_view rest_;
  int line_ = 0;  // the number of the line read last
  std::optional<std::string> failure_;
};

void ReadBreuken(Tableau& t, LineReader& reader) {
  const auto line = reader.Next();
  if (!line) return;
  if (*line == kBreukenAan) t.blnBreuken = kTrue;
  if (*line == kBreukenUit) t.blnBreuken = kFalse;
}

// A window position beyond the last full window would show cells outside the tableau; a
// file written here never holds one, so it is taken back in rather than refused.
void KeepWindowInside(Tableau& t) {
  auto inside = [](std::int16_t& first, int count, int visible) {
    const int last = std::max(1, count - (visible - 1));
    first = static_cast<std::int16_t>(std::clamp<int>(first, 1, last));
  };
  inside(t.intEersteRij, t.NrVglen(), kVisibleRows);
  inside(t.intEersteKolom, t.NrKolommen(), kVisibleColumns);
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

// ---- Commands ----

enum class FileCommand { kOpen, kSave };

FileDialogRequest TableauDialog(FileCommand command) {
  const bool save = command == FileCommand::kSave;
  FileDialogRequest request;
  request.save = save;
  request.title = save ? kDialogTitelOpslaan : kDialogTitelOpenen;
  request.filter = kDialogFilter;
  request.fileName = kDialogBestandsnaam;
  request.flags = kDialogZonderAlleenLezen;
  return request;
}

void ShowFailure(EngineContext& context, const FileResult& result) {
  context.tableau.strFoutmelding = result.description;
  context.face.ShowfrmFoutmelding();
}

// The screen after a file was opened: no pivot, the fraction mark, fill-in mode only for a
// first tableau, the bars' ranges, the graph item.
void ShowOpenedTableau(EngineContext& context) {
  Tableau& t = context.tableau;
  context.face.FocusTxtFocus();
  t.intPivotRij = 0;
  t.intPivotKolom = 0;
  Redraw(context);
  context.face.SetMenuChecked(MenuItem::kBreuken, t.blnBreuken == kTrue);
  if (t.intTableauNr == 1) {
    EnterFillInMode(context);
  } else {
    LeaveFillInMode(context);
  }
  SetScrollRanges(context);
  ResetGraphItem(context);
}

}  // namespace

FileResult SchrijfTableau(Tableau& tableau, const std::string& strFile) {
  if (strFile.empty()) return Failed("Geen bestandsnaam opgegeven.");
  if (const auto problem = CountsProblem(tableau)) {
    return Failed(kNietOpgeslagen + *problem);
  }
  SetDerivedCounts(tableau);

  LineWriter writer;
  writer.Text(kTitle);
  VisitCounts(tableau, writer);
  writer.Text(tableau.blnBreuken == kTrue ? kBreukenAan : kBreukenUit);
  VisitWindow(tableau, writer);
  VisitBlocks(tableau, writer);
  if (writer.Failure()) return Failed(*writer.Failure());

  const std::string bytes = EncodedForFile(writer.Lines());
  if (bytes.size() > kMaxTableauFileBytes) {
    return Failed(kNietOpgeslagen + std::string("Het bestand zou te groot worden."));
  }
  if (auto failure = ReplaceFile(strFile, bytes)) return Failed(*failure);
  return {};
}

FileResult LeesTableau(Tableau& tableau, const std::string& strFile) {
  std::string bytes;
  if (auto failure = ReadWholeFile(strFile, bytes)) return Failed(*failure);
  const std::string text = AsUtf8(bytes);

  LineReader reader(text);
  std::string title;
  reader.Text(title);
  if (reader.Failed()) return Failed(reader.Failure());
  if (title != kTitle) return {FileResult::Status::kNotTableau, ""};

  Tableau read = tableau;
  if (ReadHeader(read, reader)) VisitBlocks(read, reader);
  if (reader.Failed()) return Failed(reader.Failure());
  KeepWindowInside(read);
  tableau = std::move(read);
  return {};
}

void mnu_Tableau_Opslaan_Als_Click(EngineContext& context) {
  if (const auto file = context.face.ChooseFile(TableauDialog(FileCommand::kSave))) {
    const FileResult result = SchrijfTableau(context.tableau, *file);
    if (result.status == FileResult::Status::kFailed) ShowFailure(context, result);
  }
  context.face.FocusTxtFocus();
}

FileResult OpenTableauFile(EngineContext& context, const std::string& strFile) {
  const FileResult result = LeesTableau(context.tableau, strFile);
  if (result.status != FileResult::Status::kFailed) ShowOpenedTableau(context);
  return result;
}

void mnu_Openen_Click(EngineContext& context) {
  StepRecorder step(context);
  const auto file = context.face.ChooseFile(TableauDialog(FileCommand::kOpen));
  if (!file) {
    context.face.FocusTxtFocus();
    return;
  }
  const FileResult result = OpenTableauFile(context, *file);
  if (result.status == FileResult::Status::kFailed) {
    ShowFailure(context, result);
    context.face.FocusTxtFocus();
  }
  if (result.status == FileResult::Status::kOk) {
    step.Commit(StepKind::kOpenFile, OpenFileStepText(*file));
  }
}

}  // namespace tablaris
