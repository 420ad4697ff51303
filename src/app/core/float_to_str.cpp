/*
 * Formats a double as field text. It takes 15 significant digits from std::to_chars in scientific
 * form and splits them into a digit string and a decimal exponent. It then trims trailing zeros
 * and lays the digits out either as fixed-point or as mantissa, E and exponent, using the given
 * separator.
 */
#include "app/core/float_to_str.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dorvant {

std::string FloatToStr(double value, char decimal_separator)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Negative zero also compares equal to 0.0, so it prints "0" without a sign.
    if (value == 0.0) {
        return "0";
    }
    // 15 significant digits: "d.dddddddddddddde+XX", rounded to nearest by the standard conversion.
    std::array<char, 40> buffer{};
    // Only the magnitude is converted, so the text always starts with a digit; the sign is put
    // back from value later.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    const auto e_pos = text.find('e');
    // Drops the point at index 1, so "1.25000000000000e-03" gives the digits "125000000000000".
    std::string digits = text.substr(0, 1) + text.substr(2, e_pos - 2);
    int exponent = 0;
    // A '+' is skipped but a '-' is left for from_chars, so "e-03" reads as -3. The exponent is
    // taken after rounding, so a value that rounds up to the next power of ten takes that power's
    // branch.
    std::from_chars(text.data() + e_pos + (text[e_pos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out = value < 0 ? "-" : "";
    // For example, 1e-6 has exponent -6 and prints "1E-6", and 2.5e15 prints "2.5E15".
    if (exponent < -5 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += decimal_separator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);  // an integer exponent: no decimal separator involved
        return out;
    }
    // For 0.00125 the exponent is -3, giving "0", the separator, two zeros, then "125".
    if (exponent < 0) {
        out += '0';
        out += decimal_separator;
        out += std::string(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // For 1234.5 the exponent is 3, giving four integer digits: "1234", the separator, then "5".
    // The digits "15" of 1500 are padded with two zeros.
    const auto int_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= int_digits) {
        out += digits + std::string(int_digits - digits.size(), '0');
    } else {
        out += digits.substr(0, int_digits);
        out += decimal_separator;
        out += digits.substr(int_digits);
    }
    return out;
}

}  // namespace dorvant
