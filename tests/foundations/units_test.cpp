/*
 * Tests how numbers are formatted as text under both decimal separators. Each parameterised test
 * runs once with '.' and once with ','. The separator is set before each run, and the expected
 * text is written with a point that Sep turns into the separator under test.
 */
#include "foundations/units.h"

#include <gtest/gtest.h>

namespace dorvant {
namespace {

class UnitsTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    // The separator is global state, so it is put back to '.' for the tests that expect a point,
    // such as the steel report's 0.30.
    void TearDown() override { SetDecimalSeparator('.'); }
    // The expected text written with a point, turned to the separator under test.
    static std::string Sep(std::string text)
    {
        for (char& c : text) {
            if (c == '.') {
                c = GetParam();
            }
        }
        return text;
    }
};

// The cases cover ties, negative zero and binary error. -0.004 to two digits gives 0.00 with no
// minus sign. 2.675 is stored just under 2.675 in binary, yet it still gives 2.68, because the
// value is first cut to fifteen significant digits, where it reads as an exact half.
TEST_P(UnitsTest, FixedToStrRoundsFifteenDigitsHalfAwayFromZero)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {12.345, 0, "12"},        {12.345, 2, "12.35"},   {1.025, 2, "1.03"},      {2400.5, 0, "2401"},
        {8942.5, 0, "8943"},      {-8942.5, 0, "-8943"},  {-1.025, 2, "-1.03"},    {0.0, 2, "0.00"},
        {-0.0, 0, "0"},           {-0.004, 2, "0.00"},    {-0.005, 2, "-0.01"},    {9.995, 2, "10.00"},
        {999.5, 0, "1000"},       {0.5, 0, "1"},          {0.49999999999999994, 0, "1"},
        {1e-7, 3, "0.000"},       {123456789012.5, 0, "123456789013"}, {0.1 + 0.2, 2, "0.30"},
        {17885, 0, "17885"},      {0.0016, 4, "0.0016"},  {2.675, 2, "2.68"},     {1e20, 0, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedToStr(c.value, c.digits), Sep(c.text)) << c.value << " / " << c.digits;
    }
}

// The factor is raised to a power that depends on the quantity. For inertia, 123456 / 10^4 =
// 12.3456 gives 12.35. Area uses -250 / 10^2, length uses 1234 / 10, and modulus uses 2500 / 10^3.
TEST_P(UnitsTest, ScaledRoutinesDivideByThePowerOfTheFactor)
{
    EXPECT_EQ(InertiaToStr(123456, 10, 2), Sep("12.35"));
    EXPECT_EQ(AreaToStr(-250, 10, 2), Sep("-2.50"));
    EXPECT_EQ(LengthToStr(1234, 10, 1), Sep("123.4"));
    EXPECT_EQ(ModulusToStr(2500, 10, 2), Sep("2.50"));
}

INSTANTIATE_TEST_SUITE_P(Separators, UnitsTest, ::testing::Values('.', ','));

TEST(Units, YesNo)
{
    EXPECT_EQ(YesNoToStr(false), "Нет");
    EXPECT_EQ(YesNoToStr(true), "Да");
}

}  // namespace
}  // namespace dorvant
