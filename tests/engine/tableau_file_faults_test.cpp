// Saves and reads that the file system refuses for real: a full disk, no permission, a folder
// or a link where the file should be, a name too long. Each runs in a child process, which
// can have a small disk of its own and give up root, and reports back through a pipe.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/commands/tableau_file.h"
#include "engine/model/problem_setup.h"
#include "tests/engine/temp_folder.h"

namespace tablaris {
namespace {

namespace fs = std::filesystem;

// ---- The child process ----

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs step in a child process and returns what it returned. The child ends without running
// the test program's own exit code.
std::string InChild(const std::function<std::string()>& step) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    _exit(WriteAll(pipe[1], step()) ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return report;
}

// Root ignores permissions: the save is made as the user nobody. Others are refused anyway.
std::string GiveUpRoot() {
  if (::geteuid() != 0) return "";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return "no user nobody";
  if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
      ::setuid(nobody->pw_uid) != 0) {
    return "cannot become nobody: errno " + std::to_string(errno);
  }
  return "";
}

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// A mount namespace of the child's own: as root, or as root of a new user namespace.
bool OwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  return WriteFile("/proc/self/setgroups", "deny") &&
         WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// The small disk: a few pages.
constexpr const char* kSmallDiskOptions = "size=16k,mode=0755";
// Past this many bytes a file may not grow where no small disk can be made.
constexpr rlim_t kFileSizeLimit = 64;

// Mounts a small disk on folder, visible to this process only; else nothing.
bool MountSmallDisk(const fs::path& folder) {
  return OwnMountNamespace() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSmallDiskOptions) == 0;
}

// Takes every free block of the disk that holds folder.
void FillDisk(const fs::path& folder) {
  std::FILE* filler = std::fopen((folder / "vulsel").c_str(), "wb");
  if (filler == nullptr) return;
  const std::string block(4096, 'v');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
         std::fflush(filler) == 0) {
  }
  std::fclose(filler);
}

// A file may not grow beyond a few bytes; the write fails instead of the signal ending us.
void LimitFileSize() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// ---- What a folder holds ----

// Every entry below folder by its relative name: its kind, and its bytes or where it points.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error)) {
    const std::string name = it->path().lexically_relative(folder).string();
    const fs::file_status status = it->symlink_status(error);
    const auto perms = static_cast<unsigned>(status.permissions() & fs::perms::all);
    if (fs::is_symlink(status)) {
      contents[name] = "link to " + fs::read_symlink(it->path(), error).string();
    } else if (fs::is_directory(status)) {
      contents[name] = "folder " + std::to_string(perms);
    } else {
      contents[name] = "file " + std::to_string(perms) + ": " + ReadBytes(it->path());
    }
  }
  return contents;
}

std::string Listing(const std::map<std::string, std::string>& contents) {
  std::string listing;
  for (const auto& [name, what] : contents)
    listing += name + " (" + what.substr(0, 40) + ")\n";
  return listing;
}

// ---- Saves ----

const char kOld[] = "Tablaris\r\n oud \r\n";

void OldFile(const fs::path& folder,
             fs::perms perms = fs::perms::owner_read | fs::perms::owner_write |
                               fs::perms::group_read | fs::perms::others_read) {
  WriteBytes(folder / "bestaand.tbl", kOld);
  fs::permissions(folder / "bestaand.tbl", perms);
}

enum class Confinement { kNone, kFullDisk, kUnprivileged };

struct SaveFault {
  const char* name;
  Confinement confinement;
  std::function<void(const fs::path& folder)> prepare;
  std::string file;   // saved to, in the folder
  std::string cause;  // the message before the path
};

// The last line of a report when the file size limit stood in for a full disk.
constexpr const char* kSizeLimited = "file size limit";

// In the child: makes the fault, saves and tells what happened, as the description, a line
// "unchanged" or what the folder held before and after, and a last line that says whether the
// file size limit stood in for a full disk.
std::string SaveWithFault(const SaveFault& fault, const fs::path& folder) {
  const bool fullDisk = fault.confinement == Confinement::kFullDisk;
  const bool sizeLimited = fullDisk && !MountSmallDisk(folder);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  fault.prepare(folder);
  if (fullDisk && !sizeLimited) FillDisk(folder);
  if (sizeLimited) LimitFileSize();
  const auto before = Contents(folder);
  if (fault.confinement == Confinement::kUnprivileged) {
    if (const std::string refused = GiveUpRoot(); !refused.empty()) return refused;
  }
  Tableau t;
  InitTableau(t);
  const FileResult result = SchrijfTableau(t, (folder / fault.file).string());
  const auto after = Contents(folder);
  const std::string folderReport =
      before == after ? "unchanged" : "before:\n" + Listing(before) + "after:\n" + Listing(after);
  return result.description + "\n" + folderReport + "\n" + (sizeLimited ? kSizeLimited : "");
}

TEST(TableauFileFaults, AFailedSaveReportsWhyAndLeavesTheFolderAsItWas) {
  constexpr auto folderOnly = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
  const SaveFault faults[] = {
      {"a full disk", Confinement::kFullDisk, [](const fs::path& f) { OldFile(f); }, "bestaand.tbl",
       "De schijf is vol: "},
      {"a file without write permission", Confinement::kUnprivileged,
       [](const fs::path& f) {
         fs::permissions(f, fs::perms::all);
         OldFile(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "bestaand.tbl", "Toegang geweigerd: "},
      {"a folder without write permission", Confinement::kUnprivileged,
       [](const fs::path& f) {
         OldFile(f, fs::perms::all);
         fs::permissions(f, folderOnly);
       },
       "bestaand.tbl", "Toegang geweigerd: "},
      {"a folder as the name", Confinement::kNone,
       [](const fs::path& f) {
         fs::create_directory(f / "map.tbl");
         OldFile(f / "map.tbl");
       },
       "map.tbl", "Dit is een map, geen bestand: "},
      {"a link into a missing folder", Confinement::kNone,
       [](const fs::path& f) {
         OldFile(f);
         fs::create_symlink("ontbreekt/weg.tbl", f / "link.tbl");
       },
       "link.tbl", "Pad niet gevonden: "},
      {"a loop of links", Confinement::kNone,
       [](const fs::path& f) {
         fs::create_symlink("b.tbl", f / "a.tbl");
         fs::create_symlink("a.tbl", f / "b.tbl");
       },
       "a.tbl", "Het pad loopt via te veel symbolische koppelingen, misschien in een kring: "},
      {"a name too long", Confinement::kNone, [](const fs::path& f) { OldFile(f); },
       std::string(300, 'n') + ".tbl", "De bestandsnaam is te lang: "},
  };
  for (const SaveFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    TempFolder folder;
    const std::string report = InChild([&] { return SaveWithFault(fault, folder.path()); });
    const std::size_t firstEnd = report.find('\n');
    const std::size_t lastEnd = report.rfind('\n');
    ASSERT_NE(firstEnd, lastEnd) << report;
    const std::string path = (folder / fault.file).string();
    // The file size limit gives a cause of its own.
    const std::string cause = report.substr(lastEnd + 1) == kSizeLimited
                                  ? "Het bestand wordt groter dan het systeem toestaat: "
                                  : fault.cause;
    EXPECT_EQ(report.substr(0, firstEnd), cause + path);
    EXPECT_EQ(report.substr(firstEnd + 1, lastEnd - firstEnd - 1), "unchanged");
  }
}

// ---- Reads ----

TEST(TableauFileFaults, AFileThatMayNotBeReadIsReportedAndNothingRead) {
  TempFolder folder;
  const fs::path path = folder / "geheim.tbl";
  Tableau source;
  InitTableau(source);
  ASSERT_EQ(SchrijfTableau(source, path.string()).status, FileResult::Status::kOk);
  fs::permissions(path, fs::perms::owner_write);
  const std::string report = InChild([&] {
    if (const std::string refused = GiveUpRoot(); !refused.empty()) return refused;
    Tableau model;
    model.intTableauNr = 7;
    const FileResult result = LeesTableau(model, path.string());
    return result.description + (model.intTableauNr == 7 ? "" : "\nread");
  });
  EXPECT_EQ(report, "Toegang geweigerd: " + path.string());
}

}  // namespace
}  // namespace tablaris
