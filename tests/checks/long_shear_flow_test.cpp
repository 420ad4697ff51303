// The longitudinal shear flow of both codes: its seven points against a hand calculation, the pieces between them,
// the capped slab stresses and the refusal of a span too short for the end zones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/long_shear_forces_calculator_sp266.h"
#include "checks/long_shear_forces_calculator_sp35.h"
#include "checks/rebar_strength.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"
#include "foundations/units.h"
#include "support/calculation_error_text.h"
#include "support/hand_shear_flow.h"

namespace dorvant {
namespace {

// The beam's flow by a code, with the hand calculation beside it.
template <class Code>
struct TFlow {
    explicit TFlow(const TModelRecords& records)
        : r(records),
          input(typename Code::Input(r)),
          forces(input.CreateIntForcesCalculator()),
          comp_sect(Code::ShortTermSection(input)),
          flow(forces, comp_sect, r.main.span),
          hand(HandShearFlow<Code>(r))
    {
    }

    // N, the change of the slab force from x1 to x2 as the code's calculator gives it.
    double ShearForce(double x1, double x2) const { return decltype(flow)::GetShearForce(forces, comp_sect, x1, x2); }
    // N, the slab force with both stresses at their resistances.
    double SlabForceLimit() const
    {
        return comp_sect.slab_section->GetArea() * Code::R_b(r.concrete) +
               comp_sect.slab_section->GetRebarArea() * GetRebarStrength(comp_sect);
    }

    TModelRecords r;
    typename Code::Input input;
    TIntForcesCalculator forces;
    typename Code::Section comp_sect;
    typename Code::LongShear flow;
    THandShearFlow hand;
};

// The seven points and the slab forces V1 over [0, a] and V2 over [a, L/2].
template <class Code>
void ExpectHandFlow(const TFlow<Code>& beam)
{
    const TLongShearFlow& flow = beam.flow;
    const THandShearFlow& hand = beam.hand;
    ASSERT_EQ(flow.flow_abscissae.size(), 7u);
    ASSERT_EQ(flow.flow_values.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(flow.flow_abscissae[i], hand.x[i], 1e-9 * hand.x[6]);
        EXPECT_NEAR(flow.flow_values[i], hand.v[i], 1e-9 * std::fabs(hand.q1));
    }
    // V1 and V2 are differences of slab forces: rounding goes with the slab force, not with its change.
    const double tolerance = 1e-9 * beam.SlabForceLimit();
    EXPECT_NEAR(beam.ShearForce(0, hand.a), hand.V1, tolerance);
    EXPECT_NEAR(beam.ShearForce(hand.a, beam.r.main.span / 2), hand.V2, tolerance);
}

TEST(LongShearFlow, DefaultBeamOfBothCodesAgainstTheHandCalculation)
{
    const TModelRecords defaults;
    const TFlow<TCodeSP266> sp266(defaults);
    ExpectHandFlow(sp266);
    // Worked out: b_eff = 2 L/8 = 4471.25 mm, H = 787 mm, a = 0.36 (4471.25 + 787) = 1892.97 mm, s = 7049.53 mm;
    // q = 5.1 m (1.2 * 2 + 1.3 * 4) kN/m2 = 38.76 N/mm; M(a) = 38.76 * 1892.97 * 15992.03 / 2 = 5.86680e8 N*mm,
    // M(L/2) = 38.76 * 17885^2 / 8 = 1.549786e9 N*mm; both stresses stay below R_b = 14.23 and R_s = 208.70 MPa;
    // N per N*mm = A_b / (alpha_b W_b) + A_r / (alpha_r W_b) = 1.44356e-3 + 6.349e-5 = 1.507051e-3 1/mm;
    // V1 = 884 156 N, V2 = 1 451 449 N; q1 = 1.15 V1 / a = 537.134 N/mm, q2 = V2 / s = 205.893 N/mm.
    EXPECT_NEAR(sp266.flow.flow_abscissae[1], 1892.97 / 2, 1e-9);
    EXPECT_NEAR(sp266.flow.flow_values[1], 537.134, 1e-3);
    EXPECT_NEAR(sp266.flow.flow_values[2], 205.893, 1e-3);
    EXPECT_DOUBLE_EQ(GetRebarStrength(sp266.comp_sect), 240 / 1.15);  // А240, gamma_s = 1.15

    // SP 35: the short-term modulus of its own B30 and the table's R_b = 15.5 MPa.
    const TFlow<TCodeSP35> sp35(defaults);
    ExpectHandFlow(sp35);
    EXPECT_DOUBLE_EQ(GetRebarStrength(sp35.comp_sect), 240 / 1.15);
    EXPECT_NE(sp35.flow.flow_values[1], sp266.flow.flow_values[1]);
}

TEST(LongShearFlow, ThePropsReleasedOntoTheCompositeSpanAddToTheFlow)
{
    TModelRecords propped;
    propped.main.number_propping_supports = 1;
    const TFlow<TCodeSP266> sp266(propped);
    ExpectHandFlow(sp266);
    ExpectHandFlow(TFlow<TCodeSP35>(propped));

    const TFlow<TCodeSP266> unpropped{TModelRecords{}};
    EXPECT_GT(sp266.hand.q1, 1.1 * unpropped.hand.q1);
    EXPECT_GT(sp266.hand.q2, 1.1 * unpropped.hand.q2);
}

TEST(LongShearFlow, PiecesRunThroughTheSevenPointsAndIntegrateToTheirAreas)
{
    const TFlow<TCodeSP266> beam{TModelRecords{}};
    const TPiecewiseLinearFunc& f = beam.flow.shear_flow;
    const auto& x = beam.flow.flow_abscissae;
    const auto& v = beam.flow.flow_values;
    const double q1 = beam.hand.q1;
    const double q2 = beam.hand.q2;
    const double a = beam.hand.a;
    const double s = beam.hand.s;
    const double L = beam.r.main.span;

    // Integrating over one step around a point gives the flow at the point, from the piece that starts there.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f.Integrate(x[i] - 0.5, x[i] + 0.5), v[i], 1e-9 * q1);
    }
    EXPECT_EQ(x[6], 2 * a + 2 * s);
    EXPECT_NEAR(x[6], L, 1e-9 * L);

    // Areas under the pieces; the midpoint sum drops the last part-step, at most the largest flow.
    EXPECT_NEAR(f.Integrate(0, a / 2), q1 * a / 4, q1);
    EXPECT_NEAR(f.Integrate(a / 2, a + s / 2), (q1 + q2) * (a + s) / 4, q1);
    EXPECT_NEAR(f.Integrate(a + s / 2, L / 2), q2 * s / 4, q1);
    EXPECT_NEAR(f.Integrate(L / 2, L), -(q1 * a / 4 + (q1 + q2) * (a + s) / 4 + q2 * s / 4), q1);
    // Antisymmetric about mid-span: over the whole span next to nothing against the half-span's force.
    EXPECT_NEAR(f.Integrate(0, L), 0, 1e-6 * f.Integrate(0, L / 2));
}

TEST(LongShearFlow, SlabStressesAreHeldAtTheResistancesFromAboveOnly)
{
    // A live load so large that concrete and bars reach their resistances at mid-span (the concrete already at a):
    // the slab force there is A_b R_b + A_r R_s.
    TModelRecords heavy;
    heavy.main.live_load = 50;  // kN/m2
    const double half = heavy.main.span / 2;
    const TFlow<TCodeSP266> sp266(heavy);
    EXPECT_NEAR(sp266.ShearForce(0, half), sp266.SlabForceLimit(), 1e-9 * sp266.SlabForceLimit());
    ExpectHandFlow(sp266);
    const TFlow<TCodeSP35> sp35(heavy);
    EXPECT_NEAR(sp35.ShearForce(0, half), sp35.SlabForceLimit(), 1e-9 * sp35.SlabForceLimit());

    // An upward load of the same size: the stresses run far below -R_b and -R_s, and the slab force with them.
    TModelRecords lifted;
    lifted.main.live_load = -50;  // kN/m2
    lifted.main.dead_load_second_stage = 0;
    const TFlow<TCodeSP266> up(lifted);
    const double M_mid = up.forces.GetMomentStage2(half);  // N*mm
    const double sigma_b = M_mid / (up.comp_sect.alpha_b * up.comp_sect.W_b);
    const double sigma_r = M_mid / (up.comp_sect.alpha_r * up.comp_sect.W_b);
    ASSERT_LT(sigma_b, -TCodeSP266::R_b(lifted.concrete));
    ASSERT_LT(sigma_r, -GetRebarStrength(up.comp_sect));
    const GeneralConcreteSection& slab = *up.comp_sect.slab_section;
    const double N_mid = slab.GetArea() * sigma_b + slab.GetRebarArea() * sigma_r;
    EXPECT_NEAR(up.ShearForce(0, half), N_mid, 1e-9 * std::fabs(N_mid));
    EXPECT_LT(up.flow.flow_values[1], 0);
    ExpectHandFlow(up);
}

TEST(LongShearFlow, ASpanWhoseEndZonesReachMidSpanIsRefused)
{
    // On a short span the effective width no longer depends on the span (0.5 b_f + 6 t_sl each side), so a span
    // of exactly 2 a leaves s = L/2 - a = 0.
    TModelRecords r;
    r.main.span = 1500;
    const TCompSectGeomSP266 cs = TCodeSP266::ShortTermSection(TCodeSP266::Input(r));
    const double a = 0.36 * (cs.slab_section->GetEffectiveWidth() + cs.total_height);
    r.main.span = 2 * a;
    ASSERT_EQ(TCodeSP266::ShortTermSection(TCodeSP266::Input(r)).slab_section->GetEffectiveWidth(),
              cs.slab_section->GetEffectiveWidth());
    const std::string text = CalculationErrorText([&] { TStudsSP266Calculator(TCodeSP266::Input(r)); });
    EXPECT_EQ(text, "Пролёт слишком мал для расчёта сдвигающих усилий между плитой и стальной балкой: длина "
                    "концевого участка a = 0,36·(b_eff + H) = " + FixedToStr(a, 0) +
                    " мм не меньше половины пролёта L/2 = " + FixedToStr(a, 0) + " мм. Расчёт упоров невозможен.");
    CalculationErrorText([&] { TStudsSP35Calculator(TCodeSP35::Input(r)); });
    r.main.span = 1000;
    CalculationErrorText([&] { TStudsSP266Calculator(TCodeSP266::Input(r)); });
    CalculationErrorText([&] { TStudsSP35Calculator(TCodeSP35::Input(r)); });

    // Two millimetres more leave s = 1 mm: a flow, however steep.
    r.main.span = 2 * a + 2;
    EXPECT_NO_THROW(TStudsSP266Calculator(TCodeSP266::Input(r)).Calculate());
    EXPECT_NO_THROW(TStudsSP35Calculator(TCodeSP35::Input(r)).Calculate());
}

}  // namespace
}  // namespace dorvant
