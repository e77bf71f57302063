#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/file/file_names.h"
#include "engine/history/trail.h"

namespace tablaris {

enum class HandoutForm { kHtml, kPdf, kTex };

// The form a handout's file name asks for by its extension, in any case; nothing for another.
inline std::optional<HandoutForm> HandoutFormOf(std::string_view path) {
  constexpr struct {
    std::string_view extension;
    HandoutForm form;
  } kForms[] = {
      {".html", HandoutForm::kHtml}, {".pdf", HandoutForm::kPdf}, {".tex", HandoutForm::kTex}};
  for (const auto& known : kForms) {
    if (HasExtension(path, known.extension)) return known.form;
  }
  return std::nullopt;
}

// Writes a worked solution as a handout a teacher can give out, in Dutch: the problem as the
// learner writes it, every tableau of the trail with its step, pivot and basic solution, the
// verdict or the next step, and for two decision variables the graph. The form follows the
// extension of path: ".html" (one file, the graph inline), ".pdf" (A4 landscape) or ".tex" (a
// whole LaTeX document, its graph as a PNG beside it). Nothing when it was written, else the
// Dutch reason it was not.
std::optional<std::string> WriteHandout(const Trail& trail, const std::string& path);

}  // namespace tablaris
