#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tablaris {

// Whether a failure of the file system happened while reading or while writing: a missing
// file reads differently for the two.
enum class FileAccess { kRead, kWrite };

// What the system reports for this error number, in the learner's words, naming the path.
std::string SystemFailure(int error, const std::string& path, FileAccess access);

// A name the system would cut short at a NUL, reading or writing another file.
std::optional<std::string> NameProblem(const std::string& name);

// A folder, or a device or pipe that would block or be replaced; nothing for a plain file or
// none at all.
std::optional<std::string> NotAPlainFile(const std::filesystem::file_status& status,
                                         const std::string& shown, FileAccess access);

// The whole of the plain file at path into bytes, at most mostBytes of it. What went wrong
// otherwise, in the learner's words: a bad name, no plain file, a failed read, or a file
// bigger than mostBytes ("Het bestand is te groot voor " + what + ...), which is refused
// before more than the limit is read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes,
                                         std::string_view what, std::string& bytes);

}  // namespace tablaris
