/*
 * Reads a whole plain file under a size limit and words failures as Dutch messages. The functions
 * that return an optional give the message when something is wrong and nothing otherwise.
 * ReadWholeFile checks the name, the kind of file, the opening, the reading and the size in that
 * order and stops at the first failure; system error numbers get their wording from SystemFailure.
 */
#include "engine/plain_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace tablaris {
namespace {

namespace fs = std::filesystem;

// What the system reports, in the learner's words; a missing file reads differently for a read
// and a write.
const struct {
  int error;
  const char* cause;
} kSystemCauses[] = {
    {ENOTDIR, "Pad niet gevonden: "},
    {EACCES, "Toegang geweigerd: "},
    {EPERM, "Toegang geweigerd: "},
    {EISDIR, "Dit is een map, geen bestand: "},
    {ENOSPC, "De schijf is vol: "},
    {EDQUOT, "De schijfruimte van deze gebruiker is op: "},
    {EFBIG, "Het bestand wordt groter dan het systeem toestaat: "},
    {EROFS, "De schijf is alleen-lezen: "},
    {ENAMETOOLONG, "De bestandsnaam is te lang: "},
    {ELOOP, "Het pad loopt via te veel symbolische koppelingen, misschien in een kring: "},
    {EIO, "De schijf meldt een lees- of schrijffout: "},
    {EMFILE, "Er zijn te veel bestanden tegelijk geopend: "},
    {ENFILE, "Er zijn te veel bestanden tegelijk geopend: "},
    {EBUSY, "Het bestand is in gebruik: "},
    {ETXTBSY, "Het bestand is in gebruik: "},
    {EXDEV, "Het bestand ligt op een andere schijf dan zijn map: "},
    {EINVAL, "De bestandsnaam is ongeldig: "},
    {ENOMEM, "Er is te weinig geheugen vrij: "},
    {ENXIO, "Het apparaat is niet beschikbaar: "},
    {ENODEV, "Het apparaat is niet beschikbaar: "},
    {ESTALE, "Het bestand is niet meer bereikbaar: "},
    {EAGAIN, "Het bestand is nu even niet beschikbaar: "},
};

struct FileCloser {
  // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr std::size_t kBytesPerMegabyte = 1024 * 1024;

}  // namespace

std::string SystemFailure(int error, const std::string& path, FileAccess access) {
  if (error == ENOENT) {
    return (access == FileAccess::kRead ? "Bestand niet gevonden: " : "Pad niet gevonden: ") + path;
  }
  for (const auto& known : kSystemCauses) {
    if (known.error == error) return known.cause + path;
  }
  const char* what = access == FileAccess::kRead ? "Het bestand kan niet worden gelezen: "
                                                 : "Het bestand kan niet worden geschreven: ";
  return what + path + " (foutcode " + std::to_string(error) + ")";
}

std::optional<std::string> NameProblem(const std::string& name) {
  if (name.find('\0') == std::string::npos) return std::nullopt;
  return "De bestandsnaam bevat een teken dat niet in een naam mag (teken 0).";
}

std::optional<std::string> NotAPlainFile(const fs::file_status& status, const std::string& shown,
                                         FileAccess access) {
  if (fs::is_directory(status)) return SystemFailure(EISDIR, shown, access);
  // A missing file or an unknown status does not count as existing and passes here, which leaves
  // it to fopen in ReadWholeFile to find the cause.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return "Dit is geen gewoon bestand: " + shown;
  }
  return std::nullopt;
}

// bytes has to come in empty: reading appends to it, and its total size is held against the limit.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes,
                                         std::string_view what, std::string& bytes) {
  if (auto problem = NameProblem(path)) return problem;
  std::error_code ignored;
  // This overload of status does not throw; its error code can be dropped because fopen below
  // reports its own.
  if (auto problem = NotAPlainFile(fs::status(path, ignored), path, FileAccess::kRead)) {
    return problem;
  }
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return SystemFailure(errno, path, FileAccess::kRead);
  constexpr std::size_t kChunk = 64 * 1024;
  // The test is <= so that a file of exactly the limit gets one more read. With a limit of 1 MB,
  // 16 full chunks reach it; the 17th read then gives 0 bytes and the file is accepted, or at
  // least 1 byte and it is refused.
  while (bytes.size() <= mostBytes) {
    const std::size_t old = bytes.size();
    bytes.resize(old + kChunk);
    const std::size_t got = std::fread(&bytes[old], 1, kChunk, file.get());
    bytes.resize(old + got);
    if (got < kChunk) break;
  }
  // A short read means either the end of the file or an error, and only ferror tells them apart.
  if (std::ferror(file.get())) return SystemFailure(errno, path, FileAccess::kRead);
  if (bytes.size() > mostBytes) {
    return "Het bestand is te groot voor " + std::string(what) + " (meer dan " +
           std::to_string(mostBytes / kBytesPerMegabyte) + " MB): " + path;
  }
  return std::nullopt;
}

}  // namespace tablaris
