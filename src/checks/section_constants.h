#pragma once
// What every calculation section of either code reads of the composite section, its steel and slab, the factors and
// the loads, taken once per checker.
#include "checks/rebar_strength.h"
#include "foundations/working_conditions_factors.h"
#include "model/loads.h"
#include "sections/general_concrete_section.h"
#include "sections/general_steel_section.h"

namespace dorvant {

struct TSectionConstants {
    double E = 0;                       // MPa, steel
    double R_y = 0;                     // MPa, R_yn / gamma_m
    double R_b = 0;                     // MPa, the concrete's design compressive resistance as the code takes it
    double R_s = 0;                     // MPa, R_sn / gamma_s
    double epsilon_b_lim = 0;           // ultimate strain of the concrete
    double A = 0, A_w = 0, A_f_up = 0;  // mm2, steel section, its web and its upper flange
    double I_s = 0;                     // mm4, steel section
    double W_up = 0, W_low = 0;         // mm3, steel section at its upper and lower fibres
    double A_b = 0, A_r = 0;            // mm2, solid slab and its bars
    double alpha_r = 0;                 // modular ratio of the bars
    double z = 0;                       // mm, steel centroid up to the slab's centroid
    double W_bs = 0;                    // mm3, steel inertia over z
    double gamma_bi = 0, gamma_si = 0, gamma_c = 0;
    double psi = 0;                     // long-term part of the live load
};

// comp_sect: a TCompSectGeomSP266 or TCompSectGeomSP35 (the steel, slab and bars are the same in all of a code's
// sections); R_b its concrete's design compressive resistance, MPa.
template <class CompSect>
TSectionConstants TakeSectionConstants(const CompSect& comp_sect, double R_b, const TWorkingConditionsFactors& factors,
                                       const TLoads& loads)
{
    const GeneralSteelSection& steel = *comp_sect.steel_section;
    const GeneralConcreteSection& slab = *comp_sect.slab_section;
    TSectionConstants k;
    k.E = comp_sect.steel.E;
    k.R_y = comp_sect.steel.GetR_y();
    k.R_b = R_b;
    k.R_s = GetRebarStrength(comp_sect);
    k.epsilon_b_lim = comp_sect.concrete.epsilon_b_lim;
    k.A = steel.GetArea();
    k.A_w = steel.GetWebArea();
    k.A_f_up = steel.GetUpperFlangeArea();
    k.I_s = steel.GetInertia();
    k.W_up = steel.GetUpperModulus();
    k.W_low = steel.GetLowerModulus();
    k.A_b = slab.GetArea();
    k.A_r = slab.GetRebarArea();
    k.alpha_r = comp_sect.alpha_r;
    k.z = comp_sect.z_b_st;
    k.W_bs = comp_sect.W_bs;
    k.gamma_bi = factors.gamma_bi;
    k.gamma_si = factors.gamma_si;
    k.gamma_c = factors.gamma_c;
    k.psi = loads.fact_quasi_perm_load;
    return k;
}

}  // namespace dorvant
