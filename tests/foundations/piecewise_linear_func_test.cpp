#include "foundations/piecewise_linear_func.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

using Pieces = std::vector<TPiecewiseLinearFunc::Piece>;

// The midpoint sum as defined, with a walk of every piece in key order for every point: the reference that the
// fast integration must match to the last bit.
double ReferenceIntegral(const Pieces& pieces, double a, double b)
{
    std::map<std::pair<double, double>, TLinearFunc> ordered;
    for (const auto& [interval, f] : pieces) {
        ordered.emplace(std::pair{interval.lo, interval.hi}, f);
    }
    double x = a + 0.5;
    if (b <= x) {
        return 0;
    }
    double sum = 0;
    do {
        for (const auto& [key, f] : ordered) {
            if (key.first <= x && x < key.second) {
                sum += f.GetValue(x);
                break;
            }
        }
        x += 1;
    } while (b > x);
    return sum;
}

// A shear flow of the shape the stud checks integrate: 0 at both supports and at mid-span, peaks q1 and q2 in
// each half, antisymmetric about mid-span; six pieces.
Pieces ShearFlowPieces(double L, double a, double q1, double q2)
{
    const double s = 0.5 * L - a;
    const double x1 = 0.5 * a, x2 = a + 0.5 * s, x3 = a + s, x4 = a + 1.5 * s, x5 = a + 2 * s + 0.5 * a;
    const double x6 = 2 * a + 2 * s;
    const double k1 = q1 / (0.5 * a), k2 = (q2 - q1) / (0.5 * (a + s)), k3 = -q2 / (0.5 * s);
    return {
        {{0, x1}, {k1, 0}},          {{x1, x2}, {k2, q2 - x2 * k2}},       {{x2, x3}, {k3, -x3 * k3}},
        {{x3, x4}, {k3, -x3 * k3}},  {{x4, x5}, {k2, -q2 - x4 * k2}},      {{x5, x6}, {k1, -x6 * k1}},
    };
}

TEST(PiecewiseLinearFunc, MidpointSumOfWholeSteps)
{
    const TLinearFunc f(2, 1);
    const TPiecewiseLinearFunc func({{{0, 100}, f}});
    struct Case {
        double a, b, expected;
    };
    const Case cases[] = {
        {3, 3, 0},
        {3, 3.5, 0},                                                // half a step or less: nothing
        {0, 1, f.GetValue(0.5)},
        {0, 2.7, f.GetValue(0.5) + f.GetValue(1.5) + f.GetValue(2.5)},  // no partial last step
        {0, 0.6, f.GetValue(0.5)},
        {5, 2, 0},                                                  // reversed bounds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(func.Integrate(c.a, c.b), c.expected) << c.a << " to " << c.b;
    }
    EXPECT_EQ(TPiecewiseLinearFunc({{{0, 10}, {0, 3}}}).Integrate(0, 10), 30);
}

TEST(PiecewiseLinearFunc, PointOnABoundaryBelongsToThePieceStartingThere)
{
    const TPiecewiseLinearFunc func({{{1, 2}, {0, 100}}, {{0, 1}, {0, 1}}});  // given out of order
    EXPECT_EQ(func.Integrate(0.5, 1.5), 100);                               // x = 1 only
    EXPECT_EQ(func.Integrate(-0.5, 1.5), 1 + 100);                          // x = 0 and x = 1
    EXPECT_EQ(func.Integrate(1.5, 3.5), 0);                                 // x = 2, 3: beyond the last piece
}

TEST(PiecewiseLinearFunc, MatchesThePointByPointDefinitionExactly)
{
    const double L = 17885;
    const double a = 0.36 * (4471 + 1348);
    const Pieces shear_flow = ShearFlowPieces(L, a, 312.75, 97.125);
    // Overlapping pieces and gaps: each point takes the first piece in the order of (lo, hi) that covers it;
    // a point no piece covers adds nothing.
    const Pieces irregular = {
        {{0, 10}, {1, 0}},  {{5, 20}, {0, 2}},    {{5, 8}, {0, 3}},  {{30, 40}, {-1, 4}},
        {{-5, 0}, {0, 7}},  {{25, 26.5}, {0, 9}}, {{12, 14}, {0.5, -1}},
    };
    const std::pair<double, double> shear_flow_intervals[] = {
        {0, L}, {0, 0.5 * a}, {0.5 * a, L / 2}, {123.25, 9876.6}, {L / 2, L}, {-50, L + 50}, {L - 0.7, L},
    };
    const std::pair<double, double> irregular_intervals[] = {{-10, 50}, {4.5, 21}, {6.25, 27}, {25, 26.5}};

    const TPiecewiseLinearFunc fast_shear_flow(shear_flow);
    for (const auto& [lo, hi] : shear_flow_intervals) {
        EXPECT_EQ(fast_shear_flow.Integrate(lo, hi), ReferenceIntegral(shear_flow, lo, hi)) << lo << " to " << hi;
    }
    const TPiecewiseLinearFunc fast_irregular(irregular);
    for (const auto& [lo, hi] : irregular_intervals) {
        EXPECT_EQ(fast_irregular.Integrate(lo, hi), ReferenceIntegral(irregular, lo, hi)) << lo << " to " << hi;
    }
    // The shear flow is antisymmetric about mid-span: over the whole span it sums to 0 up to rounding.
    EXPECT_NEAR(fast_shear_flow.Integrate(0, L), 0, 1e-6 * fast_shear_flow.Integrate(0, L / 2));
}

}  // namespace
}  // namespace dorvant

namespace dorvant {
namespace {

TEST(PiecewiseLinearFunc, RefusesAStretchNoBeamHas)
{
    const TPiecewiseLinearFunc f({{TInterval{0, 1e16}, TLinearFunc(0, 3)}});
    EXPECT_EQ(f.Integrate(0, 1e8), 3e8);
    EXPECT_THROW(f.Integrate(0, 1e8 + 1), CalculationError);
    EXPECT_THROW(f.Integrate(0, 1e16), CalculationError);
    EXPECT_THROW(f.Integrate(0, std::nan("")), CalculationError);
}

}  // namespace
}  // namespace dorvant
