#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "numbers/bool16.h"
#include "numbers/exported.h"

namespace tablaris {

// The text of a cell, of the current or the initial copy. A decimal text depends on nothing but its
// value, so the engine's rebuild in decimal mode only records the value, and the text is written
// when it is first read: exactly the text an immediate rebuild would have given, without formatting
// every cell at every step of an optimisation. A short text is also held in place, and a copy
// of the cell takes only that: a tableau is copied whole, far more often than its texts are read.
class TABLARIS_EXPORT CellText {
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

// A row of cell texts that takes a decimal rebuild of many cells at once: it keeps their values
// in one block beside the cells, and a cell takes its value when it is first reached, so the
// rebuild of a row at every sweep writes that block and not a field of every cell.
template <std::size_t N>
class CellTextRow {
 public:
  using value_type = CellText;
  using iterator = CellText*;
  using const_iterator = const CellText*;

  CellText& operator[](std::size_t j) {
    Settle(j);
    return cells_[j];
  }
  const CellText& operator[](std::size_t j) const {
    Settle(j);
    return cells_[j];
  }
  iterator begin() {
    SettleAll();
    return cells_.data();
  }
  iterator end() { return begin() + N; }
  const_iterator begin() const {
    SettleAll();
    return cells_.data();
  }
  const_iterator end() const { return begin() + N; }
  static constexpr std::size_t size() { return N; }

  // The decimal texts of values[1..count], each written when it is read.
  void DeferDecimals(const std::array<double, N>& values, int count) {
    std::copy(values.begin() + 1, values.begin() + 1 + count, pending_.begin() + 1);
    pendingCells_ |= (Cells{2} << count) - 2;
  }
  // The same for values being computed: write(shown) stores each value of 1..count at shown[j]
  // as well, so a row's rebuild needs no second pass over it.
  template <typename Write>
  void DeferComputedDecimals(int count, Write write) {
    write(pending_.data());
    pendingCells_ |= (Cells{2} << count) - 2;
  }

 private:
  using Cells = std::uint32_t;  // bit j for cell j
  static_assert(N <= 32, "a cell is a bit of Cells");

  void Settle(std::size_t j) const {
    const Cells bit = Cells{1} << j;
    if (!(pendingCells_ & bit)) return;
    cells_[j].DeferDecimal(pending_[j]);
    pendingCells_ &= ~bit;
  }
  void SettleAll() const {
    for (Cells pending = pendingCells_; pending != 0; pending &= pending - 1)
      Settle(static_cast<std::size_t>(__builtin_ctz(pending)));
  }

  mutable std::array<CellText, N> cells_{};
  std::array<double, N> pending_{};
  mutable Cells pendingCells_ = 0;
};

template <std::size_t N>
bool operator==(const CellTextRow<N>& a, const CellTextRow<N>& b) {
  for (std::size_t j = 0; j < N; ++j) {
    if (!(a[j] == b[j])) return false;
  }
  return true;
}

TABLARIS_EXPORT void RebuildFractionText(Bool16 blnBreuken, double& value, CellText& text);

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
