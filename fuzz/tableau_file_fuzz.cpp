// Any byte string as a tableau file: it is read or refused, a refused read leaves the whole
// model as it was, and a tableau that was read saves and reads back to the same texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/commands/tableau_file.h"
#include "engine/model/problem_setup.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "support/tableau_differences.h"

using namespace tablaris;

namespace {

bool SameTexts(const Tableau& a, const Tableau& b) {
  if (a.NrVglen() != b.NrVglen() || a.NrKolommen() != b.NrKolommen()) return false;
  for (int j = 1; j <= a.UsedColumns(); ++j) {
    if (a.strRij_F[j] != b.strRij_F[j].str() || a.strBeginRij_F[j] != b.strBeginRij_F[j]) {
      return false;
    }
  }
  for (int i = 1; i <= a.UsedRows(); ++i) {
    if (a.strRL[i] != b.strRL[i].str() || a.intBasis[i] != b.intBasis[i]) return false;
    for (int j = 1; j <= a.UsedColumns(); ++j) {
      if (a.strTableau[i][j] != b.strTableau[i][j].str()) return false;
    }
  }
  return a.strFRL == b.strFRL.str() && a.intTableauNr == b.intTableauNr;
}

void Check(bool holds, const char* what) {
  FuzzCheck("tableau_file_fuzz", holds, what);
}

void Run(const FuzzFolder& folder, const std::uint8_t* data, std::size_t size) {
  const std::string input = folder / "in.tbl";
  if (std::FILE* file = std::fopen(input.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  static const Tableau before = MarkedTableau();
  Tableau t = before;
  const FileResult read = LeesTableau(t, input);
  if (read.status != FileResult::Status::kOk) {
    const std::vector<std::string> changed = Differences(before, t);
    for (const std::string& field : changed)
      std::fprintf(stderr, "changed by a refused read: %s\n", field.c_str());
    Check(changed.empty(), "a refused read changed the model");
    return;
  }
  Check(t.FitsBounds(), "a read tableau lies outside the bounds");
  const std::string again = folder / "again.tbl";
  if (SchrijfTableau(t, again).status == FileResult::Status::kOk) {
    Tableau back;
    Check(LeesTableau(back, again).status == FileResult::Status::kOk, "what saved does not open");
    Check(SameTexts(t, back), "what saved opens to other texts");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder("tbl");
  Run(folder, data, size);
  folder.Empty();
  return 0;
}
