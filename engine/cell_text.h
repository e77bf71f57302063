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
  CellText(const CellText& other) : held_(other.held_) { TakeTextOf(other); }
  CellText& operator=(const CellText& other) {
    held_ = other.held_;
    TakeTextOf(other);
    return *this;
  }

  CellText& operator=(std::string text) {
    text_ = std::move(text);
    held_.state = State::kText;
    HoldInPlace();
    return *this;
  }
  CellText& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const {
    if (held_.state == State::kDecimal) Materialise();
    if (held_.state == State::kInPlace) {
      text_.assign(held_.inPlace.data(), held_.inPlaceSize);
      held_.state = State::kText;
    }
    return text_;
  }
  operator const std::string&() const { return str(); }  // NOLINT: reads like the text

  // The decimal text of value, written when the text is read.
  void DeferDecimal(double value) {
    held_.pendingValue = value;
    held_.state = State::kDecimal;
  }

  // Lets write change the text itself, for a rebuild that writes it at once.
  template <typename Write>
  void Rewrite(Write write) {
    str();
    write(text_);
    HoldInPlace();
  }

 private:
  // Where the text is: only in the pending value, only in place, or in text_ (and in place too
  // when it is held there: heldInPlace, which only the text state reads, and each way into it
  // sets).
  enum class State : unsigned char { kDecimal, kInPlace, kText };
  static constexpr std::size_t kInPlaceCapacity = 21;

  void Materialise() const;
  void HoldInPlace() const;
  // The rest of a copy, once the fields are: the text in place when it is held there, else
  // text_ itself.
  void TakeTextOf(const CellText& other) {
    if (held_.state != State::kText) return;
    if (held_.heldInPlace) {
      held_.state = State::kInPlace;
    } else {
      text_ = other.text_;
    }
  }

  // Everything but text_, in one block so that a copy moves it whole.
  struct Held {
    double pendingValue = 0;
    std::array<char, kInPlaceCapacity> inPlace{};
    unsigned char inPlaceSize = 0;
    State state = State::kInPlace;
    bool heldInPlace = true;
  };

  mutable std::string text_;
  mutable Held held_;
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
