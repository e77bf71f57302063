/*
 * Lays out the starting tableau from the counts, then fills it from parameter texts. InitTableau
 * needs the counts and BigM set, and must run before ApplyParameterText, because it overwrites the
 * coefficients and right-hand sides that the latter stores. The objective text is split straight
 * into the F row's cells; the other texts go through the control's buffer. Cell values and texts
 * reach the current and the initial copy together through SetCell.
 */
#include "engine/model/problem_setup.h"

#include "numbers/general_number_text.h"
#include "numbers/leading_number.h"

namespace tablaris {
namespace {

const char kOneText[] = " 1";
const char kMinusOneText[] = "-1";

// newText may be the string inside text itself, as the objective row passes it. The cell's
// assignment takes its string by value, so the copy exists before the cell changes.
void SetCell(CellText& text, double& value, CellText& beginText, double& beginValue,
             const std::string& newText, double newValue) {
  beginText = newText;
  text = newText;
  value = beginValue = newValue;
}

void SetCoefficient(Tableau& t, int row, int column, const std::string& text, double value) {
  SetCell(t.strTableau[row][column], t.dblTableau[row][column], t.strBeginTableau[row][column],
          t.dblBeginTableau[row][column], text, value);
}

// A constraint row of the starting tableau: " 0" everywhere, then its own unit entries.
void SetUnitRow(Tableau& t, int row, int basisColumn, int surplusColumn) {
  for (int j = 1; j <= t.UsedColumns(); ++j) {
    if (j == basisColumn) {
      SetCoefficient(t, row, j, kOneText, 1);
    } else if (j == surplusColumn) {
      SetCoefficient(t, row, j, kMinusOneText, -1);
    } else {
      SetCoefficient(t, row, j, kZeroText, 0);
    }
  }
  t.intBasis[row] = t.intBeginBasis[row] = static_cast<std::int16_t>(basisColumn);
}

void SetParameterField(CellText& text, double& value, CellText& beginText, double& beginValue,
                       const std::string& field) {
  SetCell(text, value, beginText, beginValue, field, LeadingNumber(field));
}

std::string& MemberFor(ControlState& control, ParameterText which) {
  switch (which) {
    case ParameterText::kDLfunctie:
      return control.prmSTR_DLfunctie;
    case ParameterText::kKleinerGelijkVglen:
      return control.prmSTR_KleinerGelijkVglen;
    case ParameterText::kGroterGelijkVglen:
      return control.prmSTR_GroterGelijkVglen;
    case ParameterText::kGelijkVglen:
      return control.prmSTR_GelijkVglen;
    case ParameterText::kRL:
      break;
  }
  return control.prmSTR_RL;
}

void ApplyObjectiveRow(Tableau& t, const std::string& text) {
  const int columns = std::min<int>(t.NrBeslisVar, t.UsedColumns());
  // The split always stores its first field, which would land on the text of column 1: a
  // slack, surplus or artificial column when there are no decision variables.
  if (columns <= 0) return;
  SplitParameterText(t.NrBeslisVar, text, t.strRij_F);
  for (int j = 1; j <= columns; ++j) {
    SetParameterField(t.strRij_F[j], t.dblRij_F[j], t.strBeginRij_F[j], t.dblBeginRij_F[j],
                      t.strRij_F[j].str());
  }
}

void ApplyBlock(Tableau& t, ControlState& control, int firstRow, int rowCount,
                const std::string& text) {
  const int columns = std::min<int>(t.NrBeslisVar, t.UsedColumns());
  SplitParameterText(rowCount * t.NrBeslisVar, text, control.strPrmWaarden);
  for (int r = 1; r <= rowCount; ++r) {
    const int row = firstRow + r - 1;
    // A block without rows, or one reaching past the used rows, writes nothing outside the
    // tableau.
    if (row < 1 || row > t.UsedRows()) continue;
    for (int j = 1; j <= columns; ++j) {
      // Fields run row by row, NrBeslisVar to a row: with 3 decision variables, r = 2 and j = 1
      // give field 4. The step is not the clipped column count, which would shift every later row.
      const std::size_t field = static_cast<std::size_t>((r - 1) * t.NrBeslisVar + j);
      if (field >= control.strPrmWaarden.size()) continue;
      SetParameterField(t.strTableau[row][j], t.dblTableau[row][j], t.strBeginTableau[row][j],
                        t.dblBeginTableau[row][j], control.strPrmWaarden[field]);
    }
  }
}

void ApplyRightHandSides(Tableau& t, ControlState& control, const std::string& text) {
  SplitParameterText(t.NrVglen(), text, control.strPrmWaarden);
  for (int k = 1; k <= t.UsedRows(); ++k) {
    SetParameterField(t.strRL[k], t.dblRL[k], t.strBeginRL[k], t.dblBeginRL[k],
                      control.strPrmWaarden[k]);
  }
}

}  // namespace

bool InitTableau(Tableau& t) {
  // Refusal comes before the first assignment here, and the loops below index the arrays without
  // further checks.
  if (!t.FitsBounds()) return false;
  const int b = t.NrBeslisVar;
  const int s = t.NrSlackVar;
  const int u = t.NrSurplusVar;
  const int le = t.NrKleinerGelijkVglen;
  const int ge = t.NrGroterGelijkVglen;

  t.scriptCounts.reset();
  t.intTableauNr = 1;
  const std::string mText = GeneralNumberText(t.BigM);
  for (int j = 1; j <= t.NrKolommen(); ++j) {
    // Columns run decision, slack, surplus, artificial; the last kind starts with M in the F row,
    // the others with zero.
    const bool artificial = j > b + s + u;
    SetCell(t.strRij_F[j], t.dblRij_F[j], t.strBeginRij_F[j], t.dblBeginRij_F[j],
            artificial ? mText : kZeroText, artificial ? t.BigM : 0);
  }
  SetCell(t.strFRL, t.dblFRL, t.strBeginFRL, t.dblBeginFRL, kZeroText, 0);

  // Columns count from 1, so 0 matches none and the row gets no -1 entry.
  constexpr int kNoSurplus = 0;
  for (int i = 1; i <= le; ++i)
    SetUnitRow(t, i, b + i, kNoSurplus);
  for (int m = 1; m <= ge; ++m)
    SetUnitRow(t, le + m, b + s + u + m, b + s + m);
  // 2 * u skips the surplus columns and as many artificial columns of the >= rows, so u must equal
  // ge. With 2 decision variables and one row of each kind, the basis columns are 3, 5 and 6, and
  // row 2 has its -1 in column 4.
  for (int m = 1; m <= t.NrGelijkVglen; ++m)
    SetUnitRow(t, le + ge + m, b + s + 2 * u + m, kNoSurplus);

  for (int i = 1; i <= t.NrVglen(); ++i) {
    SetCell(t.strRL[i], t.dblRL[i], t.strBeginRL[i], t.dblBeginRL[i], kZeroText, 0);
  }
  return true;
}

// Runs before each split, so a place the split leaves untouched holds kZeroText and not a field of
// the previous parameter. Places above kParameterFieldsUsed keep what they held.
void ClearParameterBuffer(ControlState& control) {
  for (int k = 1; k <= kParameterFieldsUsed; ++k)
    control.strPrmWaarden[k] = kZeroText;
}

void ApplyParameterText(Tableau& t, ControlState& control, ParameterText which,
                        const std::string& text) {
  MemberFor(control, which) = text;
  ClearParameterBuffer(control);
  // Blocks follow the row order of InitTableau: with le = 2 and ge = 3, the >= block starts at row
  // 3 and the = block at row 6.
  const int le = t.NrKleinerGelijkVglen;
  const int ge = t.NrGroterGelijkVglen;
  switch (which) {
    case ParameterText::kDLfunctie:
      ApplyObjectiveRow(t, text);
      break;
    case ParameterText::kKleinerGelijkVglen:
      ApplyBlock(t, control, 1, le, text);
      break;
    case ParameterText::kGroterGelijkVglen:
      ApplyBlock(t, control, le + 1, ge, text);
      break;
    case ParameterText::kGelijkVglen:
      ApplyBlock(t, control, le + ge + 1, t.NrGelijkVglen, text);
      break;
    case ParameterText::kRL:
      ApplyRightHandSides(t, control, text);
      break;
  }
}

}  // namespace tablaris
