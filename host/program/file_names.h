#pragma once

#include <string_view>

#include "engine/file/file_names.h"

namespace tablaris {

// Whether varo opens the file as a page (.html, .htm) rather than as a tableau.
inline bool IsPageFile(std::string_view path) {
  return HasExtension(path, ".html") || HasExtension(path, ".htm");
}

}  // namespace tablaris
