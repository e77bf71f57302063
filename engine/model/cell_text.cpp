/*
 * Formats a deferred decimal on its first read, and keeps the in-place copy of a short text in
 * step with the full string.
 */
#include "engine/model/cell_text.h"

#include <cstring>

#include "numbers/number_text.h"

namespace tablaris {

void CellText::Materialise() const {
  char buffer[kDecimalTextCapacity];
  text_.assign(buffer, WriteDecimal(held_.pendingValue, buffer));
  held_.state = State::kText;
  HoldInPlace();
}

void CellText::HoldInPlace() const {
  held_.heldInPlace = text_.size() <= kInPlaceCapacity;
  // A longer text leaves old bytes in place; the false flag makes copies take text_ instead.
  if (!held_.heldInPlace) return;
  held_.inPlaceSize = static_cast<unsigned char>(text_.size());
  std::memcpy(held_.inPlace.data(), text_.data(), text_.size());
}

void RebuildFractionText(Bool16 blnBreuken, double& value, CellText& text) {
  text.Rewrite([&](std::string& shown) { strSoortGetal(blnBreuken, value, shown); });
}

}  // namespace tablaris
