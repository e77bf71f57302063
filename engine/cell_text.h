#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include "numbers/bool16.h"

namespace tablaris {

// The text of a cell, of the current or the initial copy. A decimal text depends on nothing but its
// value, so the engine's rebuild in decimal mode only records the value, and the text is written
// when it is first read: exactly the text an immediate rebuild would have given, without formatting
// every cell at every step of an optimisation. A short text is also held in place, and a copy
// of the cell takes only that: a tableau is copied whole, far more often than its texts are read.
class CellText {
 public:
  CellText() = default;
  CellText(std::string text) { *this = std::move(text); }      // NOLINT: a cell is set from a text
  CellText(const char* text) : CellText(std::string(text)) {}  // NOLINT
  CellText(const CellText& other)
      : pendingValue_(other.pendingValue_),
        inPlace_(other.inPlace_),
        inPlaceSize_(other.inPlaceSize_),
        state_(other.state_),
        heldInPlace_(other.heldInPlace_) {
    TakeTextOf(other);
  }
  CellText& operator=(const CellText& other) {
    pendingValue_ = other.pendingValue_;
    inPlace_ = other.inPlace_;
    inPlaceSize_ = other.inPlaceSize_;
    state_ = other.state_;
    heldInPlace_ = other.heldInPlace_;
    TakeTextOf(other);
    return *this;
  }

  CellText& operator=(std::string text) {
    text_ = std::move(text);
    state_ = State::kText;
    HoldInPlace();
    return *this;
  }
  CellText& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const {
    if (state_ == State::kDecimal) Materialise();
    if (state_ == State::kInPlace) {
      text_.assign(inPlace_.data(), inPlaceSize_);
      state_ = State::kText;
    }
    return text_;
  }
  operator const std::string&() const { return str(); }  // NOLINT: reads like the text

  // The decimal text of value, written when the text is read.
  void DeferDecimal(double value) {
    pendingValue_ = value;
    state_ = State::kDecimal;
    heldInPlace_ = false;
  }

  // Lets write change the text itself, for a rebuild that writes it at once.
  template <typename Write>
  void Rewrite(Write write) {
    str();
    write(text_);
    HoldInPlace();
  }

 private:
  // Where the text is: only in pendingValue_, only in place, or in text_ (and in place too
  // when heldInPlace_).
  enum class State : unsigned char { kDecimal, kInPlace, kText };
  static constexpr std::size_t kInPlaceCapacity = 21;

  void Materialise() const;
  void HoldInPlace() const;
  // The rest of a copy, once the fields are: the text in place when it is held there, else
  // text_ itself.
  void TakeTextOf(const CellText& other) {
    if (state_ != State::kText) return;
    if (heldInPlace_) {
      state_ = State::kInPlace;
    } else {
      text_ = other.text_;
    }
  }

  mutable std::string text_;
  double pendingValue_ = 0;
  mutable std::array<char, kInPlaceCapacity> inPlace_{};
  mutable unsigned char inPlaceSize_ = 0;
  mutable State state_ = State::kInPlace;
  mutable bool heldInPlace_ = true;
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
