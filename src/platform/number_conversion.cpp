#include "platform/number_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace dorvant {

namespace {

// The decimal exponent of the first significant digit of a well-formed unsigned decimal text, saturated; used only
// to tell an overflow from an underflow.
long long DecimalMagnitude(std::string_view body)
{
    const std::size_t e = body.find_first_of("eE");
    const std::string_view mantissa = body.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = body.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return std::numeric_limits<long long>::min();  // zero
    }
    const long long position = first < point ? static_cast<long long>(point - first - 1)
                                              : -static_cast<long long>(first - point);
    return exponent + position;
}

}  // namespace

std::string FormatRoundTrip(double value)
{
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    std::array<char, 64> buffer{};
    // Count the significant digits of the shortest round-trip form (mantissa of the scientific form).
    auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(shortest.ptr - buffer.data()));
    const std::string_view mantissa = sci.substr(0, sci.find('e'));
    const auto digits = static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; }));
    // "%g" with that precision: fixed or exponent form by the decimal exponent, trailing zeros dropped. Rounding
    // the exact binary value to that many digits can land one unit away from the shortest digits (at some powers
    // of two); then the full 17 digits are written.
    const auto general = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, std::max(6, digits));
    std::string text(buffer.data(), general.ptr);
    if (ParseDecimal(text) == value) {
        return text;
    }
    const auto full = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 17);
    return std::string(buffer.data(), full.ptr);
}

std::optional<double> ParseDecimal(std::string_view text)
{
    // Check the shape first: from_chars alone would also take "inf", "nan" and hexadecimal digits.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t mantissa_digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++mantissa_digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponent_digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++exponent_digits;
        }
        if (exponent_digits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // from_chars takes no leading plus sign.
    std::string_view body = text;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (result.ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: the decimal magnitude decides between infinity and zero, as the
        // C library's conversion does.
        value = DecimalMagnitude(body) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    std::string_view body = text;
    if (body.size() > 1 && body.front() == '+' && body[1] != '-') {
        body.remove_prefix(1);  // from_chars takes no plus sign
    }
    long long value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (body.empty() || result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace dorvant
