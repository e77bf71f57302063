#include "engine/file/file_access.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

namespace tablaris {
namespace {

namespace fs = std::filesystem;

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

enum class Access { kRead, kWrite };

// The Dutch reason for an error number of the system, naming the file as the learner gave it;
// a missing file reads differently for a read and a write.
std::string SystemFailure(int error, const std::string& shown, Access access) {
  if (error == ENOENT) {
    return (access == Access::kRead ? "Bestand niet gevonden: " : "Pad niet gevonden: ") + shown;
  }
  for (const auto& known : kSystemCauses) {
    if (known.error == error) return known.cause + shown;
  }
  const char* what = access == Access::kRead ? "Het bestand kan niet worden gelezen: "
                                             : "Het bestand kan niet worden geschreven: ";
  return what + shown + " (foutcode " + std::to_string(error) + ")";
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

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// ---- Temporary files ----

// A temporary file is named .tablaris-XXXXXXXX-N.tmp: eight hexadecimal digits of chance and
// the attempt that found the name free.
constexpr std::string_view kTempPrefix = ".tablaris-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempChanceDigits = 8;
constexpr int kTempNameAttempts = 100;

// A save in progress elsewhere wrote its temporary file moments ago; the one an interrupted
// save left behind keeps the age of that save.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

std::string TempName(int attempt) {
  thread_local std::random_device device;
  char chance[kTempChanceDigits + 1];
  std::snprintf(chance, sizeof chance, "%08x", static_cast<unsigned>(device()));
  return std::string(kTempPrefix) + chance + "-" + std::to_string(attempt) +
         std::string(kTempSuffix);
}

bool IsLowerHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Exactly a name TempName gives.
bool IsTempName(std::string_view name) {
  if (name.size() < kTempPrefix.size() + kTempSuffix.size() ||
      name.substr(0, kTempPrefix.size()) != kTempPrefix ||
      name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) {
    return false;
  }
  name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
  if (name.size() <= kTempChanceDigits || name[kTempChanceDigits] != '-') return false;
  for (std::size_t i = 0; i < kTempChanceDigits; ++i) {
    if (!IsLowerHexDigit(name[i])) return false;
  }
  const std::string_view attempt = name.substr(kTempChanceDigits + 1);
  for (int i = 0; i < kTempNameAttempts; ++i) {
    if (attempt == std::to_string(i)) return true;
  }
  return false;
}

// Our own temporary files in the folder that are plain files last written well before this
// save began: what a save killed half-way left. Nothing else is touched.
void RemoveLeftovers(const fs::path& folder, fs::file_time_type saveBegan) {
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
       !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (!IsTempName(path.filename().string())) continue;
    std::error_code ignored;
    if (!fs::is_regular_file(it->symlink_status(ignored))) continue;
    const fs::file_time_type written = fs::last_write_time(path, ignored);
    if (!ignored && written < saveBegan - kLeftoverAge) fs::remove(path, ignored);
  }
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

// A folder that exists but takes no new file (/proc) answers as if it were missing.
std::string CreateFailure(int error, const fs::path& folder, const std::string& shown) {
  std::error_code ignored;
  if (error == ENOENT && fs::is_directory(folder.empty() ? fs::path(".") : folder, ignored)) {
    return "In deze map kan geen bestand worden gemaakt: " + shown;
  }
  return SystemFailure(error, shown, Access::kWrite);
}

// Links followed before a chain of them counts as a loop, as the system counts.
constexpr int kMostLinks = 40;

// The file a save replaces: every link followed, even one to no file yet, so that the link is
// kept and the file it names written. Sets error when the links do not end in a file.
fs::path FollowLinks(fs::path path, int& error) {
  std::error_code code;
  for (int link = 0; link <= kMostLinks; ++link) {
    if (!fs::is_symlink(fs::symlink_status(path, code))) return path;
    const fs::path next = fs::read_symlink(path, code);
    if (code) {
      error = code.value();
      return path;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return path;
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
std::optional<int> WriteAndClose(FilePtr file, std::string_view bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  int error = errno;
  const bool closed = std::fclose(file.release()) == 0;
  if (written && !closed) error = errno;
  if (written && closed) return std::nullopt;
  return error != 0 ? error : EIO;
}

}  // namespace

std::optional<std::string> SaveWholeFile(const std::string& shown, std::string_view bytes) {
  const fs::file_time_type began = fs::file_time_type::clock::now();
  int linkError = 0;
  const fs::path target = FollowLinks(fs::path(shown), linkError);
  if (linkError != 0) return SystemFailure(linkError, shown, Access::kWrite);
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (auto problem = TargetProblem(target, status, shown)) return problem;

  RemoveLeftovers(target.parent_path(), began);
  fs::path temp;
  int createError = 0;
  FilePtr file = CreateBeside(target, temp, createError);
  if (!file) return CreateFailure(createError, target.parent_path(), shown);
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

// ---- The front door of a file that is read ----

namespace {

// The whole file, at most mostBytes of it; a bigger one is too big for what.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes,
                                         std::string_view what, std::string& bytes) {
  std::error_code ignored;
  if (auto problem = NotAPlainFile(fs::status(path, ignored), path, Access::kRead)) return problem;
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return SystemFailure(errno, path, Access::kRead);
  constexpr std::size_t kChunk = 64 * 1024;
  while (bytes.size() <= mostBytes) {
    const std::size_t old = bytes.size();
    bytes.resize(old + kChunk);
    const std::size_t got = std::fread(&bytes[old], 1, kChunk, file.get());
    bytes.resize(old + got);
    if (got < kChunk) break;
  }
  if (std::ferror(file.get())) return SystemFailure(errno, path, Access::kRead);
  if (bytes.size() > mostBytes) {
    return "Het bestand is te groot voor " + std::string(what) + " (meer dan " +
           std::to_string(mostBytes / (1024 * 1024)) + " MB): " + path;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> NameProblem(const std::string& name) {
  if (name.find('\0') == std::string::npos) return std::nullopt;
  return "De bestandsnaam bevat een teken dat niet in een naam mag (teken 0).";
}

std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t mostBytes,
                                         std::string_view what, std::string& bytes) {
  if (auto problem = NameProblem(path)) return problem;
  return ReadWholeFile(path, mostBytes, what, bytes);
}

}  // namespace tablaris
