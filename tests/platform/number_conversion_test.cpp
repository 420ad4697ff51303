/*
 * Tests the decimal text helpers. FormatRoundTrip output is compared with fixed strings and also
 * read back through ParseDecimal. ParseDecimal and ParseInteger are checked against strings they
 * must accept or refuse.
 */
#include "platform/number_conversion.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace dorvant {
namespace {

TEST(FormatRoundTrip, PrintsLikeGeneralFormatAndKeepsEveryDigitNeeded)
{
    struct Case {
        double value;
        const char* text;
    };
    // The cases agree with %g given the larger of 6 and the shortest round-trip digit count. For
    // example, 1e6 needs one digit and has exponent 6, so it prints as 1e+06, while 1234567 needs
    // seven digits and stays fixed.
    const Case cases[] = {
        {17885, "17885"},       {2.0, "2"},          {0.5, "0.5"},         {0.0016, "0.0016"},
        {0.00001, "1e-05"},     {12.5e6, "1.25e+07"}, {1.025, "1.025"},    {-3.5, "-3.5"},
        {0.0, "0"},             {206000, "206000"},  {1e6, "1e+06"},      {17885.25, "17885.25"},
        {0.1234567, "0.1234567"}, {1234567, "1234567"}, {0.1, "0.1"},      {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRoundTrip(c.value), c.text) << c.text;
    }
}

TEST(FormatRoundTrip, ReadsBackToTheSameDouble)
{
    // Extremes are included: 5e-324 is the smallest subnormal and max is the largest finite
    // double.
    const double values[] = {1.0 / 3.0, 2.0 / 3.0 * 1e-7, 123456789.123, 5e-324, std::numeric_limits<double>::max(),
                             -0.1 - 0.2, 1e21, 9007199254740993.0, std::ldexp(1.0, -24), std::ldexp(1.0, 89),
                             std::ldexp(1.0, -44)};
    for (const double v : values) {
        const auto back = ParseDecimal(FormatRoundTrip(v));
        ASSERT_TRUE(back.has_value()) << FormatRoundTrip(v);
        EXPECT_EQ(*back, v) << FormatRoundTrip(v);
    }
    // Every power of two, where rounding at the shortest form's precision can miss by one unit.
    for (int e = -1074; e <= 1023; ++e) {
        const double v = std::ldexp(1.0, e);
        // EXPECT_EQ on the optional fails both when parsing fails and when the value read back
        // differs.
        EXPECT_EQ(ParseDecimal(FormatRoundTrip(v)), v) << e;
    }
}

TEST(ParseDecimal, AcceptsOnlyPlainDecimalNumbers)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Refused inputs include whitespace on either side, a comma, hex, inf and nan, a lone point
    // and an exponent without digits; the value field is unused for refused cases.
    const Case cases[] = {
        {"17885", true, 17885}, {"-2.5", true, -2.5}, {"+4", true, 4},      {".5", true, 0.5},
        {"5.", true, 5},        {"1e-05", true, 1e-5}, {"1.25E+07", true, 1.25e7},
        {"", false, 0},         {".", false, 0},      {"1e", false, 0},      {"e5", false, 0},
        {"1,5", false, 0},      {" 1", false, 0},     {"1 ", false, 0},      {"inf", false, 0},
        {"nan", false, 0},      {"0x10", false, 0},   {"1.2.3", false, 0},   {"--1", false, 0},
    };
    for (const auto& c : cases) {
        const auto value = ParseDecimal(c.text);
        EXPECT_EQ(value.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok && value) {
            EXPECT_EQ(*value, c.value) << c.text;
        }
    }
}

TEST(ParseDecimal, OutOfRangeGivesInfinityOrZero)
{
    // Overflow and underflow still succeed, giving plus or minus infinity or zero rather than an
    // empty result.
    EXPECT_EQ(ParseDecimal("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal("1e-999"), 0.0);
    EXPECT_EQ(ParseDecimal("0.000e99999"), 0.0);
}

TEST(ParseInteger, AcceptsOnlyWholeDecimalIntegers)
{
    EXPECT_EQ(ParseInteger("46"), 46);
    EXPECT_EQ(ParseInteger("-1"), -1);
    EXPECT_EQ(ParseInteger("+1"), 1);
    EXPECT_FALSE(ParseInteger("+"));
    EXPECT_FALSE(ParseInteger("+-1"));
    EXPECT_FALSE(ParseInteger("1.0"));
    EXPECT_FALSE(ParseInteger(""));
    // Twenty nines exceed even the unsigned 64-bit range, so too-large input is refused rather
    // than clamped.
    EXPECT_FALSE(ParseInteger("99999999999999999999"));
}

}  // namespace
}  // namespace dorvant
