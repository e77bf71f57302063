// Any byte string as a cell text: it parses or is refused, and every value it yields has a
// display text that reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numbers/expression_evaluator.h"
#include "numbers/general_number_text.h"
#include "numbers/leading_number.h"
#include "numbers/number_text.h"

using namespace tablaris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParseResult parsed = ParseExpression(text);
  if (parsed.error < kParseOk || parsed.error > kErrorTooLong) std::abort();
  if (parsed.error == kParseOk && parsed.entries.size() > 198) std::abort();

  double value = LeadingNumber(text);
  if (parsed.error == kParseOk) EvaluateExpression(parsed.entries, value);
  GeneralNumberText(value);
  for (Bool16 mode : {kFalse, kTrue}) {
    double x = value;
    std::string shown;
    strSoortGetal(mode, x, shown);
    if (shown.empty()) std::abort();
    if (std::isfinite(value) && !std::isfinite(x)) std::abort();
  }
  if (std::isfinite(value) && std::fabs(value) < 1e300) {
    double back = 0;
    if (!EvaluateText(FormatFraction(value), back)) std::abort();
  }
  return 0;
}
