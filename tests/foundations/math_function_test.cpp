/*
 * Pins three helpers down by value: Clamp when its bounds are reversed, RoundToDecimals on halves
 * and on negative digit counts, and ArcTanDeg folding every direction into -90..90 degrees.
 */
#include "foundations/math_function.h"

#include <gtest/gtest.h>

namespace dorvant {
namespace {

TEST(MathFunction, ClampTestsTheLowerBoundFirst)
{
    struct Case {
        double x, lo, hi, expected;
    };
    const Case cases[] = {
        {5, 2, 4, 4}, {1, 2, 4, 2}, {3, 2, 4, 3},
        {1, 3, 2, 3},    // lo > hi: below lo gives lo
        {2.5, 3, 2, 3},  // between hi and lo: still lo
        {5, 3, 2, 2},    // above both: hi
        {2.5, 2, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clamp(c.x, c.lo, c.hi), c.expected) << c.x << " in [" << c.lo << ", " << c.hi << "]";
    }
}

TEST(MathFunction, RoundToDecimalsSendsTiesUpward)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    // -2.5 giving -2 shows halves go toward plus infinity, not away from zero; a negative n rounds
    // to tens or hundreds, so 1250 at n = -2 gives 1300.
    const Case cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -2}, {2.4, 0, 2}, {-2.6, 0, -3}, {1.2345, 2, 1.23}, {1.235, 1, 1.2}, {7.0, 0, 7},
        {-0.4, 0, 0}, {1250, -2, 1300},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << " to " << c.n;
    }
}

TEST(MathFunction, ArcTanDegGivesTheDirectionWithinPlusMinusNinety)
{
    struct Case {
        double dy, dx, expected;
    };
    // A dx of -1e-12 already gives -90, so it is not taken as vertical; off the vertical the
    // result follows the sign of dy / dx, and dy = 0 gives 0 for either sign of dx.
    const Case cases[] = {
        {5, 0, 90},       {-5, 0, 90},  // vertical: the sign of dy does not enter
        {5, -1e-12, -90}, {5, 1e-11, 90}, {1, 1, 45}, {1, -1, -45}, {-1, -1, 45}, {0, 3, 0}, {0, -3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ArcTanDeg(c.dy, c.dx), c.expected) << c.dy << " / " << c.dx;
    }
}

}  // namespace
}  // namespace dorvant
