#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/commands/engine_context.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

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
};

// A full tableau file is some 1400 short lines; a bigger file is refused before it is parsed,
// and a tableau whose file would be bigger is not saved.
constexpr std::size_t kMaxTableauFileBytes = 8 * 1024 * 1024;

// Writes the model as a tableau file: a temporary file beside strFile, renamed over it when
// complete, so a failed write never damages an existing file. First sets the derived counts
// and takes the window inside the tableau, as a read of the file will. Refuses a model that
// could not be read back (counts beyond the bounds, a basis outside the tableau, a number
// that is not finite, a text holding CR LF). Texts are written in Windows-1252, or the whole
// file in UTF-8 when some text holds a character that code page lacks.
TABLARIS_EXPORT FileResult SchrijfTableau(Tableau& tableau, const std::string& strFile);

// Reads a tableau file, in Windows-1252 or UTF-8, into the model; on any failure the model
// is left exactly as it was; otherwise counts a script held are dropped for the file's. Does not
// redraw or touch the menus.
TABLARIS_EXPORT FileResult LeesTableau(Tableau& tableau, const std::string& strFile);

// The Open command after its dialog, without reporting: reads the file and, unless that
// failed, shows what was read (redraw, menus, bars). The caller reports a failure.
FileResult OpenTableauFile(EngineContext& context, const std::string& strFile);

// The Save As and Open commands after their file dialog.
void mnu_Tableau_Opslaan_Als_Click(EngineContext& context);
void mnu_Openen_Click(EngineContext& context);

}  // namespace tablaris
