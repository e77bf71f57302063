#pragma once

#include <cstddef>
#include <string>

#include "numbers/bool16.h"
#include "numbers/exported.h"

namespace tablaris {

// The display text of a computed value. blnBRK = kFalse: the decimal form, dblX unchanged.
// blnBRK = kTrue: a multiple of pi (" pi", " 2pi", "(1/2)pi"), a fraction of at most 9
// characters (" 3/4", "-2-1/2") or else the decimal form; except for the pi forms dblX becomes
// the value of the fraction text, so later operations compute with exactly 1/3. Any other
// blnBRK changes nothing.
// The results are remembered per thread in a small table keyed by the mode and the value's
// bits, so the texts of a tableau that a sweep leaves unchanged cost a look-up.
TABLARIS_EXPORT void strSoortGetal(Bool16 blnBRK, double& dblX, std::string& strX);

// strSoortGetal's text of a value, leaving the value as it is.
TABLARIS_EXPORT std::string NumberTextOf(Bool16 blnBRK, double x);

// The text without the blanks around it: " 3/4" gives "3/4".
TABLARIS_EXPORT std::string Trimmed(const std::string& text);

// Empties the table of remembered texts, so the next calls compute every text afresh.
void ForgetShownTexts();

// " 0.75", "-0.333333", " 123456.8", or the scientific form below 1E-06 and from 1E+06 on.
std::string FormatDecimal(double x);

// Room for any text of FormatDecimal and FormatScientific.
constexpr std::size_t kDecimalTextCapacity = 48;
// FormatDecimal's text written at out, which has room for kDecimalTextCapacity characters;
// returns its length. WriteScientific likewise for FormatScientific.
std::size_t WriteDecimal(double x, char* out);

// " 5", " 3/4", " 2+1/2", "-2-1/2" by best approximation; the scientific form for tiny values.
std::string FormatFraction(double x);

// " 1.23E+06", "-5.00E-07".
std::string FormatScientific(double x);
std::size_t WriteScientific(double x, char* out);

}  // namespace tablaris
