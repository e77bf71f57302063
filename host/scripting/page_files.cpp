/*
 * Decides which file a page's script may use: a bare .tbl name in the page's own folder.
 * ResolvePageFile checks the text of the name first and only then asks the file system about the
 * folder, links and directories. It answers either a full path with an empty refusal or an empty
 * path with a Dutch reason; a file that does not exist yet is accepted, so that it can be created.
 */
#include "host/scripting/page_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/file/file_names.h"
#include "engine/model/message_text.h"

namespace tablaris {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".tbl";

// The whole name, a NUL or a line feed in it too.
PageFile Refused(const std::string& why, const std::string& name) {
  return {"", why + " (" + ShownInMessage(name) + ")"};
}

bool HasControlCharacter(const std::string& name) {
  // char may be signed, and then the bytes of a letter such as é are negative and would count as
  // below 0x20; the cast prevents that.
  return std::any_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Links followed before a chain of them counts as leading nowhere.
constexpr int kMostLinks = 40;

// Whether what is at path, followed through every link, even one that leads to nothing yet,
// lies in folder itself.
bool StaysInFolder(fs::path path, const fs::path& folder) {
  std::error_code error;
  for (int link = 0; link < kMostLinks; ++link) {
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
      // weakly_canonical also accepts a path whose last part does not exist, so a link to a file
      // still to be made can be judged by its folder.
      const fs::path target = fs::weakly_canonical(path, error);
      // The parent must equal the folder, so a target in a subfolder is refused as well.
      return !error && target.parent_path() == folder;
    }
    const fs::path next = fs::read_symlink(path, error);
    if (error) return false;
    // A relative link counts from the folder that holds the link, not from the working directory.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  // Links that point at each other in a circle end up here, after 40 steps.
  return false;
}

}  // namespace

PageFile ResolvePageFile(const std::string& pageFolder, const std::string& name) {
  if (name.empty()) return Refused("Een script moet een bestandsnaam opgeven", name);
  if (HasControlCharacter(name)) {
    return Refused("De bestandsnaam bevat een teken dat niet in een naam mag", name);
  }
  if (name.find_first_of("/\\") != std::string::npos) {
    return Refused(
        "Een script mag alleen een bestand in de map van de pagina gebruiken, "
        "zonder pad of map",
        name);
  }
  if (!HasExtension(name, kExtension)) {
    return Refused("Een script mag alleen tableaubestanden met de extensie .tbl gebruiken", name);
  }
  std::error_code error;
  // Made canonical because StaysInFolder compares it with a canonical parent; a page folder that
  // is itself reached through a link would otherwise never match.
  const fs::path folder = fs::canonical(pageFolder, error);
  if (error) return Refused("De map van de pagina is niet te vinden", name);
  const fs::path path = folder / name;
  // symlink_status looks at the link itself; status would follow it, and is_symlink would then
  // never be true.
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::is_symlink(status) && !StaysInFolder(path, folder)) {
    return Refused("Het bestand verwijst naar een plaats buiten de map van de pagina", name);
  }
  // Answers false for a path that does not exist, so a new file name passes.
  if (fs::is_directory(path, error)) return Refused("Dat is een map, geen bestand", name);
  return {path.string(), ""};
}

}  // namespace tablaris
