/*
 * Formats doubles as fixed-point text without rounding in binary. std::to_chars gives the value to
 * 15 significant digits. The code then splits out the digits and the exponent, places the digits
 * on a decimal grid, and rounds the digit string itself. Every number takes the one shared decimal
 * separator.
 */
#include "foundations/units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dorvant {

namespace {

// Shared by every call. A change applies only to numbers formatted after it.
char g_decimal_separator = '.';

// Adds one unit in the last place of a string of decimal digits; returns true when it carries out of the front.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // Only an all-nines string carries out, and it is left as zeros: "999" becomes "000". The
    // caller then puts a '1' in front.
    return true;
}

}  // namespace

char DecimalSeparator()
{
    return g_decimal_separator;
}

void SetDecimalSeparator(char separator)
{
    g_decimal_separator = separator;
}

std::string FixedToStr(double value, int digits)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // A negative count gives 0 decimals.
    digits = std::clamp(digits, 0, 18);
    // 15 significant digits, exactly rounded: d.dddddddddddddde[+-]x
    std::array<char, 48> buffer{};
    // The absolute value is printed, and the sign is added at the end. Precision 14 after the
    // point means 15 significant digits.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string sci(buffer.data(), result.ptr);
    const std::size_t e = sci.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') {
            mantissa += sci[i];
        }
    }
    const int exponent = std::atoi(sci.c_str() + e + 1);  // plain ASCII integer, no locale involved

    // Place the 15 digits on a decimal grid: integer part and fraction, padded with zeros.
    std::string int_part;
    std::string frac_part;
    // For 2400.5 the mantissa is "240050000000000" with exponent 3. That makes int_len 4, the
    // integer part "2400" and the fraction "50000000000".
    if (exponent >= 0) {
        const auto int_len = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() < int_len) {
            mantissa.append(int_len - mantissa.size(), '0');
        }
        int_part = mantissa.substr(0, int_len);
        frac_part = mantissa.substr(int_len);
    } else {
        // For 0.00123 the exponent is -3, so two zeros go before the mantissa digits.
        int_part = "0";
        frac_part = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    const auto want = static_cast<std::size_t>(digits);
    // The digit after the last kept decimal decides. For 1.025 with 2 decimals that digit is '5'
    // in "102500000000000", so the text reads "1.03" even though the binary value lies just below
    // 1.025.
    const bool round_up = frac_part.size() > want && frac_part[want] >= '5';  // half away from zero
    frac_part.resize(want, '0');
    if (round_up) {
        std::string all = int_part + frac_part;
        // For 9.996 with 2 decimals, "999" carries to "1000". The last two digits become the
        // fraction, giving "10.00".
        if (IncrementDigits(all)) {
            all.insert(all.begin(), '1');
        }
        int_part = all.substr(0, all.size() - want);
        frac_part = all.substr(all.size() - want);
    }
    // -0.001 with 2 decimals gives "0.00", with no minus sign.
    const bool zero = int_part.find_first_not_of('0') == std::string::npos &&
                      frac_part.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !zero) ? "-" : "";
    text += int_part;
    if (want > 0) {
        text += g_decimal_separator;
        text += frac_part;
    }
    return text;
}

std::string LengthToStr(double value, int factor, int digits)
{
    return FixedToStr(value / static_cast<double>(factor), digits);
}

std::string AreaToStr(double value, int factor, int digits)
{
    const auto f = static_cast<double>(factor);
    return FixedToStr(value / (f * f), digits);
}

std::string ModulusToStr(double value, int factor, int digits)
{
    return FixedToStr(value / std::pow(static_cast<double>(factor), 3.0), digits);
}

std::string InertiaToStr(double value, int factor, int digits)
{
    return FixedToStr(value / std::pow(static_cast<double>(factor), 4.0), digits);
}

std::string YesNoToStr(bool flag)
{
    return flag ? "Да" : "Нет";
}

}  // namespace dorvant
