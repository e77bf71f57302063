#pragma once

#include <ostream>
#include <string>

#include "numbers/bool16.h"

namespace tablaris {

// The text of a cell of the current copy. A decimal text depends on nothing but its value, so
// the engine's rebuild in decimal mode only records the value, and the text is written when it
// is first read: exactly the text an immediate rebuild would have given, without formatting
// every cell at every step of an optimisation.
class CellText {
 public:
  CellText() = default;
  CellText(std::string text) : text_(std::move(text)) {}  // NOLINT: a cell is set from a text
  CellText(const char* text) : text_(text) {}             // NOLINT

  CellText& operator=(std::string text) {
    text_ = std::move(text);
    pending_ = false;
    return *this;
  }
  CellText& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const {
    if (pending_) Materialise();
    return text_;
  }
  operator const std::string&() const { return str(); }  // NOLINT: reads like the text

  // The decimal text of value, written when the text is read.
  void DeferDecimal(double value) {
    pendingValue_ = value;
    pending_ = true;
  }

  // The text itself, for a rebuild that writes it at once.
  std::string& Mutable() {
    str();
    return text_;
  }

 private:
  void Materialise() const;

  mutable std::string text_;
  mutable bool pending_ = false;
  double pendingValue_ = 0;
};

inline bool operator==(const CellText& a, const std::string& b) {
  return a.str() == b;
}
inline bool operator==(const std::string& a, const CellText& b) {
  return a == b.str();
}
inline bool operator==(const CellText& a, const char* b) {
  return a.str() == b;
}
inline bool operator==(const char* a, const CellText& b) {
  return a == b.str();
}
inline bool operator==(const CellText& a, const CellText& b) {
  return a.str() == b.str();
}
inline bool operator!=(const CellText& a, const std::string& b) {
  return !(a == b);
}
inline bool operator!=(const CellText& a, const char* b) {
  return !(a == b);
}
inline std::ostream& operator<<(std::ostream& out, const CellText& text) {
  return out << text.str();
}

void RebuildFractionText(Bool16 blnBreuken, double& value, CellText& text);

// Rebuilds a cell's text from its value in display mode blnBreuken, as strSoortGetal does; in
// fraction mode the value becomes that of the fraction shown.
inline void RebuildText(Bool16 blnBreuken, double& value, CellText& text) {
  if (blnBreuken == kFalse) {
    text.DeferDecimal(value);
  } else {
    RebuildFractionText(blnBreuken, value, text);
  }
}

}  // namespace tablaris
