#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/model/tableau.h"

namespace tablaris {

// The outcome of writing or reading a tableau file; the description is shown to the learner.
struct FileResult {
  enum class Status {
    kOk,
    kNotTableau,  // the first line is not the title: nothing read, nothing reported
    kFailed,
  };
  Status status = Status::kOk;
  std::string description;  // Dutch, for the error window; empty unless kFailed

  static FileResult Failure(std::string description) {
    return {Status::kFailed, std::move(description)};
  }
};

// A full tableau file is some 1400 short lines; a bigger file is refused before it is parsed,
// and a tableau whose file would be bigger is not saved.
constexpr std::size_t kMaxTableauFileBytes = 8 * 1024 * 1024;

// The bytes of the model's tableau file: CR LF lines, the texts in Windows-1252, or the whole
// file in UTF-8 when some text holds a character that code page lacks. Refuses a model that
// could not be read back (counts beyond the bounds, a basis outside the tableau, a number
// that is not finite, a text holding CR LF, a file beyond the size limit). Nothing when bytes
// hold the file, and the model then takes the derived counts and a window inside the tableau,
// as decoding the bytes will leave it; else the Dutch reason, the model and bytes untouched.
std::optional<std::string> EncodeTableau(Tableau& tableau, std::string& bytes);

// Reads the bytes of a tableau file, in Windows-1252 or UTF-8, into the model; on any failure
// the model is left exactly as it was; otherwise counts a script held are dropped for the
// file's.
FileResult DecodeTableau(Tableau& tableau, std::string_view bytes);

}  // namespace tablaris
