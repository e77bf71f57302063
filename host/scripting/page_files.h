#pragma once

#include <string>

namespace tablaris {

// A tableau file that a page script names: scripts are untrusted, so they reach only a plain
// file name ending in .tbl in the page's own folder.
struct PageFile {
  std::string path;     // where the file is, when the script may use it
  std::string refusal;  // why not, in Dutch, with the whole name; empty when it may
};

PageFile ResolvePageFile(const std::string& pageFolder, const std::string& name);

}  // namespace tablaris
