// The common file dialog as a face sets it up for the tableau commands' requests.
#include "face/file_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablaris {
namespace {

// Builds a request that varies only in its direction and filter string, turns it into a dialog
// design and checks the fields of the result. Title and file name are the same in all rows and
// must come through unchanged.
FileDialogRequest Request(bool save, const char* filter) {
  FileDialogRequest request;
  request.save = save;
  request.title = "Simplex tableau opslaan als...";
  request.filter = filter;
  request.fileName = "*.tbl";
  return request;
}

TEST(FileDialogDesign, SaveAsGivesTheFirstPlainExtensionAndAsksBeforeReplacing) {
  // The filter is read as pairs of description and pattern split at the bar sign. A last
  // description without a pattern is dropped, so "Los" adds no entry. The suffix comes from the
  // first pair and only when saving: "*.tbl" gives "tbl", while "*.*" and "*" give none.
  const struct {
    const char* name;
    bool save;
    const char* filter;
    std::vector<std::string> filters;
    const char* suffix;
  } cases[] = {
      {"save", true, "Simplex tableau|*.tbl", {"Simplex tableau (*.tbl)"}, "tbl"},
      {"open", false, "Simplex tableau|*.tbl", {"Simplex tableau (*.tbl)"}, ""},
      {"two pairs, the first's extension",
       true,
       "Simplex tableau|*.tbl|Alle bestanden|*.*",
       {"Simplex tableau (*.tbl)", "Alle bestanden (*.*)"},
       "tbl"},
      {"a wildcard extension", true, "Alle bestanden|*.*", {"Alle bestanden (*.*)"}, ""},
      {"a pattern without extension", true, "Alles|*", {"Alles (*)"}, ""},
      {"a description without its pattern",
       true,
       "Simplex tableau|*.tbl|Los",
       {"Simplex tableau (*.tbl)"},
       "tbl"},
      {"no filter", true, "", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileDialogDesign design = FileDialogDesignOf(Request(c.save, c.filter));
    EXPECT_EQ(design.save, c.save);
    EXPECT_EQ(design.filters, c.filters);
    EXPECT_EQ(design.defaultSuffix, c.suffix);
    EXPECT_EQ(design.confirmOverwrite, c.save);
    EXPECT_TRUE(design.acceptsMissingFile);
    EXPECT_EQ(design.title, "Simplex tableau opslaan als...");
    EXPECT_EQ(design.fileName, "*.tbl");
  }
}

}  // namespace
}  // namespace tablaris
