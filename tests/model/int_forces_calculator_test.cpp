// Internal forces by construction stage, checked against the closed forms of the simple span and of the continuous
// beams on one and two props.
#include "model/int_forces_calculator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/glob_geom.h"
#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

constexpr double L = 17885;  // mm

// Stage-1 loads differ with and without the erection load, stage-2 loads with and without the live load, and
// design loads differ from normative ones, so that a mixed-up load shows.
TLoads TestLoads()
{
    return TLoads(0.6, 0.0001, 0.00225, 0.3, 0.5, 2.0, 4.0, 1.05, 1.2, 1.1, 1.3, 1.2, 1.3, 1.25, 1.0, 0, 0, 5100);
}

TIntForcesCalculator Calculator(int props)
{
    return TIntForcesCalculator(props, L, TestLoads());
}

// A tolerance relative to the size of the quantity over the span.
double Tol(double scale)
{
    return 1e-12 * std::fabs(scale);
}

TEST(IntForces, SimpleSpanWithoutProps)
{
    const TIntForcesCalculator f = Calculator(0);
    const TLoads loads = TestLoads();
    const double q1 = loads.GetDesignLoadStage1();
    const double q2 = loads.GetDesignLoadStage2();
    const double w2 = loads.GetNormLoadStage2();
    EXPECT_NEAR(f.GetMomentStage1(L / 2), q1 * L * L / 8, Tol(q1 * L * L));
    EXPECT_NEAR(f.GetMomentStage1Permanent(L / 2), loads.GetDesignLoadStage1Permanent() * L * L / 8, Tol(q1 * L * L));
    EXPECT_NEAR(f.GetMomentStage2(L / 2), q2 * L * L / 8, Tol(q2 * L * L));
    EXPECT_NEAR(f.GetMomentStage2Permanent(L / 2), loads.GetDesignLoadStage2Permanent() * L * L / 8, Tol(q2 * L * L));
    EXPECT_EQ(f.GetShearStage1(0), 0.5 * q1 * L);
    EXPECT_NEAR(f.GetShearStage1(L), -0.5 * q1 * L, Tol(q1 * L));
    EXPECT_NEAR(f.GetShearStage2(L / 4), q2 * L / 4, Tol(q2 * L));
    EXPECT_NEAR(f.GetDeflectionStage2(L / 2), -5 * w2 * std::pow(L, 4) / 384, Tol(w2 * std::pow(L, 4)));
    EXPECT_NEAR(f.GetDeflectionStage2Permanent(L / 2), -5 * loads.GetNormLoadStage2Permanent() * std::pow(L, 4) / 384,
                Tol(w2 * std::pow(L, 4)));
    EXPECT_NEAR(f.GetDeflectionStage1(L / 2), -5 * loads.GetNormLoadStage1() * std::pow(L, 4) / 384,
                Tol(w2 * std::pow(L, 4)));
    EXPECT_EQ(f.GetReactionStage1(0), 0.5 * q1 * L);
    EXPECT_EQ(f.GetReactionStage1(1), 0.5 * q1 * L);
    EXPECT_EQ(f.GetSimpleSpanReactionStage2(1), 0.5 * q2 * L);
    for (const double x : {0.0, L / 3, L / 2, L}) {
        EXPECT_EQ(f.GetMomentFromPropsRemoval(x), 0);
        EXPECT_EQ(f.GetShearFromPropsRemoval(x), 0);
        EXPECT_EQ(f.GetDeflectionFromPropsRemoval(x), 0);
    }
}

TEST(IntForces, ReactionCoefficients)
{
    const TIntForcesCalculator f = Calculator(0);
    const double q = 2;
    struct Case {
        int n;
        std::vector<double> coefficients;  // times q*l, l = L/(n + 1)
    };
    const Case cases[] = {
        {1, {0.375, 1.25, 0.375}},
        {2, {0.4, 1.1, 1.1, 0.4}},
        {3, {0.393, 1.143, 0.929, 1.143, 0.393}},
    };
    for (const Case& c : cases) {
        const TReactions R = f.CalcReactions(q, c.n);
        const double l = L / (c.n + 1);
        ASSERT_EQ(R.count, c.n + 2);
        double sum = 0;
        for (int i = 0; i < R.count; ++i) {
            EXPECT_NEAR(R[i], c.coefficients[static_cast<std::size_t>(i)] * q * l, Tol(q * L)) << c.n << " " << i;
            sum += R[i];
        }
        if (c.n == 3) {
            EXPECT_NEAR(sum, 4.001 * q * l, Tol(q * L));  // the rounded table values do not sum to 4
        } else {
            EXPECT_NEAR(sum, q * L, Tol(q * L));
        }
    }
    EXPECT_EQ(f.CalcReactions(q, 4).count, 0);
}

TEST(IntForces, OnePropAsATwoSpanContinuousBeam)
{
    const TIntForcesCalculator f = Calculator(1);
    const TLoads loads = TestLoads();
    const double q1 = loads.GetDesignLoadStage1();
    const double l = L / 2;
    const double scale = q1 * L * L;
    EXPECT_NEAR(f.GetMomentStage1(l), -q1 * l * l / 8, Tol(scale));               // over the prop
    EXPECT_NEAR(f.GetMomentStage1(3 * l / 8), 9 * q1 * l * l / 128, Tol(scale));  // largest span moment
    EXPECT_NEAR(f.GetMomentStage1(l + 5 * l / 8), 9 * q1 * l * l / 128, Tol(scale));
    EXPECT_NEAR(f.GetMomentStage1(L), 0, Tol(scale));
    // At the prop the shear is the value to its left; just right of it, it has jumped by the prop's reaction.
    EXPECT_NEAR(f.GetShearStage1(l), 0.375 * q1 * l - q1 * l, Tol(q1 * L));
    EXPECT_NEAR(f.GetShearStage1(std::nextafter(l, L)) - f.GetShearStage1(l), 1.25 * q1 * l, 1e-6 * q1 * L);
    // The steel beam does not deflect at its prop (the reaction coefficients of one prop are exact).
    const double w1 = loads.GetNormLoadStage1();
    EXPECT_NEAR(f.GetDeflectionStage1(l), 0, 1e-12 * w1 * std::pow(L, 4));
    EXPECT_NEAR(f.GetDeflectionStage1Permanent(l), 0, 1e-12 * w1 * std::pow(L, 4));
    EXPECT_LT(f.GetDeflectionStage1(l / 2), 0);

    // The prop released: its permanent design reaction acts downward at mid-span.
    const double R1 = 1.25 * loads.GetDesignLoadStage1Permanent() * l;
    EXPECT_NEAR(f.GetReactionStage1Permanent(1), R1, Tol(q1 * L));
    EXPECT_NEAR(f.GetMomentFromPropsRemoval(l), R1 * L / 4, Tol(scale));
    EXPECT_NEAR(f.GetShearFromPropsRemoval(l), R1 / 2, Tol(q1 * L));
    EXPECT_NEAR(f.GetShearFromPropsRemoval(std::nextafter(l, L)), -R1 / 2, Tol(q1 * L));
    const double R1_norm = 1.25 * loads.GetNormLoadStage1Permanent() * l;
    EXPECT_NEAR(f.GetDeflectionFromPropsRemoval(l), -R1_norm * std::pow(L, 3) / 48, 1e-12 * w1 * std::pow(L, 4));
}

TEST(IntForces, TwoPropsAsAThreeSpanContinuousBeam)
{
    const TIntForcesCalculator f = Calculator(2);
    const TLoads loads = TestLoads();
    const double q1 = loads.GetDesignLoadStage1();
    const double l = L / 3;
    const double scale = q1 * L * L;
    for (int i = 1; i <= 2; ++i) {
        const double a = PropAbscissa(L, 2, i);
        EXPECT_NEAR(f.GetMomentStage1(a), -0.1 * q1 * l * l, Tol(scale)) << i;
        EXPECT_NEAR(f.GetDeflectionStage1(a), 0, 1e-12 * loads.GetNormLoadStage1() * std::pow(L, 4)) << i;
    }
    EXPECT_NEAR(f.GetMomentStage1(1.5 * l), 0.025 * q1 * l * l, Tol(scale));  // middle of the middle span
    EXPECT_NEAR(f.GetMomentStage1(0.4 * l), 0.08 * q1 * l * l, Tol(scale));   // largest moment of an end span
    EXPECT_NEAR(f.GetShearStage1(2 * l), (0.4 + 1.1) * q1 * l - 2 * q1 * l, Tol(q1 * L));
}

TEST(IntForces, ReleasedPropsLeaveTheSimpleSpan)
{
    // Stage 1 on props plus the props' removal is the simple span under the permanent stage-1 load, for one and two
    // props, whose reaction coefficients are exact.
    const TLoads loads = TestLoads();
    const double q = loads.GetDesignLoadStage1Permanent();
    const double w = loads.GetNormLoadStage1Permanent();
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        const TIntForcesCalculator f = Calculator(n);
        const double tol = 1e-12;
        for (int k = 0; k <= 24; ++k) {
            const double x = k * L / 24;
            EXPECT_NEAR(f.GetMomentStage1Permanent(x) + f.GetMomentFromPropsRemoval(x), q * x * (L - x) / 2,
                        tol * q * L * L);
            EXPECT_NEAR(f.GetShearStage1Permanent(x) + f.GetShearFromPropsRemoval(x), q * (L / 2 - x), tol * q * L);
            EXPECT_NEAR(f.GetDeflectionStage1Permanent(x) + f.GetDeflectionFromPropsRemoval(x),
                        -w * x * (std::pow(L, 3) - 2 * L * x * x + std::pow(x, 3)) / 24, 1e-12 * w * std::pow(L, 4));
        }
        EXPECT_NEAR(f.GetSimpleSpanReactionStage1Permanent(0), q * L / 2, 1e-12 * q * L);
    }
}

TEST(IntForces, ShearAtEveryPropSectionIsTheValueToItsLeft)
{
    const TLoads loads = TestLoads();
    const double q1 = loads.GetDesignLoadStage1();
    const double q1p = loads.GetDesignLoadStage1Permanent();
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        const TIntForcesCalculator f = Calculator(n);
        const TReactions R = f.CalcReactions(q1, n);
        const TReactions Rp = f.CalcReactions(q1p, n);
        double left = R[0];  // reactions of the supports left of the prop
        double removal = 0;  // shear of the released props just left of this one
        for (int i = 1; i <= n; ++i) {
            removal += Rp[i] * (L - PropAbscissa(L, n, i)) / L;
        }
        int prop = 0;
        for (const TGlobGeomNode& node : TGlobGeom(500, false, L, 5100, 5100, n).nodes) {
            if (!node.temp_support) {
                continue;
            }
            ++prop;
            EXPECT_NEAR(f.GetShearStage1(node.x), left - q1 * node.x, Tol(q1 * L)) << prop;
            EXPECT_NEAR(f.GetShearFromPropsRemoval(node.x), removal, Tol(q1 * L)) << prop;
            left += R[prop];
            removal -= Rp[prop];
        }
        EXPECT_EQ(prop, n);
    }
}

TEST(IntForces, RefusesPropsOutsideZeroToThreeAndUnknownSupports)
{
    for (const int props : {-1, 4}) {
        const std::string text = CalculationErrorText([&] { Calculator(props); });
        EXPECT_NE(text.find("монтажных опор"), std::string::npos) << text;
    }
    const TIntForcesCalculator f = Calculator(1);
    CalculationErrorText([&] { f.GetReactionStage1(3); });
    CalculationErrorText([&] { f.GetReactionStage1Permanent(-1); });
    CalculationErrorText([&] { f.GetSimpleSpanReactionStage2(2); });
    EXPECT_GT(f.GetReactionStage1(2), 0);
}

}  // namespace
}  // namespace dorvant
