/*
 * Holds the colours and Dutch tooltips that tell the kinds of variables and constraints apart in
 * the grid, and builds the variables' names. Each LookOf picks one of its static constants, so the
 * reference it returns stays valid after the call and nothing is copied.
 */
#include "view/kind_look.h"

#include "numbers/general_number_text.h"

namespace tablaris {

const ColumnLook& LookOf(ColumnKind kind) {
  // The cell tooltip is empty because decision cells take theirs, and their colour, from the row's
  // look. The colour here serves the F-row cell, the basis label and the right-hand side of a row
  // whose basic variable is a decision variable.
  static constexpr ColumnLook decision{kWindowBackground, " Beslissingsvariabele ", "",
                                       " Beslissingsvariabele bij doelfunctie F"};
  static constexpr ColumnLook slack{Colour{218, 220, 254}, " Spelingsvariabele bij <= restricties ",
                                    " Spelingsvariabele bij <= restricties ",
                                    " Spelingsvariabele bij doelfunctie F"};
  static constexpr ColumnLook surplus{
      Colour{192, 255, 192}, " Surplusvariabele bij >= restricties ",
      " Surplusvariabele bij >= restricties ", " Surplusvariabele bij doelfunctie F"};
  static constexpr ColumnLook artificialGreater{
      Colour{128, 255, 128}, " Kunstmatige variabele bij >= restricties ",
      " Kunstmatige variabele bij >= restricties ", " Kunstmatige variabele bij doelfunctie F"};
  static constexpr ColumnLook artificialEqual{
      Colour{255, 192, 192}, " Kunstmatige variabele bij = restricties",
      " Kunstmatige variabele bij = restricties ", " Kunstmatige variabele bij doelfunctie F"};
  static constexpr ColumnLook none{kWindowBackground, "", "", ""};
  switch (kind) {
    case ColumnKind::kDecision:
      return decision;
    case ColumnKind::kSlack:
      return slack;
    case ColumnKind::kSurplus:
      return surplus;
    case ColumnKind::kArtificialGreater:
      return artificialGreater;
    case ColumnKind::kArtificialEqual:
      return artificialEqual;
    case ColumnKind::kNone:
      break;
  }
  // Reached by kNone and by a value outside the enumeration, so the caller gets a look in every
  // case.
  return none;
}

const RowLook& LookOf(RowKind kind) {
  // The row tints are paler relatives of the column colours for the same constraint: 242, 243, 255
  // here beside the slack column's 218, 220, 254.
  static constexpr RowLook lessEqual{Colour{242, 243, 255},
                                     " Beslissingsvariabele bij <= restricties "};
  static constexpr RowLook greaterEqual{Colour{233, 251, 230},
                                        " Beslissingsvariabele bij >= restricties "};
  static constexpr RowLook equal{Colour{253, 237, 236}, " Beslissingsvariabele bij = restricties "};
  static constexpr RowLook none{kWindowBackground, ""};
  switch (kind) {
    case RowKind::kLessEqual:
      return lessEqual;
    case RowKind::kGreaterEqual:
      return greaterEqual;
    case RowKind::kEqual:
      return equal;
    case RowKind::kNone:
      break;
  }
  return none;
}

std::string VariableName(ColumnClass variable) {
  // A column that belongs to no variable has neither letter nor number to ask for.
  if (variable.kind == ColumnKind::kNone) return {};
  return VariableLetter(variable.kind) + BlankedNumber(variable.number);
}

}  // namespace tablaris
