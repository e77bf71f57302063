/*
 * Holds the numbers of a column window in two spins and copies them into the tableau only on Ok.
 * Press and Set both end in CountSpin::SetValue, which clamps, so Ok needs no range check of its
 * own. The tableau is kept by reference and must outlive the model.
 */
#include "face/column_choice_model.h"

#include <algorithm>
#include <cstdint>

namespace tablaris {

namespace {

CountSpin FromOne(int highest) {
  CountSpin spin(1, highest);
  spin.SetValue(1);
  return spin;
}

}  // namespace

ColumnChoiceModel::ColumnChoiceModel(Tableau& tableau, Choice choice)
    : tableau_(tableau),
      choice_(choice),
      column_(FromOne(HighestColumn(tableau))),
      row_(FromOne(HighestRow(tableau))) {
  tableau_.blnUitvoeren = kFalse;
}

bool ColumnChoiceModel::Has(Number number) const {
  return number == Number::kColumn || choice_ == Choice::kVegen;
}

const CountSpin& ColumnChoiceModel::Spin(Number number) const {
  return number == Number::kColumn ? column_ : row_;
}

std::string ColumnChoiceModel::Text(Number number) const {
  return std::to_string(Spin(number).Value());
}

void ColumnChoiceModel::Set(Number number, int value) {
  if (!Has(number)) return;
  (number == Number::kColumn ? column_ : row_).SetValue(value);
}

void ColumnChoiceModel::Press(Number number, CountPress press) {
  // The aim may lie one past a limit: at 1 the lower arrow aims at 0, and Set brings it back to 1.
  Set(number, Spin(number).AimOf(press));
}

void ColumnChoiceModel::Ok() {
  const auto column = static_cast<std::int16_t>(column_.Value());
  if (choice_ == Choice::kNormeren) {
    tableau_.intNormeerKolom = column;
  } else {
    tableau_.intPivotKolom = column;
    tableau_.intPivotRij = static_cast<std::int16_t>(row_.Value());
  }
  tableau_.blnUitvoeren = kTrue;
}

void ColumnChoiceModel::Cancel() {
  tableau_.blnUitvoeren = kFalse;
}

int HighestColumn(const Tableau& tableau) {
  // A count of 0 still gives 1, so the spin's top does not fall below its bottom.
  return std::clamp(tableau.NrKolommen(), 1, kMaxColumns);
}

int HighestRow(const Tableau& tableau) {
  return std::clamp(tableau.NrVglen(), 1, kMaxRows);
}

}  // namespace tablaris
