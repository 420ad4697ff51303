#include "checks/comp_sects_calculator_sp266.h"

#include <utility>
#include <vector>

#include "checks/composite_formulas.h"
#include "checks/node_forces.h"

namespace dorvant {

TCompSectsCalculatorSP266::TCompSectsCalculatorSP266(const TObjsCreatorSP266& beam_input)
    : input_(beam_input),
      forces_(input_.CreateIntForcesCalculator()),
      comp_sect(input_.CreateCompSectGeom(TCompSectGeomSP266::long_term_modulus)),
      factors_(input_.CreateWorkingConditionsFactors()),
      k_(TakeConstants())
{
}

TCompSectsCalculatorSP266::TConstants TCompSectsCalculatorSP266::TakeConstants() const
{
    TConstants k;
    static_cast<TSectionConstants&>(k) =
        TakeSectionConstants(comp_sect, comp_sect.concrete.GetR_b(), factors_, forces_.loads);
    k.alpha_b = comp_sect.alpha_b;
    k.I_red = comp_sect.I_red;
    k.W_b = comp_sect.W_b;
    k.M_pl = comp_sect.M_pl;
    k.sigma_bi = forces_.loads.sigma_bi;
    k.sigma_si = forces_.loads.sigma_si;
    return k;
}

TCompSectsOutputSP266 TCompSectsCalculatorSP266::Calculate() const
{
    TGlobGeom glob_geom = input_.CreateGlobGeom();
    std::vector<TCompSectOutputSP266> records;
    records.reserve(glob_geom.nodes.size());
    for (const TGlobGeomNode& node : glob_geom.nodes) {
        records.push_back(CalcSection(node));
    }
    // The output keeps the loads, factors and section that the checks used.
    return TCompSectsOutputSP266(std::move(glob_geom), forces_.loads, factors_, comp_sect, std::move(records));
}

TCompSectOutputSP266 TCompSectsCalculatorSP266::CalcSection(const TGlobGeomNode& node) const
{
    const TConstants& k = k_;
    const TNodeForces F = CalcNodeForces(forces_, node);
    TCompSectOutputSP266 r;
    r.SetForces(node, F);

    // Deflections: stage 1 on the steel beam, the props' removal and stage 2 on the long-term composite section,
    // whose I_red is in steel units, so its stiffness is E I_red for the variable and the permanent part alike.
    const double EI_s = k.E * k.I_s;      // N*mm2
    const double EI_red = k.E * k.I_red;  // N*mm2
    r.f_1a = F.D_1a / EI_s;
    r.f_1b = F.D_1b / EI_s;
    r.f_2c = F.D_2c / EI_red;
    r.f_2d = F.D_2d / EI_red;
    const double g = F.D_2d_perm / EI_red;  // mm, permanent part of f_2d
    r.f_total = TotalDeflection(r.f_1b, r.f_2c, r.f_2d, g, g, k.psi);

    // Slab stresses from the moment that the composite section carries; the concrete takes no tension.
    r.sigma_bi = k.sigma_bi;
    r.sigma_si = k.sigma_si;
    r.sigma_b = F.M_2 / (k.alpha_b * k.W_b) - k.sigma_bi;
    if (r.sigma_b < 0) {
        r.sigma_b = 0;
    }
    r.sigma_r = k.sigma_si + F.M_2 / (k.alpha_r * k.W_b);

    // Slab forces: at the computed stresses, with the concrete at its strength, with both at their strengths.
    const TSlabForces N = SlabForces(k.A_b, k.A_r, r.sigma_b, r.sigma_r, k.R_b, k.R_s);
    const double m = UpperFlangeFactorM(k.A_b, k.R_b, k.gamma_bi, r.sigma_b, k.R_y, k.gamma_c, k.A_f_up);

    const double R_yc = k.gamma_c * k.R_y;  // MPa
    r.i_section_ratio = ErectionRatio(F.M_1a, k.R_y, k.W_up, k.W_low, k.gamma_c);
    // SP 266, 6.2.1.6: the section as a rigid-plastic material.
    if (k.M_pl) {
        r.rigid_plastic_ratio = F.M_total / *k.M_pl;
    }
    r.ratio_shear = F.Q_total / (R_yc * 0.58 * k.A_w);

    // SP 266, 6.2.1: the steel flanges under the total moment with the slab force of the stress case.
    const double M = F.M_total;
    r.stress_case = SlabStressCase(r.sigma_b, r.sigma_r, k.R_b * k.gamma_bi, k.R_s * k.gamma_si);
    switch (r.stress_case) {
    case slab_below_limits:  // the upper flange gains from the factor m
        r.uf_ratio = UpperFlangeRatio(M, N.N0, k.z, k.W_up, k.A, R_yc) / m;
        r.lf_ratio = LowerFlangeRatio(M, N.N0, k.z, k.W_low, k.A, R_yc);
        r.conc_ratio = 0;
        break;
    case concrete_at_limit:
        r.uf_ratio = UpperFlangeRatio(M, N.N2, k.z, k.W_up, k.A, R_yc);
        r.lf_ratio = LowerFlangeRatio(M, N.N1, k.z, k.W_low, k.A, R_yc);
        r.conc_ratio = 0;
        break;
    case slab_at_limits:  // the concrete's strain is checked too
        r.uf_ratio = UpperFlangeRatio(M, N.N2, k.z, k.W_up, k.A, R_yc);
        r.lf_ratio = LowerFlangeRatio(M, N.N2, k.z, k.W_low, k.A, R_yc);
        r.conc_ratio = ConcreteStrainRatio(F.M_2, N.N2, k.z, k.W_bs, k.A, k.E, k.epsilon_b_lim);
        break;
    case rebar_at_limit:  // the steel section alone
        r.uf_ratio = M / (R_yc * k.W_up);
        r.lf_ratio = M / (R_yc * k.W_low);
        r.conc_ratio = 0;
        break;
    }
    return r;
}

}  // namespace dorvant
