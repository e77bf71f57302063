/*
 * Writes a pending number out as decimal text and keeps a second, in-place copy of texts that are
 * short enough.
 */
#include "engine/cell_text.h"

#include <cstring>

#include "numbers/number_text.h"

namespace tablaris {

void CellText::Materialise() const {
  char buffer[kDecimalTextCapacity];
  text_.assign(buffer, WriteDecimal(pendingValue_, buffer));
  state_ = State::kText;
  HoldInPlace();
}

void CellText::HoldInPlace() const {
  heldInPlace_ = text_.size() <= kInPlaceCapacity;
  // A longer text leaves the old in-place bytes and size untouched; heldInPlace_ is what marks
  // them as not current.
  if (!heldInPlace_) return;
  inPlaceSize_ = static_cast<unsigned char>(text_.size());
  std::memcpy(inPlace_.data(), text_.data(), text_.size());
}

void RebuildFractionText(Bool16 blnBreuken, double& value, CellText& text) {
  text.Rewrite([&](std::string& shown) { strSoortGetal(blnBreuken, value, shown); });
}

}  // namespace tablaris
