// Any byte string as the bytes of a tableau file: it is decoded or refused, a refused decode
// leaves the whole model as it was, and a tableau that was decoded encodes to bytes that decode
// to the same texts and encode to the same bytes again.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/tableau_format.h"
#include "fuzz/fuzz_check.h"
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

void Run(std::string_view input) {
  static const Tableau before = MarkedTableau();
  Tableau t = before;
  const FileResult read = DecodeTableau(t, input);
  if (read.status != FileResult::Status::kOk) {
    const std::vector<std::string> changed = Differences(before, t);
    for (const std::string& field : changed)
      std::fprintf(stderr, "changed by a refused read: %s\n", field.c_str());
    Check(changed.empty(), "a refused read changed the model");
    return;
  }
  Check(t.FitsBounds(), "a read tableau lies outside the bounds");
  std::string bytes;
  if (!EncodeTableau(t, bytes)) {
    Tableau back;
    Check(DecodeTableau(back, bytes).status == FileResult::Status::kOk, "what saved does not open");
    Check(SameTexts(t, back), "what saved opens to other texts");
    std::string again;
    Check(!EncodeTableau(back, again) && again == bytes, "what opened saves to other bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
