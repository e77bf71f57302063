/*
 * Turns a key pressed in a cell into a focus move, scrolling the window when the target lies
 * outside it. NavigateCells maps the cell array's name and the key to a direction, has the face
 * validate the cell being left, and then takes a snapshot of its position with Locate. Move picks
 * the target from that snapshot. Where the window must change, it first writes intEersteRij or
 * intEersteKolom in the shared tableau, then redraws, then moves the focus, and syncs the scroll
 * bars last.
 */
#include "face/navigation.h"

#include <optional>

#include "engine/commands/common_steps.h"

namespace tablaris {

namespace {

constexpr int kColumns = kVisibleColumns;
constexpr int kRows = kVisibleRows;
// Cells are numbered from 1, row by row: a window of 3 rows by 4 columns would give (3 - 1) * 4 +
// 1 = 9.
constexpr int kLastRowFirstCell = (kRows - 1) * kColumns + 1;

std::optional<CellArray> ArrayNamed(const std::string& name) {
  for (CellArray array : {CellArray::kRijF, CellArray::kTableau, CellArray::kRL}) {
    if (name == CellArrayName(array)) return array;
  }
  return std::nullopt;
}

CellRef RijF(int k) {
  return {CellArray::kRijF, k};
}
CellRef Coefficient(int k) {
  return {CellArray::kTableau, k};
}
CellRef RL(int k) {
  return {CellArray::kRL, k};
}

// The cell moved from, with its place in the window (v, w) and in the model (r, c).
struct From {
  CellArray array;
  int k, v, w, r, c;
};

// Model positions are the window's first row or column plus the place in the window. For kRijF
// just k and c are meaningful, for kRL just k and r; the rest stay 0. In the tableau with 4
// columns, k = 6 gives v = 5 / 4 + 1 = 2 and w = 5 % 4 + 1 = 2.
From Locate(const Tableau& t, CellArray array, int k) {
  From f{array, k, 0, 0, 0, 0};
  switch (array) {
    case CellArray::kRijF:
      f.c = t.intEersteKolom + k - 1;
      break;
    case CellArray::kRL:
      f.r = t.intEersteRij + k - 1;
      break;
    case CellArray::kTableau:
      f.v = (k - 1) / kColumns + 1;
      f.w = (k - 1) % kColumns + 1;
      f.r = t.intEersteRij + f.v - 1;
      f.c = t.intEersteKolom + f.w - 1;
      break;
  }
  return f;
}

// One move: the tables' rows, each a short sequence of window changes and focus moves.
class Move {
 public:
  Move(EngineContext& context, CellFocus& focus)
      : context_(context), t_(context.tableau), host_(focus) {}

  void Up(const From& f) {
    switch (f.array) {
      case CellArray::kRijF:
        return;
      case CellArray::kRL:
        if (f.r < 2) return;
        if (f.k > 1) return host_.GoTo(RL(f.k - 1));
        // Here k is 1 and r at least 2, so the first row is at least 2 and stays at 1 or more
        // after the shift.
        ShiftRows(-1);
        host_.FocusCell(RL(1));
        return SyncVScrollBar(context_);
      case CellArray::kTableau:
        if (f.r == 1) return host_.GoTo(RijF(f.w));
        if (f.v > 1) return host_.GoTo(Coefficient(f.k - kColumns));
        ShiftRows(-1);
        host_.GoTo(Coefficient(f.k));
        return SyncVScrollBar(context_);
    }
  }

  void Down(const From& f) {
    const int nr = t_.NrVglen();
    switch (f.array) {
      case CellArray::kRijF:
        // The cell below must be in model row 1, so the window goes back to the top; index k then
        // falls in its first row, same column.
        t_.intEersteRij = 1;
        Redraw(context_);
        host_.GoTo(Coefficient(f.k));
        return SyncVScrollBar(context_);
      case CellArray::kRL:
        if (f.r >= nr) return;
        if (f.k < kRows) return host_.GoTo(RL(f.k + 1));
        ShiftRows(1);
        host_.GoTo(RL(kRows));
        return SyncVScrollBar(context_);
      case CellArray::kTableau:
        if (f.r >= nr) return;
        if (f.v < kRows) return host_.GoTo(Coefficient(f.k + kColumns));
        ShiftRows(1);
        // The index stays the same while the window slides one row under it, so the same cell now
        // stands for model row r + 1.
        host_.GoTo(Coefficient(f.k));
        return SyncVScrollBar(context_);
    }
  }

  void Forward(const From& f) {
    const int nb = t_.NrBeslisVar;
    const int nr = t_.NrVglen();
    switch (f.array) {
      case CellArray::kRijF:
        // Past the last decision column the order continues at the first coefficient of row 1,
        // which needs the window back at its origin.
        if (f.c == nb) {
          Home();
          host_.GoTo(Coefficient(1));
          return SyncScrollBars(context_);
        }
        if (f.c > nb) return SyncScrollBars(context_);
        if (f.k < kColumns) return host_.GoTo(RijF(f.k + 1));
        ShiftColumns(1);
        host_.GoTo(RijF(kColumns));
        return SyncScrollBars(context_);
      case CellArray::kTableau:
        if (f.c == nb) return host_.FocusCell(RL(f.v));
        if (f.c > nb) return;
        if (f.w < kColumns) return host_.GoTo(Coefficient(f.k + 1));
        ShiftColumns(1);
        host_.GoTo(Coefficient(f.k));
        return SyncHScrollBar(context_);
      case CellArray::kRL:
        // After the last row's RL cell the order wraps round to the first RijF cell.
        if (f.r == nr) {
          Home();
          host_.GoTo(RijF(1));
          return SyncScrollBars(context_);
        }
        if (f.r > nr) return SyncScrollBars(context_);
        t_.intEersteKolom = 1;
        if (f.k < kRows) {
          Redraw(context_);
          // First cell of the next window row: with 4 columns and k = 2 this is 4 * 2 + 1 = 9, the
          // start of row 3.
          host_.GoTo(Coefficient(kColumns * f.k + 1));
        } else {
          ShiftRows(1);
          host_.GoTo(Coefficient(kLastRowFirstCell));
        }
        return SyncScrollBars(context_);
    }
  }

  void Backward(const From& f) {
    const int nb = t_.NrBeslisVar;
    switch (f.array) {
      case CellArray::kRijF:
        // Going backward does not wrap: the first RijF cell keeps the focus, whereas Forward does
        // wrap from the last RL cell.
        if (f.c == 1) return host_.GoTo(RijF(1));
        if (f.k > 1) return host_.GoTo(RijF(f.k - 1));
        ShiftColumns(-1);
        host_.FocusCell(RijF(1));
        return SyncHScrollBar(context_);
      case CellArray::kTableau:
        if (f.c > 1) {
          if (f.w > 1) return host_.GoTo(Coefficient(f.k - 1));
          ShiftColumns(-1);
          host_.FocusCell(Coefficient(f.k));
          return SyncHScrollBar(context_);
        }
        // From here on c is 1, so the step back leaves the row: from row 1 to the last decision
        // column of RijF, from a later row to the RL cell of the row before.
        if (f.r == 1) {
          if (nb < kColumns + 1) {
            host_.GoTo(RijF(nb));
          } else {
            ShowLastDecisionColumns();
            host_.GoTo(RijF(kColumns));
          }
          return SyncHScrollBar(context_);
        }
        if (f.v == 1) {
          // The previous row lies above the window; after the shift it is the top one, hence
          // RL(1).
          ShiftRows(-1);
          host_.GoTo(RL(1));
          return SyncVScrollBar(context_);
        }
        if (nb > kColumns) t_.intEersteKolom = static_cast<std::int16_t>(nb - kColumns + 1);
        Redraw(context_);
        host_.GoTo(RL(f.v - 1));
        return SyncHScrollBar(context_);
      case CellArray::kRL:
        if (nb < kColumns + 1) {
          t_.intEersteKolom = 1;
          Redraw(context_);
          // With all decision columns fitting in the window, the target is column nb of the same
          // row: 4 columns, k = 2 and nb = 3 give 4 * 1 + 3 = 7.
          host_.GoTo(Coefficient(kColumns * (f.k - 1) + nb));
        } else {
          ShowLastDecisionColumns();
          host_.GoTo(Coefficient(kColumns * f.k));
        }
        return SyncHScrollBar(context_);
    }
  }

 private:
  void ShiftRows(int by) {
    t_.intEersteRij = static_cast<std::int16_t>(t_.intEersteRij + by);
    Redraw(context_);
  }
  void ShiftColumns(int by) {
    t_.intEersteKolom = static_cast<std::int16_t>(t_.intEersteKolom + by);
    Redraw(context_);
  }
  void Home() {
    t_.intEersteKolom = 1;
    t_.intEersteRij = 1;
    Redraw(context_);
  }
  // The window ends at the last decision column.
  void ShowLastDecisionColumns() {
    // Callers make sure that NrBeslisVar exceeds kColumns, so the result is at least 2. With 6
    // variables and 4 columns the window starts at 3 and shows 3 to 6.
    t_.intEersteKolom = static_cast<std::int16_t>(t_.NrBeslisVar - kColumns + 1);
    Redraw(context_);
  }

  EngineContext& context_;
  Tableau& t_;
  CellFocus& host_;
};

enum class Direction { kNone, kUp, kDown, kForward, kBackward };

// The shift state must match exactly, so Shift+Enter, for example, gives kNone and the key is left
// to the caller.
Direction DirectionOf(int keyCode, int shift) {
  if (shift == 0 && keyCode == kKeyUp) return Direction::kUp;
  if (shift == 0 && keyCode == kKeyDown) return Direction::kDown;
  if (shift == 0 && (keyCode == kKeyTab || keyCode == kKeyEnter)) return Direction::kForward;
  if (shift == kShiftBit && keyCode == kKeyTab) return Direction::kBackward;
  return Direction::kNone;
}

}  // namespace

void NavigateCells(EngineContext& context, CellFocus& focus, const std::string& strNaam,
                   int intIndex, int& intKeyCode, int& intShift) {
  const auto array = ArrayNamed(strNaam);
  if (!array) return;
  if (intShift == kCtrlBit) {
    if (intKeyCode == kKeyLeft) {
      intShift = kShiftBit;
    } else if (intKeyCode == kKeyRight) {
      intShift = 0;
    } else {
      return;
    }
    intKeyCode = kKeyTab;
  }
  const Direction direction = DirectionOf(intKeyCode, intShift);
  if (direction == Direction::kNone) return;
  // Cleared before the validation, so the key is used up even when the entry is refused and the
  // focus stays.
  intKeyCode = 0;
  const CellRef cell{*array, intIndex};
  if (!focus.ValidateLeaving(cell)) return;

  // Located after the validation, so the position is computed from the tableau as the lost-focus
  // handling left it.
  const From from = Locate(context.tableau, *array, intIndex);
  Move move(context, focus);
  switch (direction) {
    case Direction::kUp:
      return move.Up(from);
    case Direction::kDown:
      return move.Down(from);
    case Direction::kForward:
      return move.Forward(from);
    case Direction::kBackward:
      return move.Backward(from);
    case Direction::kNone:
      return;
  }
}

}  // namespace tablaris
