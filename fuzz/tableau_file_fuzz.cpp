// Any byte string as a tableau file: it is read or refused, a refused read leaves the model as
// it was, and a tableau that was read saves and reads back to the same texts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/problem_setup.h"
#include "engine/tableau_file.h"

using namespace tablaris;

namespace {

std::string TempPath(const char* role) {
  return "/tmp/tablaris-fuzz-" + std::to_string(getpid()) + "-" + role + ".tbl";
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = TempPath("in");
  if (std::FILE* file = std::fopen(input.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  Tableau t;
  InitTableau(t);
  t.strRij_F[1] = "before";
  const FileResult read = LeesTableau(t, input);
  if (read.status != FileResult::Status::kOk) {
    if (t.strRij_F[1] != "before") std::abort();
    return 0;
  }
  if (!t.FitsBounds()) std::abort();
  const std::string again = TempPath("again");
  if (SchrijfTableau(t, again).status == FileResult::Status::kOk) {
    Tableau back;
    if (LeesTableau(back, again).status != FileResult::Status::kOk) std::abort();
    if (!SameTexts(t, back)) std::abort();
  }
  return 0;
}
