/*
 * Checks three formulas. GoverningIndex maps each entry through a key function and returns the
 * first index of the largest key, gives nullopt for an empty list and throws a CalculationError
 * for a NaN key. SlabStressCase classes a concrete and a rebar stress against their limits, and
 * UpperFlangeFactorM is capped at 1.2.
 */
#include "checks/governing_section.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "checks/composite_formulas.h"

namespace dorvant {
namespace {

TEST(GoverningIndex, FirstOfTheLargestKeysGoverns)
{
    const auto identity = [](double v) { return v; };
    const auto magnitude = [](double v) { return std::fabs(v); };
    EXPECT_EQ(GoverningIndex(std::vector<double>{0.2, 0.9, 0.9, 0.1}, identity, "t"), 1u);
    EXPECT_EQ(GoverningIndex(std::vector<double>{-0.5, -0.2, -0.7}, identity, "t"), 1u);  // signed: least negative
    // The magnitudes of entries 1 and 2 are both 0.8, so the earlier one governs.
    EXPECT_EQ(GoverningIndex(std::vector<double>{0.3, -0.8, 0.8}, magnitude, "t"), 1u);
    EXPECT_EQ(GoverningIndex(std::vector<double>{}, identity, "t"), std::nullopt);
}

TEST(GoverningIndex, AKeyThatIsNoNumberIsACalculationError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto identity = [](double v) { return v; };
    // The NaN is placed first in one list and after a valid key in the other, and both must throw.
    for (const auto& keys : {std::vector<double>{nan, 0.5}, std::vector<double>{0.5, nan}}) {
        EXPECT_THROW(GoverningIndex(keys, identity, "сдвиг"), CalculationError);
    }
}

TEST(SlabStressCase, LimitsCountAsReachedAndNoNumberIsCaseThree)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double sigma_b, sigma_r;
        int expected;
    };
    // Limits: concrete 10, rebar 300.
    const Case cases[] = {
        {0, 0, 0},     {9.99, 299, 0}, {10, 299, 1},   {12, 0, 1},   {10, 300, 2},
        {5, 300, 3},   {0, 300, 3},    {nan, 0, 3},    {5, nan, 3},  {-1, 0, 3},
    };
    // Reaching a limit counts as reached: 0 is neither, 1 is concrete only, 2 is both. A reached
    // rebar stress with concrete below its limit, a NaN or a negative concrete stress all give 3.
    for (const auto& c : cases) {
        EXPECT_EQ(SlabStressCase(c.sigma_b, c.sigma_r, 10, 300), c.expected) << c.sigma_b << " " << c.sigma_r;
    }
}

TEST(UpperFlangeFactorM, IsCappedAtOnePointTwo)
{
    // 1 + 1000 * (10 - 0) / (250 * 1 * 1000) = 1.04
    EXPECT_DOUBLE_EQ(UpperFlangeFactorM(1000, 10, 1, 0, 250, 1, 1000), 1.04);
    // Here the formula gives 1 + 100000 * 10 / 250000 = 5, which is held at 1.2.
    EXPECT_DOUBLE_EQ(UpperFlangeFactorM(100000, 10, 1, 0, 250, 1, 1000), 1.2);
}

}  // namespace
}  // namespace dorvant
