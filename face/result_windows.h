#pragma once

#include <array>
#include <string>

#include "engine/model/tableau.h"

namespace tablaris {

// frmPivot_element: the pivot element the search found, read on loading. Its OK writes
// nothing.
struct PivotElementContent {
  std::string row;     // intPivotRij
  std::string column;  // intPivotKolom
};
PivotElementContent PivotElementOf(const Tableau& tableau);

// One row of frmBasis_Oplossing: the basic variable's column with its kind and the text of its
// value. Every row is filled, also those past the constraint rows, which stay hidden; a column
// in no block (kNone) keeps the window's designed name, "basisvar", and its look.
inline constexpr char kBasisVarDesignedName[] = "basisvar";
struct BasisRowContent {
  bool shown = false;
  ColumnClass variable;
  std::string value;
  // Whether the row shows its variable's name and kind rather than the designed ones.
  bool Named() const { return variable.kind != ColumnKind::kNone; }
};

// frmBasis_Oplossing: the current basic solution, read on loading, which lowers
// blnUitvoeren; OK raises it.
class BasisSolutionModel {
 public:
  explicit BasisSolutionModel(Tableau& tableau);

  const std::string& F() const { return f_; }
  // Index 0 unused, as in the model.
  const std::array<BasisRowContent, kMaxRows + 1>& Rows() const { return rows_; }

  void Ok();

 private:
  Tableau& tableau_;
  std::string f_;
  std::array<BasisRowContent, kMaxRows + 1> rows_;
};

// How a message window shows its message: the errors beside the warning picture, each with
// its own left edge of the text.
enum class MessageLook { kPlain, kInvoerfout, kModelfout, kFoutmelding };

// What frmMelding and frmFoutmelding show, read each time they are shown. Their OK writes
// nothing.
struct MessageContent {
  std::string text;
  MessageLook look = MessageLook::kPlain;
  bool WithPicture() const { return look != MessageLook::kPlain; }
};
// frmMelding: the message of intMeldingNr (strMelding for number 0).
MessageContent MeldingOf(const Tableau& tableau);
// frmFoutmelding: strFoutmelding.
MessageContent FoutmeldingOf(const Tableau& tableau);

}  // namespace tablaris
