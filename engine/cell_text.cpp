#include "engine/cell_text.h"

#include "numbers/number_text.h"

namespace tablaris {

void CellText::Materialise() const {
  char buffer[kDecimalTextCapacity];
  text_.assign(buffer, WriteDecimal(pendingValue_, buffer));
  pending_ = false;
}

void RebuildFractionText(Bool16 blnBreuken, double& value, CellText& text) {
  strSoortGetal(blnBreuken, value, text.Mutable());
}

}  // namespace tablaris
