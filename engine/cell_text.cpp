#include "engine/cell_text.h"

#include "numbers/number_text.h"

namespace tablaris {

void CellText::Materialise() const {
  text_ = FormatDecimal(pendingValue_);
  pending_ = false;
}

void RebuildFractionText(Bool16 blnBreuken, double& value, CellText& text) {
  strSoortGetal(blnBreuken, value, text.Mutable());
}

}  // namespace tablaris
