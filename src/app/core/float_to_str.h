#pragma once
// The general number text of the windows' edits and grids: what the user sees in a field that the program filled.
#include <string>

#include "foundations/units.h"

namespace dorvant {

// The value rounded to 15 significant digits in its shortest form: fixed-point from 1e-5 up to below 1e15, otherwise
// a mantissa and a decimal exponent ("1E-6", "2.5E15", "-1.5E-7"). No thousands separators, no "-0", no trailing
// zeros; the decimal separator as given (the user's, by default). Non-finite values print "INF", "-INF", "NAN".
// Whatever it writes, the typed-number reader reads back to the same 15 digits.
std::string FloatToStr(double value, char decimal_separator = DecimalSeparator());

}  // namespace dorvant
