/*
 * Gives file tests a folder of their own and moves whole files to and from strings. TempFolder
 * creates the folder when constructed and clears it away when destroyed, so it must outlive
 * whatever uses its paths. ReadBytes and WriteBytes work in binary mode, which leaves line ends
 * untouched.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace tablaris {

// A fresh folder under the system's temporary folder, removed with everything in it, even
// what a test made read-only.
class TempFolder {
 public:
  TempFolder() {
    std::random_device device;
    // Two random numbers keep test runs side by side out of each other's folder.
    path_ = std::filesystem::temp_directory_path() /
            ("tablaris-tbl-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    // The error_code overloads report failures here instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::recursive_directory_iterator it(path_, ignored), end; it != end;
         it.increment(ignored)) {
      // A folder gets its permissions back before the iterator steps into it. Links are passed
      // over, because permissions follows them and would change a target outside this folder.
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

  // The order is whatever the file system gives, so sort before comparing several names.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace tablaris
