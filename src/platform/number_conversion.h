#pragma once
// Number <-> text conversions that never depend on the process locale (a Qt program switches the C locale to
// the user's, which would turn the decimal point of printf/strtod into a comma).
#include <optional>
#include <string>
#include <string_view>

namespace dorvant {

// The shortest text that reads back to exactly the same double, in the layout of "%g": at least six significant
// digits' worth of precision, so every value with six or fewer significant digits prints as "%g" prints it
// (2, 0.5, 1e-05, 1.25e+07), and a value with more digits keeps all it needs (17885.25). Point as separator.
// Non-finite values print as "inf", "-inf", "nan".
std::string FormatRoundTrip(double value);

// Reads a whole text as a decimal number (optional sign, digits with an optional point, optional exponent), with
// a point as separator. No blanks, no hexadecimal, no "inf"/"nan". Empty result when the text is anything else.
// A value too large for a double gives +-infinity, a value too small gives the nearest subnormal or zero.
std::optional<double> ParseDecimal(std::string_view text);

// Reads a whole text as a decimal integer with an optional sign; empty result outside the type's range.
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace dorvant
