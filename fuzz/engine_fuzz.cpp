// Any problem and any sequence of commands, with any values (NaN, infinities, huge and tiny
// numbers among them): every command ends, and the model stays within its bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "engine/commands/commands.h"
#include "engine/commands/fill_in_mode.h"
#include "engine/commands/pivot_search.h"
#include "engine/commands/row_operations.h"
#include "engine/commands/silent_face.h"
#include "engine/model/problem_setup.h"
#include "fuzz/fuzz_input.h"

using namespace tablaris;

namespace {

// The dialogs choose from the input.
class FuzzFace : public SilentFace {
 public:
  // Empty until the tableau is filled; ShowColumnDialog tests it because calling an empty
  // std::function throws.
  std::function<void()> choose;

  void ShowColumnDialog(ColumnDialog) override {
    if (choose) choose();
  }
};

// Mostly small whole numbers, sometimes any double bit pattern.
double Value(FuzzInput& in) {
  // Bytes 0 to 239 give whole numbers from -10 to 10: 25 gives 25 % 21 - 10 = -6. The other 16
  // values take eight more bytes as a double's bits, which is how NaN and the infinities get in.
  const std::uint8_t b = in.Byte();
  if (b < 240) return static_cast<int>(b % 21) - 10;
  double raw = 0;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i)
    bits = bits << 8 | in.Byte();
  std::memcpy(&raw, &bits, sizeof raw);
  return raw;
}

// The bounds are checked first, because the loop uses the row count as an index. A basis of 0 is
// accepted.
void Check(const Tableau& t) {
  if (!t.FitsBounds()) std::abort();
  for (int i = 1; i <= t.NrVglen(); ++i) {
    if (t.intBasis[i] < 0 || t.intBasis[i] > kMaxColumns) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  Tableau t;
  ControlState control;
  FuzzFace face;
  // The one context refers to the same model throughout, so each command starts from what the one
  // before it left.
  EngineContext context{t, control, face};

  t.NrBeslisVar = static_cast<std::int16_t>(2 + in.Byte() % 9);
  const int rows = 2 + in.Byte() % 9;
  // The three counts always add up to `rows`, which is 2 to 10. With 7 rows and a first count of
  // 3, the second is drawn from 0 to 4; if it is 2, the third is 7 - 3 - 2 = 2.
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(in.Byte() % (rows + 1));
  t.NrGroterGelijkVglen =
      static_cast<std::int16_t>(in.Byte() % (rows - t.NrKleinerGelijkVglen + 1));
  t.NrGelijkVglen =
      static_cast<std::int16_t>(rows - t.NrKleinerGelijkVglen - t.NrGroterGelijkVglen);
  // At most 255 * 4 = 1020, well within 16 bits.
  t.BigM = static_cast<std::int16_t>(in.Byte() * 4);
  t.blnBreuken = in.Byte() % 2 ? kTrue : kFalse;
  t.RecomputeDerivedCounts();
  if (!InitTableau(t)) std::abort();
  for (int j = 1; j <= t.NrBeslisVar; ++j)
    t.dblRij_F[j] = Value(in);
  for (int i = 1; i <= t.NrVglen(); ++i) {
    for (int j = 1; j <= t.NrBeslisVar; ++j)
      t.dblTableau[i][j] = Value(in);
    t.dblRL[i] = Value(in);
  }

  // Each call takes three bytes from the same input as the commands. Rows run from 0 to 11 and
  // columns from 0 to 31, so 0 and a row past the ten possible ones are also tried.
  face.choose = [&] {
    t.intPivotRij = static_cast<std::int16_t>(in.Byte() % 12);
    t.intPivotKolom = static_cast<std::int16_t>(in.Byte() % 32);
    t.intNormeerKolom = static_cast<std::int16_t>(in.Byte() % 32);
    t.blnUitvoeren = kTrue;
  };
  // Without the Empty test, a used-up input would keep giving 0 and repeat the first command.
  for (int step = 0; step < 16 && !in.Empty(); ++step) {
    switch (in.Byte() % 9) {
      case 0:
        mnu_Kolommen_vegen_Click(context);
        break;
      case 1:
        mnu_Kolommen_Normeren_Click(context);
        break;
      case 2:
        mnu_optimaliseren_Click(context);
        break;
      case 3:
        mnu_Automatisch_vegen_Click(context);
        break;
      case 4:
        mnu_Pivot_element_Click(context);
        break;
      case 5:
        mnu_Basisoplossing_Click(context);
        break;
      case 6:
        mnu_Breuken_Click(context);
        break;
      case 7:
        mnu_Reset_Click(context);
        break;
      default:
        mnu_Tableau_Invullen_Click(context);
        break;
    }
    // Checking after each command makes the run stop at the one that broke a bound.
    Check(t);
  }
  return 0;
}
