/*
 * Turns a request to open or save into the settings of a face's file dialog, splitting the filter
 * text once for both the filter list and the default suffix.
 */
#include "face/file_dialog.h"

namespace tablaris {

namespace {

constexpr char kFilterSeparator = '|';
constexpr char kExtensionMark[] = "*.";

// Empty parts are kept, so an empty filter gives one empty part and the result always has at least
// one.
std::vector<std::string> FilterParts(const std::string& filter) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = filter.find(kFilterSeparator, start);
    // For the last part end is npos, and the oversized length makes substr take the rest.
    parts.push_back(filter.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The extension of the first filter's pattern, if it has a plain one.
std::string FirstExtension(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return {};
  const std::string& pattern = parts[1];
  const std::string mark = kExtensionMark;
  if (pattern.compare(0, mark.size(), mark) != 0) return {};
  const std::string extension = pattern.substr(mark.size());
  // "*.tbl" gives "tbl"; "*.*" and "*.tbl;*.txt" still hold a star after the mark and give none.
  return extension.find('*') == std::string::npos ? extension : std::string();
}

}  // namespace

FileDialogDesign FileDialogDesignOf(const FileDialogRequest& request) {
  FileDialogDesign design;
  design.save = request.save;
  design.title = request.title;
  const std::vector<std::string> parts = FilterParts(request.filter);
  // With three parts only i = 0 passes, so the unpaired third is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    design.filters.push_back(parts[i] + " (" + parts[i + 1] + ")");
  }
  design.fileName = request.fileName;
  design.defaultSuffix = request.save ? FirstExtension(parts) : std::string();
  design.confirmOverwrite = request.save;
  return design;
}

}  // namespace tablaris
