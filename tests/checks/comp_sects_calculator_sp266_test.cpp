#include "checks/comp_sects_calculator_sp266.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/beam_sections_fixture.h"
#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

TObjsCreatorSP266 Input(const TBeamRecords& beam)
{
    return TObjsCreatorSP266(beam.main, beam.concrete, beam.section, beam.steel, beam.rebar, TStudCntrlsState());
}

// Hand values carry rounding of a few operations; compare to 1e-9 of the value (absolutely near 0).
void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(std::abs(expected), 1e-3));
}

const TCompSectOutputSP266& MidSpan(const TCompSectsOutputSP266& output)
{
    const std::size_t mid = output.results.size() / 2;  // an even count of elements: the middle node is L/2
    EXPECT_DOUBLE_EQ(output.results[mid].node.x, output.glob_geom.span / 2);
    return output.results[mid];
}

// The section, material and factor values that the hand calculations start from.
struct THandValues {
    explicit THandValues(const TBeamRecords& beam)
        : input(Input(beam)), section(beam.CompSectSP266(true)), loads(input.CreateLoads())
    {
        const GeneralSteelSection& steel = *section.steel_section;
        E = section.steel.E;
        R_y = section.steel.R_yn / section.steel.gamma_m;
        R_b = section.concrete.R_bn / section.concrete.gamma_b;
        const TRebar bars = section.slab_section->GetReinforcement().rebar;
        R_s = bars.R_sn / bars.gamma_s;
        A = steel.GetArea();
        A_w = steel.GetWebHeight() * steel.GetWebThickness();
        A_f_up = steel.GetUpperFlangeWidth() * steel.GetUpperFlangeThickness();
        I_s = steel.GetInertia();
        W_up = I_s / steel.GetCentroidToUpperFibre();
        W_low = I_s / steel.GetCentroidToLowerFibre();
        A_b = section.slab_section->GetSlabThickness() * section.slab_section->GetEffectiveWidth();
        A_r = section.GetRebarArea();
        gamma_bi = beam.main.gamma_bi;
        gamma_si = beam.main.gamma_si;
        gamma_c = beam.main.gamma_c;
        psi = beam.main.fact_quasi_perm_load;
        L = beam.main.span;
    }

    // The slab stresses, slab forces and factor m of the section check for the moment M_2 = M_2c + M_2d.
    struct TSlab {
        double sigma_b, sigma_r, N0, N1, N2, m;
    };
    TSlab Slab(double M_2) const
    {
        TSlab s{};
        s.sigma_b = std::max(M_2 / (section.alpha_b * section.W_b), 0.0);
        s.sigma_r = M_2 / (section.alpha_r * section.W_b);
        s.N0 = A_b * s.sigma_b + A_r * s.sigma_r;
        s.N1 = A_b * R_b + A_r * s.sigma_r;
        s.N2 = A_b * R_b + A_r * R_s;
        s.m = std::min(1 + A_b * (R_b * gamma_bi - s.sigma_b) / (R_y * gamma_c * A_f_up), 1.2);
        return s;
    }
    double Upper(double M_total, double N) const
    {
        return ((M_total - section.z_b_st * N) / W_up - N / A) / (gamma_c * R_y);
    }
    double Lower(double M_total, double N) const
    {
        return ((M_total - section.z_b_st * N) / W_low + N / A) / (gamma_c * R_y);
    }

    TObjsCreatorSP266 input;
    TCompSectGeomSP266 section;
    TLoads loads;
    double E, R_y, R_b, R_s, A, A_w, A_f_up, I_s, W_up, W_low, A_b, A_r, gamma_bi, gamma_si, gamma_c, psi, L;
};

// Default beam, no props: every quantity at mid-span from the simple span's formulas with the design loads
// (moments) and the normative loads (deflections), and the case-0 formulas of the section check.
TEST(CompSectsCalculatorSP266, DefaultBeamMidSpanByHand)
{
    const TBeamRecords beam;
    const THandValues h(beam);
    const TCompSectsOutputSP266 output = TCompSectsCalculatorSP266(h.input).Calculate();
    const TCompSectOutputSP266& r = MidSpan(output);

    const double L = h.L;
    const TLoads& q = h.loads;
    ExpectClose(r.M_1a, q.GetDesignLoadStage1() * L * L / 8);
    ExpectClose(r.M_1b, q.GetDesignLoadStage1Permanent() * L * L / 8);
    EXPECT_EQ(r.M_2c, 0);
    ExpectClose(r.M_2d, q.GetDesignLoadStage2() * L * L / 8);
    ExpectClose(r.M_total, r.M_1b + r.M_2d);
    EXPECT_NEAR(r.Q_total, 0, 1e-6);
    EXPECT_EQ(r.R_total, 0);

    const double EI_s = h.E * h.I_s;
    const double EI_red = h.E * h.section.I_red;
    const double L4 = L * L * L * L;
    ExpectClose(r.f_1a, -5 * q.GetNormLoadStage1() * L4 / (384 * EI_s));
    ExpectClose(r.f_1b, -5 * q.GetNormLoadStage1Permanent() * L4 / (384 * EI_s));
    EXPECT_EQ(r.f_2c, 0);
    ExpectClose(r.f_2d, -5 * q.GetNormLoadStage2() * L4 / (384 * EI_red));
    ExpectClose(r.f_total, r.f_1b + r.f_2d);  // psi = 1: the whole stage-2 deflection

    const THandValues::TSlab s = h.Slab(r.M_2d);
    ExpectClose(r.sigma_b, s.sigma_b);  // about 4.30 MPa, far below R_b = 14.23 MPa
    ExpectClose(r.sigma_r, s.sigma_r);  // about 99.4 MPa, below R_s = 208.7 MPa
    EXPECT_EQ(r.sigma_bi, 0);
    EXPECT_EQ(r.sigma_si, 0);
    EXPECT_EQ(r.stress_case, 0);
    // m = 1 + 402 412.5 (14.23 - 4.30) / (380.49 * 4 810) = 3.18: capped at 1.2
    EXPECT_EQ(s.m, 1.2);
    ExpectClose(r.uf_ratio, h.Upper(r.M_total, s.N0) / 1.2);
    ExpectClose(r.lf_ratio, h.Lower(r.M_total, s.N0));
    EXPECT_EQ(r.conc_ratio, 0);
    ASSERT_TRUE(r.rigid_plastic_ratio.has_value());
    ExpectClose(*r.rigid_plastic_ratio, r.M_total / *h.section.M_pl);
    EXPECT_NEAR(r.ratio_shear, 0, 1e-12);
    ExpectClose(r.i_section_ratio, r.M_1a / (h.R_y * std::min(h.W_up, h.W_low) * h.gamma_c));
}

// Two props at L/3 and 2L/3: stage 1 is a continuous beam of three spans l = L/3 (support moments -0.1 q l^2,
// middle-span moment 0.025 q l^2, prop reactions 1.1 q l, end reactions 0.4 q l); releasing the props puts
// 1.1 q_perm l on the simple span at each prop.
TEST(CompSectsCalculatorSP266, TwoPropsMidSpanAndSupportsByHand)
{
    TBeamRecords beam;
    beam.main.number_propping_supports = 2;
    const THandValues h(beam);
    const TCompSectsOutputSP266 output = TCompSectsCalculatorSP266(h.input).Calculate();
    const TCompSectOutputSP266& r = MidSpan(output);

    const double L = h.L;
    const double l = L / 3;
    const TLoads& q = h.loads;
    const double P = 1.1 * q.GetDesignLoadStage1Permanent() * l;  // N, a released prop
    ExpectClose(r.M_1a, 0.025 * q.GetDesignLoadStage1() * l * l);
    ExpectClose(r.M_1b, 0.025 * q.GetDesignLoadStage1Permanent() * l * l);
    ExpectClose(r.M_2c, P * l);
    ExpectClose(r.M_2d, q.GetDesignLoadStage2() * L * L / 8);
    // 0.025 + 1.1 = 1.125 = 9/8: the finished beam carries its permanent stage-1 load as a simple span.
    ExpectClose(r.M_total, (q.GetDesignLoadStage1Permanent() + q.GetDesignLoadStage2()) * L * L / 8);

    // Middle span between the two support moments 0.1 q l^2: (5/384 - 1/80) q l^4 / EI downward.
    const double EI_s = h.E * h.I_s;
    const double EI_red = h.E * h.section.I_red;
    const double P_n = 1.1 * q.GetNormLoadStage1Permanent() * l;
    ExpectClose(r.f_1a, -(5.0 / 384 - 1.0 / 80) * q.GetNormLoadStage1() * l * l * l * l / EI_s);
    ExpectClose(r.f_2c, -23 * P_n * L * L * L / (648 * EI_red));  // two loads at the third points
    ExpectClose(r.f_total, r.f_1b + r.f_2c + r.f_2d);

    const THandValues::TSlab s = h.Slab(r.M_2c + r.M_2d);
    ExpectClose(r.sigma_b, s.sigma_b);
    ExpectClose(r.sigma_r, s.sigma_r);
    EXPECT_EQ(r.stress_case, 0);
    ExpectClose(r.uf_ratio, h.Upper(r.M_total, s.N0) / s.m);
    ExpectClose(r.lf_ratio, h.Lower(r.M_total, s.N0));
    ExpectClose(r.i_section_ratio, r.M_1a / (h.R_y * std::min(h.W_up, h.W_low) * h.gamma_c));

    // Supports: 0.4 q l at the ends and 1.1 q l at the props in stage 1; the props released; the simple span's
    // reactions in the end. The right end support takes the simple span's right-hand reactions.
    const double q1 = q.GetDesignLoadStage1();
    const double q1p = q.GetDesignLoadStage1Permanent();
    const double q2 = q.GetDesignLoadStage2();
    const std::vector<double> supports = output.GetSupportAbscissae();
    ASSERT_EQ(supports.size(), 4u);
    for (const TCompSectOutputSP266& rec : output.results) {
        SCOPED_TRACE(rec.node.x);
        if (rec.node.end_support) {
            ExpectClose(rec.R_1a, 0.4 * q1 * l);
            ExpectClose(rec.R_1b, 0.4 * q1p * l);
            ExpectClose(rec.R_2c, q1p * L / 2 - 0.4 * q1p * l);
            ExpectClose(rec.R_2d, q2 * L / 2);
            ExpectClose(rec.R_total, (q1p + q2) * L / 2);
        } else if (rec.node.temp_support) {
            ExpectClose(rec.R_1a, 1.1 * q1 * l);
            ExpectClose(rec.R_1b, 1.1 * q1p * l);
            EXPECT_EQ(rec.R_2c, -rec.R_1b);
            EXPECT_EQ(rec.R_2d, 0);
            EXPECT_EQ(rec.R_total, 0);
            // Over a prop the steel beam hogs: -0.1 q l^2.
            ExpectClose(rec.M_1a, -0.1 * q1 * l * l);
        } else {
            EXPECT_EQ(rec.R_1a, 0);
            EXPECT_EQ(rec.R_total, 0);
        }
    }
}

// At the end supports the moments vanish: no slab stress, case 0, every bending ratio 0, but the web carries the
// whole reaction. Without props the props' removal changes no reaction.
TEST(CompSectsCalculatorSP266, EndSupportsCarryShearOnly)
{
    const TBeamRecords beam;
    const THandValues h(beam);
    const TCompSectsOutputSP266 output = TCompSectsCalculatorSP266(h.input).Calculate();
    const double q1p = h.loads.GetDesignLoadStage1Permanent();
    const double q2 = h.loads.GetDesignLoadStage2();
    for (const TCompSectOutputSP266* r : {&output.results.front(), &output.results.back()}) {
        SCOPED_TRACE(r->node.x);
        EXPECT_NEAR(r->M_total, 0, 1e-3);
        EXPECT_NEAR(r->sigma_b, 0, 1e-12);
        EXPECT_EQ(r->stress_case, 0);
        EXPECT_NEAR(r->uf_ratio, 0, 1e-12);
        EXPECT_NEAR(r->lf_ratio, 0, 1e-12);
        EXPECT_EQ(r->conc_ratio, 0);
        EXPECT_NEAR(r->i_section_ratio, 0, 1e-12);
        EXPECT_EQ(r->R_2c, 0);
        ExpectClose(r->R_total, (q1p + q2) * h.L / 2);
        ExpectClose(std::fabs(r->ratio_shear), r->R_total / (h.gamma_c * h.R_y * 0.58 * h.A_w));
    }
    EXPECT_GT(output.results.front().ratio_shear, 0);
    EXPECT_LT(output.results.back().ratio_shear, 0);
}

// A factor with which R * factor equals the stress exactly: the limit is reached, not passed.
double FactorReaching(double R, double sigma)
{
    double factor = sigma / R;
    for (int step = 0; step < 8 && R * factor != sigma; ++step) {
        factor = std::nextafter(factor, R * factor < sigma ? 2 * factor : 0.0);
    }
    EXPECT_EQ(R * factor, sigma) << "no factor hits the limit exactly";
    return factor;
}

// The stress cases at the default beam's mid-span, with the limits R_b gamma_bi and R_s gamma_si moved onto the
// computed stresses: a stress equal to its limit counts as reached.
TEST(CompSectsCalculatorSP266, StressCasesAtTheirLimits)
{
    const TBeamRecords base;
    const THandValues h0(base);
    const TCompSectOutputSP266 r0 = MidSpan(TCompSectsCalculatorSP266(h0.input).Calculate());
    const double at_concrete = FactorReaching(h0.R_b, r0.sigma_b);
    const double at_rebar = FactorReaching(h0.R_s, r0.sigma_r);
    const double above = 2;  // far above the stresses

    struct Case {
        const char* what;
        double gamma_bi, gamma_si;
        int stress_case;
    };
    const Case cases[] = {
        {"concrete limit one step above the stress", std::nextafter(at_concrete, 1.0), above, 0},
        {"concrete at its limit", at_concrete, above, 1},
        {"concrete and rebar at their limits", at_concrete, at_rebar, 2},
        {"rebar at its limit, concrete below", above, at_rebar, 3},
        {"rebar limit one step above the stress", above, std::nextafter(at_rebar, 1.0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBeamRecords beam;
        beam.main.gamma_bi = c.gamma_bi;
        beam.main.gamma_si = c.gamma_si;
        const THandValues h(beam);
        const TCompSectOutputSP266 r = MidSpan(TCompSectsCalculatorSP266(h.input).Calculate());
        const THandValues::TSlab s = h.Slab(r.M_2c + r.M_2d);
        ASSERT_EQ(r.stress_case, c.stress_case);
        switch (c.stress_case) {
        case 0:
            ExpectClose(r.uf_ratio, h.Upper(r.M_total, s.N0) / s.m);
            ExpectClose(r.lf_ratio, h.Lower(r.M_total, s.N0));
            EXPECT_EQ(r.conc_ratio, 0);
            break;
        case 1:  // the upper flange takes N2, the lower one N1; no m
            ExpectClose(r.uf_ratio, h.Upper(r.M_total, s.N2));
            ExpectClose(r.lf_ratio, h.Lower(r.M_total, s.N1));
            EXPECT_EQ(r.conc_ratio, 0);
            break;
        case 2: {
            ExpectClose(r.uf_ratio, h.Upper(r.M_total, s.N2));
            ExpectClose(r.lf_ratio, h.Lower(r.M_total, s.N2));
            const double W_bs = h.I_s / h.section.z_b_st;
            ExpectClose(r.conc_ratio, ((r.M_2d - h.section.z_b_st * s.N2) / W_bs - s.N2 / h.A) /
                                          (h.E * beam.concrete.epsilon_b_lim));
            break;
        }
        default:  // the steel section alone
            ExpectClose(r.uf_ratio, r.M_total / (h.gamma_c * h.R_y * h.W_up));
            ExpectClose(r.lf_ratio, r.M_total / (h.gamma_c * h.R_y * h.W_low));
            EXPECT_EQ(r.conc_ratio, 0);
            break;
        }
    }
}

// Below 1.2 the factor m is used as it is: with the concrete limit 0.5 MPa above the stress,
// m = 1 + 402 412.5 * 0.5 / (380.49 * 4 810) = 1.11.
TEST(CompSectsCalculatorSP266, UpperFlangeFactorBelowItsCap)
{
    const TBeamRecords base;
    const THandValues h0(base);
    const double sigma_b = MidSpan(TCompSectsCalculatorSP266(h0.input).Calculate()).sigma_b;
    TBeamRecords beam;
    beam.main.gamma_bi = (sigma_b + 0.5) / h0.R_b;
    const THandValues h(beam);
    const TCompSectOutputSP266 r = MidSpan(TCompSectsCalculatorSP266(h.input).Calculate());
    const THandValues::TSlab s = h.Slab(r.M_2d);
    EXPECT_NEAR(s.m, 1 + h.A_b * 0.5 / (h.R_y * h.A_f_up), 1e-9);
    EXPECT_NEAR(s.m, 1.11, 0.005);
    ASSERT_EQ(r.stress_case, 0);
    ExpectClose(r.uf_ratio, h.Upper(r.M_total, s.N0) / s.m);
}

// The permanent part of the stage-2 deflection has the stiffness of f_2d, E I_red (I_red is in steel units).
// With psi = 0.5: f_total = f_1b + g + 0.5 (f_2d - g), g = f_2d * (normative permanent / whole stage-2 load),
// here about -56.2 - 22.2 - 22.2 = -100.6 mm; with the concrete's long-term modulus in g it would be -341 mm.
TEST(CompSectsCalculatorSP266, TotalDeflectionTakesOnlyPartOfTheVariableLoad)
{
    TBeamRecords beam;
    beam.main.fact_quasi_perm_load = 0.5;
    const THandValues h(beam);
    const TCompSectOutputSP266 r = MidSpan(TCompSectsCalculatorSP266(h.input).Calculate());
    const double g = r.f_2d * h.loads.GetNormLoadStage2Permanent() / h.loads.GetNormLoadStage2();
    ExpectClose(r.f_total, r.f_1b + g + 0.5 * (r.f_2d - g));
    EXPECT_LT(r.f_total, r.f_1b + r.f_2d * 0.5);  // more than the live load's half alone
    EXPECT_GT(r.f_total, r.f_1b + r.f_2d);        // less than with the whole live load
}

// No plastic neutral axis (a lower flange heavier than everything above it): no rigid-plastic ratio anywhere, and
// the calculation still gives every other result.
TEST(CompSectsCalculatorSP266, UndeterminedPlasticMomentLeavesNoRatio)
{
    TBeamRecords beam;
    beam.Welded(800, 60, 200, 12, 400, 10);
    ASSERT_FALSE(beam.CompSectSP266(true).M_pl.has_value());
    const TCompSectsOutputSP266 output = TCompSectsCalculatorSP266(Input(beam)).Calculate();
    ASSERT_FALSE(output.results.empty());
    for (const TCompSectOutputSP266& r : output.results) {
        EXPECT_FALSE(r.rigid_plastic_ratio.has_value()) << r.node.x;
    }
    EXPECT_GT(MidSpan(output).lf_ratio, 0);
}

// A ratio that is not a number (here a zero working-condition factor makes 0 / 0 at the supports) stops the
// calculation with a message that names the check and the section.
TEST(CompSectsCalculatorSP266, RatioThatIsNotANumberIsACalculationError)
{
    TBeamRecords beam;
    beam.main.gamma_c = 0;
    const TCompSectsCalculatorSP266 calculator(Input(beam));
    const std::string message = CalculationErrorText([&] { calculator.Calculate(); });
    EXPECT_NE(message.find("монтажа"), std::string::npos) << message;
    EXPECT_NE(message.find("№1"), std::string::npos) << message;
}

TEST(CompSectsCalculatorSP266, CalculateGivesEveryNodeInOrderWithItsParts)
{
    TBeamRecords beam;
    beam.main.number_propping_supports = 1;
    const TObjsCreatorSP266 input = Input(beam);
    const TCompSectsCalculatorSP266 calculator(input);
    const TCompSectsOutputSP266 output = calculator.Calculate();
    const TGlobGeom geometry = input.CreateGlobGeom();
    ASSERT_EQ(output.results.size(), geometry.nodes.size());
    for (std::size_t i = 0; i < geometry.nodes.size(); ++i) {
        EXPECT_EQ(output.results[i].node.id, geometry.nodes[i].id);
        EXPECT_EQ(output.results[i].node.x, geometry.nodes[i].x);
    }
    EXPECT_EQ(output.glob_geom.nodes.size(), geometry.nodes.size());
    EXPECT_TRUE(output.loads.valid);
    EXPECT_EQ(output.factors.gamma_c, beam.main.gamma_c);
    ASSERT_TRUE(output.comp_sect.has_value());
    EXPECT_TRUE(output.comp_sect->long_term);
    EXPECT_EQ(output.comp_sect->I_red, calculator.comp_sect.I_red);
    // R_s = R_sn / gamma_s of the chosen bars.
    EXPECT_DOUBLE_EQ(GetRebarStrength(calculator.comp_sect),
                     GetRebarClassRow(beam.rebar.class_index).R_sn / beam.rebar.safety_factor);
}

TEST(CompSectsCalculatorSP266, SteelStrengthMissingForThePlateStopsConstruction)
{
    TBeamRecords beam;
    beam.Welded(300, 12, 500, 80, 1200, 12);
    beam.steel.grade_index = 2;  // С345Б: strengths given up to 60 mm
    EXPECT_THROW(TCompSectsCalculatorSP266{Input(beam)}, CalculationError);
}

}  // namespace
}  // namespace dorvant
