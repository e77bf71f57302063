#pragma once

#include <string>
#include <vector>

#include "engine/commands/face.h"

namespace tablaris {

// The common file dialog as every face sets it up for a request of the tableau commands.
struct FileDialogDesign {
  bool save = false;
  std::string title;
  // "Simplex tableau|*.tbl" as "Simplex tableau (*.tbl)": pairs of description and pattern,
  // a description without its pattern left out.
  std::vector<std::string> filters;
  // The name the dialog starts with ("*.tbl").
  std::string fileName;
  // Save As gives a name without extension the first filter's ("tbl"), so that the Open
  // dialog's filter never hides it; a name with an extension of its own stays as typed. Open
  // and a first pattern without a plain extension: none.
  std::string defaultSuffix;
  // Save As asks before it replaces a file, naming the file that would be written.
  bool confirmOverwrite = false;
  // Open takes the name of a missing file too, so that reading it reports what is wrong.
  bool acceptsMissingFile = true;
};

FileDialogDesign FileDialogDesignOf(const FileDialogRequest& request);

}  // namespace tablaris
