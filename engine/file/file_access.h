#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/exported.h"

namespace tablaris {

// ---- What the file system answers, in the learner's words ----

// A name the system would cut short at a NUL, reading or writing another file.
std::optional<std::string> NameProblem(const std::string& name);

// ---- The front door of a file that is read ----

// The front door of a file that is read, tableau file or page: the whole of the plain file
// at path into bytes, at most mostBytes of it. What went wrong otherwise, in the learner's
// words, naming the file: a bad name, a folder, a pipe or a device (refused before it is
// opened), a failed read, or a file bigger than mostBytes ("Het bestand is te groot voor " +
// what + ...), refused before more than that is read.
TABLARIS_EXPORT std::optional<std::string> ReadPlainFile(const std::string& path,
                                                         std::size_t mostBytes,
                                                         std::string_view what, std::string& bytes);

// ---- The one save of a whole file ----

// Writes bytes to a temporary file beside path and renames it over path when complete, so the
// file is either as it was or wholly new: a link is followed and kept, a folder, device or pipe
// is refused and left alone, an existing file keeps its permissions. Temporary files of our own
// that an interrupted save left in that folder, older than this save, are removed first.
// Nothing when it was written, else the Dutch reason it was not.
TABLARIS_EXPORT std::optional<std::string> SaveWholeFile(const std::string& path,
                                                         std::string_view bytes);

}  // namespace tablaris
