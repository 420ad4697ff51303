// The SP 35 section checker against numbers worked by hand from the section properties of the default beam (those
// of the composite-section tests) and the closed forms of the simple span.
#include "checks/comp_sects_calculator_sp35.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "checks/sp35_beam.h"
#include "foundations/bilinear_tables.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected) + 1e-9);
}

// The calculation section at mid-span (the default span 17 885 mm has 36 equal steps, so one lies there).
TCompSectOutputSP35 MidSpan(const TModelRecords& records)
{
    const TObjsCreatorSP35 input = TObjsCreatorSP35(records);
    const TGlobGeom geometry = input.CreateGlobGeom();
    const TGlobGeomNode& node = geometry.nodes[geometry.nodes.size() / 2];
    EXPECT_EQ(node.x, 0.5 * records.main.span);
    return TCompSectsCalculatorSP35(input).CalcSection(node);
}

std::optional<double> Coefficient(const TCompSectOutputSP35& r, PlastCoeffId id)
{
    return r.plast_coeff.Get(id);
}

TEST(CompSectsCalculatorSP35, FlatSlabConditionHoldsUpToAFifthOfTheSteelBeamsStiffness)
{
    // Span 18 238 mm: b_eff = 2 L/8 = 4559.5, I_b = 4559.5 * 90^3 / 12 = 276 989 625 mm4, so that
    // E_b I_b = 27 000 * I_b = 7 478 719 875 000 N*mm2. With I_s = 1 459 040 000 mm4 (70Б2), E = 25 628.90625 MPa
    // gives 0.2 E I_s = 5125.78125 * 1 459 040 000 = 7 478 719 875 000: exactly the limit, every number exact.
    TModelRecords records = DefaultBeamSP35();
    records.main.span = 18238;
    records.steel.E = 25628.90625;
    const TObjsCreatorSP35 at_limit = TObjsCreatorSP35(records);
    ASSERT_EQ(27000 * at_limit.CreateConcreteSection()->GetInertia(),
              0.2 * records.steel.E * at_limit.CreateSteelSection()->GetInertia());
    const TCompSectsOutputSP35 results = TCompSectsCalculatorSP35(at_limit).Calculate();
    EXPECT_EQ(results.results.size(), at_limit.CreateGlobGeom().nodes.size());

    // The least smaller modulus: E_b I_b is now just above 0.2 E I_s, and the calculation is refused before it
    // evaluates a section (which this beam would otherwise pass, as above).
    records.steel.E = std::nextafter(records.steel.E, 0.0);
    const TCompSectsCalculatorSP35 just_above{TObjsCreatorSP35(records)};
    EXPECT_THROW(just_above.Calculate(), FlatSlabConditionFailed);
}

TEST(CompSectsCalculatorSP35, MidSpanOfTheDefaultBeamWorkedByHand)
{
    const TCompSectOutputSP35 r = MidSpan(DefaultBeamSP35());

    // Loads, N/mm: steel 18 364e-9 * 7850 * 9.81 = 1.41418; slab 2500e-9 * 9.81 * 90 * 5100 = 11.2570.
    // Design q_1b = 1.05 * 1.41418 + 1.2 * 11.2570 = 14.9933, q_1a = q_1b + 1.3 * 0.0005 * 5100 = 18.3083,
    // q_2d = (1.2 * 0.002 + 1.3 * 0.004) * 5100 = 38.76; M = q L^2 / 8 with L = 17 885.
    ExpectClose(r.M_1a, 732040403.188038);
    ExpectClose(r.M_1b, 599492935.578664);
    EXPECT_EQ(r.M_2c, 0);
    ExpectClose(r.M_2d, 1549785775.125);
    ExpectClose(r.M_total, 2149278710.70366);
    EXPECT_NEAR(r.Q_total, 0, 1e-6);
    EXPECT_EQ(r.R_total, 0);
    // Deflections -5 w L^4 / 384 / (E I): stage 1 on I_s = 1 459 040 000, stage 2 on I_red,0 = 3 631 812 335;
    // psi = 1, so f_total = f_1b + g_long + (f_2d - g_short): the permanent 10.2 of the 30.6 N/mm of stage 2 on
    // I_red,1 = 3 219 007 931 (the halved concrete modulus), the rest on I_red,0.
    ExpectClose(r.f_1a, -67.4695579090611);
    ExpectClose(r.f_1b, -56.1663863433736);
    EXPECT_EQ(r.f_2c, 0);
    ExpectClose(r.f_2d, -54.4910736111761);
    const double g_short = -54.4910736111761 * 10.2 / 30.6;
    const double g_long = g_short * 3631812335.0 / 3219007931.0;  // -20.4930 mm
    ExpectClose(r.f_total, -56.1663863433736 + g_long + (-54.4910736111761 - g_short));  // -112.99 mm

    // Shrinkage, section of load type 1: e = 240.768188 - 48.432822 = 192.335366, z_b,com = 152.731812,
    // K = 20 941.528 / 47 313.221 - 20 941.528 * 192.335366 * 152.731812 / 3 219 007 931 = 0.251508433;
    // sigma_b,shr = K * 0.5 * 27 000 * 0.0002, sigma_r,shr = 210 000 * 0.0002 * (1 - K).
    ExpectClose(r.sigma_b_shr, 0.679072768745413);
    ExpectClose(r.sigma_r_shr, 31.4366458195158);
    // Creep off: M_p = M_2d,perm = 0.0024 * 5100 * L^2 / 8 gives s_p = M_p / (W_b,0 alpha_b,0) = 1.7321 MPa, not
    // above 0.2 R_b = 2.1 MPa.
    EXPECT_EQ(r.sigma_b_kr, 0);
    EXPECT_EQ(r.sigma_r_kr, 0);
    ExpectClose(r.sigma_b_add, 0.679072768745413);
    ExpectClose(r.sigma_r_add, 31.4366458195158);
    // sigma_b = M2 / (alpha_b,0 W_b,0) - sigma_b,add; sigma_r = M2 / (alpha_r W_b,0) + sigma_r,add.
    ExpectClose(r.sigma_b, 4.80594772560140);
    ExpectClose(r.sigma_r, 74.0979163311021);

    // Case 0 (4.81 < 10.5, 74.1 < 240 / 1.15). omega at rho_fw = 4810 / 8250 = 0.58303 and
    // rho_fwa = 13 060 / 18 364 = 0.71117, between the rows 0.5 and 0.6 and the columns 0.7 and 0.8.
    // N0 / R = (402 412.5 sigma_b + 2528.62 sigma_r) / (18 364 * 390 / 1.025) = 0.303598: eta in the table's row 1
    // between 3.2 and 3.38. m = 1 + 402 412.5 (10.5 - 4.806) / (380.49 * 4810) = 2.25, held at 1.2.
    EXPECT_EQ(r.stress_case, 0);
    const double omega = 1.07539903764282;
    const double eta_0 = 3.21295350246683;
    const double omega_3 = 1 + eta_0 * (omega - 1);  // 1.24225360207712
    const double omega_4 = omega_3 / 1.2;
    ExpectClose(*Coefficient(r, PlastCoeffId::omega), omega);
    ExpectClose(*Coefficient(r, PlastCoeffId::eta_lf), eta_0);
    ExpectClose(*Coefficient(r, PlastCoeffId::omega_3_lf), omega_3);
    ExpectClose(*Coefficient(r, PlastCoeffId::omega_4), omega_4);
    EXPECT_EQ(Coefficient(r, PlastCoeffId::eta_uf), std::nullopt);
    EXPECT_EQ(Coefficient(r, PlastCoeffId::omega_3_uf), std::nullopt);
    // uf = ((M_total - z N0) / (W_up omega_4) - N0 / A) / (1.2 R_y), lf = ((M_total - z N0) / (W_low omega_3) +
    // N0 / A) / R_y, z = 393.5, W = 1 459 040 000 / 348.5.
    ExpectClose(r.uf_ratio, 0.411291173306556);
    ExpectClose(r.lf_ratio, 0.967887864377627);
    EXPECT_EQ(r.conc_ratio, 0);
    ExpectClose(r.i_section_ratio, 0.459546956277200);  // M_1a / (R_y W)
    EXPECT_NEAR(r.ratio_shear, 0, 1e-12);
}

TEST(CompSectsCalculatorSP35, CreepAndThePermanentPartOfTheDeflection)
{
    // A stage-2 permanent load of 3 kN/m2: s_p = 1.5 * 1.7321 = 2.598 MPa exceeds 0.2 R_b = 2.1 MPa. The live
    // load's long-term share psi = 0.5.
    TModelRecords records = DefaultBeamSP35();
    records.main.dead_load_second_stage = 3;
    records.main.fact_quasi_perm_load = 0.5;
    const TCompSectOutputSP35 r = MidSpan(records);

    // sigma_b,kr = |s_p - M_p / (W_b,2 alpha_b,2)|, sigma_r,kr = |M_p / (W_b,2 alpha_r) - M_p / (W_b,0 alpha_r)|
    // with W_b,2 = 10 968 011.8 and alpha_b,2 = 206 000 / 4890.758.
    ExpectClose(r.sigma_b_kr, 1.00910285753530);
    ExpectClose(r.sigma_r_kr, 48.0235020625077);
    ExpectClose(r.sigma_b_add, 1.00910285753530 + 0.679072768745413);
    ExpectClose(r.sigma_r_add, 48.0235020625077 + 31.4366458195158);
    ExpectClose(r.sigma_b, 4.66290073559454);
    ExpectClose(r.sigma_r, 128.857408474387);

    // f_2d on I_red,0; the permanent part g = D_2d,perm / (E I_red,1) with I_red,1 = 3 219 007 931 (the section
    // of the halved concrete modulus): g = -5 * 0.003 * 5100 * L^4 / 384 / (206 000 * I_red,1) = -30.7395 mm.
    // f_total = f_1b + g + psi (f_2d - g_short), g_short the same permanent part on f_2d's section I_red,0.
    const double f_1b = -56.1663863433736;
    const double f_2d = -63.5729192130388;
    const double g = -30.7394945145106;
    const double g_short = f_2d * 15.3 / 35.7;  // permanent 0.003 * 5100 of the 35.7 N/mm of stage 2
    ExpectClose(r.f_2d, f_2d);
    ExpectClose(r.f_total, f_1b + g + 0.5 * (f_2d - g_short));  // -105.07 mm
}

TEST(CompSectsCalculatorSP35, StressCasesTakeTheirSlabForcesAndCoefficients)
{
    // The mid-span section of the default beam, its stress case set by the working-condition factors: 0.4 R_b =
    // 4.2 MPa is reached by sigma_b = 4.81, 0.3 R_s = 62.6 MPa by sigma_r = 74.1. gamma_c = 0.95 makes
    // R = 6.638e6 N, so that N1 / R = 0.6648 but N2 / R = 0.7160: beyond 0.7, eta = 0 and omega_3 = 1 for N2.
    struct Case {
        double gamma_bi, gamma_si;
        int stress_case;
        double uf_ratio, lf_ratio, conc_ratio;
        std::optional<double> eta_uf, eta_lf, omega_3_uf, omega_3_lf;
    };
    const double eta_1 = 3.21910643814882;  // N1
    const double omega_3_1 = 1.24271752750622;
    const Case cases[] = {
        // uf with N2 and omega_3(N2), lf with N1 and omega_3(N1).
        {0.4, 1, 1, -0.531693852220879, 0.884318307551598, 0, 0.0, eta_1, 1.0, omega_3_1},
        // Both flanges with N2; the concrete strain ((M2 - z N2) / W_bs - N2 / A) / (E eps_b,lim).
        {0.4, 0.3, 2, -0.531693852220879, 0.900383747454747, -1.04752959313045, 0.0, 0.0, 1.0, 1.0},
        // M_total / (omega W gamma_c R_y) for both flanges, omega alone.
        {1, 0.3, 3, 1.32067005443469, 1.32067005443469, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress_case);
        TModelRecords records = DefaultBeamSP35();
        records.main.gamma_bi = c.gamma_bi;
        records.main.gamma_si = c.gamma_si;
        records.main.gamma_c = 0.95;
        const TCompSectOutputSP35 r = MidSpan(records);
        EXPECT_EQ(r.stress_case, c.stress_case);
        ExpectClose(r.uf_ratio, c.uf_ratio);
        ExpectClose(r.lf_ratio, c.lf_ratio);
        ExpectClose(r.conc_ratio, c.conc_ratio);
        ExpectClose(*Coefficient(r, PlastCoeffId::omega), 1.07539903764282);
        EXPECT_EQ(Coefficient(r, PlastCoeffId::eta_uf), c.eta_uf);
        if (c.eta_lf) {
            ExpectClose(Coefficient(r, PlastCoeffId::eta_lf).value_or(NAN), *c.eta_lf);
            ExpectClose(Coefficient(r, PlastCoeffId::omega_3_lf).value_or(NAN), *c.omega_3_lf);
        } else {
            EXPECT_EQ(Coefficient(r, PlastCoeffId::eta_lf), std::nullopt);
            EXPECT_EQ(Coefficient(r, PlastCoeffId::omega_3_lf), std::nullopt);
        }
        EXPECT_EQ(Coefficient(r, PlastCoeffId::omega_3_uf), c.omega_3_uf);
        EXPECT_EQ(Coefficient(r, PlastCoeffId::omega_4), std::nullopt);
        ExpectClose(r.i_section_ratio, 0.459546956277200 / 0.95);
    }
}

TEST(CompSectsCalculatorSP35, EndSupportCarriesShearAndTheShrinkageOfTheBarsOnly)
{
    const TObjsCreatorSP35 input = TObjsCreatorSP35(DefaultBeamSP35());
    const TCompSectOutputSP35 r = TCompSectsCalculatorSP35(input).CalcSection(input.CreateGlobGeom().nodes.front());
    EXPECT_EQ(r.M_total, 0);
    EXPECT_EQ(r.f_total, 0);
    // Shrinkage alone: sigma_b = 0 - 0.679 is held at 0, the bars keep sigma_r,shr.
    EXPECT_EQ(r.sigma_b, 0);
    ExpectClose(r.sigma_r, 31.4366458195158);
    EXPECT_EQ(r.stress_case, 0);
    EXPECT_EQ(r.i_section_ratio, 0);
    // (q_1b + q_2d) L / 2 = 480 688.56 N over 0.58 R_y A_w = 0.58 * 380.49 * 8250.
    ExpectClose(r.Q_total, 480688.557048625);
    ExpectClose(r.ratio_shear, 0.264022597848426);
    // The bars' shrinkage force N0 = 2528.62 * 31.44 at the lever z acts on the steel section even without moment.
    ExpectClose(r.uf_ratio, -0.0276538863367491);
    ExpectClose(r.lf_ratio, -0.00679837023315917);
}

TEST(CompSectsCalculatorSP35, WeldedSectionWithTheLargerLowerFlangeTakesTheOtherEtaTable)
{
    // Lower flange 500 x 24, upper 300 x 12, web 1200 x 12: A_f,min / A_f,max = 3600 / 12 000 = 0.3.
    TModelRecords records = DefaultBeamSP35();
    records.steel_section.page = 1;
    records.steel_section.b_f1 = 500;
    records.steel_section.t_f1 = 24;
    records.steel_section.b_f2 = 300;
    records.steel_section.t_f2 = 12;
    const TCompSectOutputSP35 r = MidSpan(records);
    ASSERT_EQ(r.stress_case, 0);

    const TObjsCreatorSP35 input = TObjsCreatorSP35(records);
    const auto steel = input.CreateSteelSection();
    const auto slab = input.CreateConcreteSection();
    const TSteel material = input.CreateSteel();
    const double N0_R = (slab->GetArea() * r.sigma_b + slab->GetRebarArea() * r.sigma_r) /
                        (steel->GetArea() * material.R_yn / material.gamma_m);
    const double eta_kind_0 = BilinearInterpByKind(0.3, N0_R, 0);
    ASSERT_NE(eta_kind_0, BilinearInterpByKind(0.3, N0_R, 1));
    ExpectClose(Coefficient(r, PlastCoeffId::eta_lf).value_or(NAN), eta_kind_0);
}

}  // namespace
}  // namespace dorvant
