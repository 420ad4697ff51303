#include "checks/comp_sects_calculator_sp35.h"

#include <cmath>
#include <utility>
#include <vector>

#include "checks/composite_formulas.h"
#include "checks/node_forces.h"
#include "foundations/bilinear_tables.h"
#include "platform/calculation_errors.h"

namespace dorvant {

namespace {

// Shrinkage factor K of the slab restrained by the steel and the bars, from the section with the halved concrete
// modulus: the share of the free shrinkage that the slab keeps at its centroid.
double ShrinkageFactorK(const TCompSectGeomSP35& s_1)
{
    const double e = s_1.z_st_com - s_1.z_st_stb;  // mm, from the steel-and-bars centroid up to the composite one
    return s_1.A_stb / s_1.A_red - s_1.A_stb * e * s_1.z_b_com / s_1.I_red;
}

}  // namespace

TCompSectsCalculatorSP35::TCompSectsCalculatorSP35(const TObjsCreatorSP35& beam_input)
    : input_(beam_input),
      forces_(input_.CreateIntForcesCalculator()),
      factors_(input_.CreateWorkingConditionsFactors()),
      comp_sect_0_(input_.CreateCompSectGeom(TCompSectGeomSP35::short_term)),
      comp_sect_1_(input_.CreateCompSectGeom(TCompSectGeomSP35::long_term)),
      comp_sect_2_(input_.CreateCompSectGeom(TCompSectGeomSP35::creep)),
      k_(TakeConstants())
{
}

TCompSectsCalculatorSP35::TConstants TCompSectsCalculatorSP35::TakeConstants() const
{
    // Materials, the steel section and the slab; the three composite sections share them.
    const GeneralSteelSection& steel = *comp_sect_0_.steel_section;
    const TConcreteSP35& concrete = comp_sect_0_.concrete;
    TConstants k;
    static_cast<TSectionConstants&>(k) = TakeSectionConstants(comp_sect_0_, concrete.R_b, factors_, forces_.loads);
    k.E_b = concrete.E_b;
    k.I_red_0 = comp_sect_0_.I_red;
    k.I_red_1 = comp_sect_1_.I_red;
    k.W_b_0 = comp_sect_0_.W_b;
    k.W_b_2 = comp_sect_2_.W_b;
    k.alpha_b_0 = comp_sect_0_.alpha_b;
    k.alpha_b_2 = comp_sect_2_.alpha_b;

    // Shrinkage relieves the slab concrete and compresses the bars; the same at every section.
    const double K = ShrinkageFactorK(comp_sect_1_);
    k.sigma_b_shr = std::fabs(K * 0.5 * k.E_b * concrete.epsilon_shr);
    k.sigma_r_shr = std::fabs(GetRebarModulus(comp_sect_0_) * concrete.epsilon_shr * (K - 1));

    // What the plastic-deformation coefficients take from the steel section alone.
    k.omega = BilinearInterp(steel.GetFlangeToWebAreaRatio(), steel.GetFlangeWebToAreaRatio());
    k.rho_f = steel.GetFlangeAreaRatio();
    k.eta_kind = steel.GetLowerFlangeArea() > steel.GetUpperFlangeArea() ? eta_lower_flange_larger
                                                                         : eta_lower_flange_not_larger;
    k.R = k.A * k.gamma_c * k.R_y;  // N, axial capacity of the steel section
    return k;
}

TCompSectsOutputSP35 TCompSectsCalculatorSP35::Calculate() const
{
    // The slab may be treated as a flat plate acting with the beam only while its own bending stiffness stays
    // within a fifth of the steel beam's; a value that is not a number fails the test too.
    const double E_b_I_b = comp_sect_0_.concrete.E_b * comp_sect_0_.slab_section->GetInertia();  // N*mm2
    const double E_I_s = comp_sect_0_.steel.E * comp_sect_0_.steel_section->GetInertia();        // N*mm2
    if (!(E_b_I_b <= 0.2 * E_I_s)) {
        throw FlatSlabConditionFailed();
    }
    TGlobGeom geometry = input_.CreateGlobGeom();
    std::vector<TCompSectOutputSP35> records;
    records.reserve(geometry.nodes.size());
    for (const TGlobGeomNode& node : geometry.nodes) {
        records.push_back(CalcSection(node));
    }
    // The output keeps the loads, factors and sections that the checks used.
    return TCompSectsOutputSP35(std::move(geometry), forces_.loads, factors_, comp_sect_0_, comp_sect_1_, comp_sect_2_,
                                std::move(records));
}

TCompSectOutputSP35 TCompSectsCalculatorSP35::CalcSection(const TGlobGeomNode& node) const
{
    const TNodeForces f = CalcNodeForces(forces_, node);
    TCompSectOutputSP35 r;
    r.SetForces(node, f);

    const TConstants& k = k_;

    // Deflections. Stage 1 on the steel beam; the props' removal and stage 2 on the short-term composite section
    // (alpha_b,1 0.5 E_b = E); in the total, the permanent part of stage 2 on the section with the halved concrete
    // modulus and the variable part on the short-term section, all in steel units.
    r.f_1a = f.D_1a / (k.E * k.I_s);
    r.f_1b = f.D_1b / (k.E * k.I_s);
    r.f_2c = f.D_2c / (k.E * k.I_red_0);
    r.f_2d = f.D_2d / (k.E * k.I_red_0);
    const double g_long = f.D_2d_perm / (k.E * k.I_red_1);
    const double g_short = f.D_2d_perm / (k.E * k.I_red_0);
    r.f_total = TotalDeflection(r.f_1b, r.f_2c, r.f_2d, g_long, g_short, k.psi);

    r.sigma_b_shr = k.sigma_b_shr;
    r.sigma_r_shr = k.sigma_r_shr;
    // Creep under the permanent moment M_p counts once its concrete stress s_p exceeds 0.2 R_b: the difference
    // between the short-term section and the one with the creep-reduced modulus.
    const double M_p = f.M_2c + f.M_2d_perm;           // N*mm
    const double s_p = M_p / (k.W_b_0 * k.alpha_b_0);  // MPa
    if (!(0.2 * k.R_b >= s_p)) {
        r.sigma_b_kr = std::fabs(s_p - M_p / (k.W_b_2 * k.alpha_b_2));
        r.sigma_r_kr = std::fabs(M_p / (k.W_b_2 * k.alpha_r) - M_p / (k.W_b_0 * k.alpha_r));
    }
    r.sigma_b_add = r.sigma_b_kr + r.sigma_b_shr;
    r.sigma_r_add = r.sigma_r_kr + r.sigma_r_shr;

    // Stresses of the slab under the composite stages, in the short-term section.
    const double sigma_b = f.M_2 / (k.alpha_b_0 * k.W_b_0) - r.sigma_b_add;
    r.sigma_b = sigma_b < 0 ? 0 : sigma_b;
    r.sigma_r = f.M_2 / (k.alpha_r * k.W_b_0) + r.sigma_r_add;

    // Slab forces: as stressed, with the concrete at its strength, and with the bars at theirs too; N.
    const TSlabForces slab = SlabForces(k.A_b, k.A_r, r.sigma_b, r.sigma_r, k.R_b, k.R_s);
    const double N0 = slab.N0;
    const double N1 = slab.N1;
    const double N2 = slab.N2;

    // Plastic-deformation coefficients. eta of a slab force N: from the table of the flange arrangement while
    // N / R is at most 0.7, else 0 (no plastic reserve, omega_3 = 1). An N / R that rounding leaves just below 0
    // near a support counts as 0: the lookup holds a key below the table at the table's first column.
    const auto eta = [&k](double N) {
        const double N_R = N / k.R;
        return N_R <= 0.7 ? BilinearInterpByKind(k.rho_f, N_R, k.eta_kind) : 0.0;
    };
    const double omega = k.omega;  // not reduced for shear near the supports
    const auto omega_3 = [omega](double eta_N) { return 1 + eta_N * (omega - 1); };
    const double eta_0 = eta(N0);
    const double eta_1 = eta(N1);
    const double eta_2 = eta(N2);
    const double omega_3_0 = omega_3(eta_0);
    const double omega_3_1 = omega_3(eta_1);
    const double omega_3_2 = omega_3(eta_2);
    const double m = UpperFlangeFactorM(k.A_b, k.R_b, k.gamma_bi, r.sigma_b, k.R_y, k.gamma_c, k.A_f_up);
    const double omega_4 = omega_3_0 / m;  // no lower bound

    r.i_section_ratio = ErectionRatio(f.M_1a, k.R_y, k.W_up, k.W_low, k.gamma_c);
    r.ratio_shear = f.Q_total / (k.gamma_c * 0.58 * k.R_y * k.A_w);

    // The flanges under M_total with the slab force N taken off at the lever z, weakened by omega_3 or omega_4.
    const double M = f.M_total;
    const double R_yc = k.gamma_c * k.R_y;  // MPa
    r.stress_case = SlabStressCase(r.sigma_b, r.sigma_r, k.R_b * k.gamma_bi, k.R_s * k.gamma_si);
    using Id = PlastCoeffId;
    switch (r.stress_case) {
    case slab_below_limits:
        r.uf_ratio = UpperFlangeRatio(M, N0, k.z, k.W_up, k.A, R_yc, omega_4) / m;
        r.lf_ratio = LowerFlangeRatio(M, N0, k.z, k.W_low, k.A, R_yc, omega_3_0);
        r.plast_coeff = {{Id::omega, omega}, {Id::eta_lf, eta_0}, {Id::omega_3_lf, omega_3_0}, {Id::omega_4, omega_4}};
        break;
    case concrete_at_limit:
        r.uf_ratio = UpperFlangeRatio(M, N2, k.z, k.W_up, k.A, R_yc, omega_3_2);
        r.lf_ratio = LowerFlangeRatio(M, N1, k.z, k.W_low, k.A, R_yc, omega_3_1);
        r.plast_coeff = {{Id::omega, omega}, {Id::eta_uf, eta_2}, {Id::eta_lf, eta_1}, {Id::omega_3_uf, omega_3_2},
                         {Id::omega_3_lf, omega_3_1}};
        break;
    case slab_at_limits:
        r.uf_ratio = UpperFlangeRatio(M, N2, k.z, k.W_up, k.A, R_yc, omega_3_2);
        r.lf_ratio = LowerFlangeRatio(M, N2, k.z, k.W_low, k.A, R_yc, omega_3_2);
        r.conc_ratio = ConcreteStrainRatio(f.M_2, N2, k.z, k.W_bs, k.A, k.E, k.epsilon_b_lim);
        r.plast_coeff = {{Id::omega, omega}, {Id::eta_uf, eta_2}, {Id::eta_lf, eta_2}, {Id::omega_3_uf, omega_3_2},
                         {Id::omega_3_lf, omega_3_2}};
        break;
    case rebar_at_limit:  // the steel section alone
        r.uf_ratio = M / (omega * k.W_up * k.gamma_c * k.R_y);
        r.lf_ratio = M / (omega * k.W_low * k.gamma_c * k.R_y);
        r.plast_coeff = {{Id::omega, omega}};
        break;
    }
    return r;
}

}  // namespace dorvant
