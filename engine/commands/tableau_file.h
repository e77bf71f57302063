#pragma once

#include <string>

#include "engine/commands/engine_context.h"
#include "engine/file/tableau_format.h"
#include "engine/model/tableau.h"
#include "numbers/exported.h"

namespace tablaris {

// Writes the model as a tableau file (EncodeTableau): a temporary file beside strFile, renamed
// over it when complete, so a failed write never damages an existing file.
TABLARIS_EXPORT FileResult SchrijfTableau(Tableau& tableau, const std::string& strFile);

// Reads a plain file of at most kMaxTableauFileBytes into the model (DecodeTableau); on any
// failure the model is left exactly as it was. Does not redraw or touch the menus.
TABLARIS_EXPORT FileResult LeesTableau(Tableau& tableau, const std::string& strFile);

// The Open command after its dialog, without reporting: reads the file and, unless that
// failed, shows what was read (redraw, menus, bars). The caller reports a failure.
FileResult OpenTableauFile(EngineContext& context, const std::string& strFile);

// The Save As and Open commands after their file dialog.
void mnu_Tableau_Opslaan_Als_Click(EngineContext& context);
void mnu_Openen_Click(EngineContext& context);

}  // namespace tablaris
