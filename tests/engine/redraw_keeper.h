#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/commands/silent_face.h"
#include "engine/model/tableau.h"

namespace tablaris {

// The current copy as the learner sees it and the engine computes with: every text, every
// value to its last bit, the basis.
inline std::string Shown(const Tableau& t) {
  std::ostringstream out;
  out << std::hexfloat;
  auto cell = [&](const CellText& text, double value) { out << text.str() << '=' << value << ';'; };
  for (int j = 1; j <= t.NrKolommen(); ++j)
    cell(t.strRij_F[j], t.dblRij_F[j]);
  cell(t.strFRL, t.dblFRL);
  for (int i = 1; i <= t.NrVglen(); ++i) {
    for (int j = 1; j <= t.NrKolommen(); ++j)
      cell(t.strTableau[i][j], t.dblTableau[i][j]);
    cell(t.strRL[i], t.dblRL[i]);
    out << "basis " << t.intBasis[i] << ';';
  }
  return out.str();
}

// Keeps what the tableau showed at every redraw.
class RedrawKeeper : public SilentFace {
 public:
  explicit RedrawKeeper(const Tableau& tableau) : tableau_(tableau) {}
  void RefreshTableau(int, int) override { shown.push_back(Shown(tableau_)); }
  std::vector<std::string> shown;

 private:
  const Tableau& tableau_;
};

}  // namespace tablaris
