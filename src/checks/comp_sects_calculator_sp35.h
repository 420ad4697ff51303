#pragma once
// The check of the composite section by SP 35.13330.2011 at every calculation section: the slab stresses after
// shrinkage and creep, the stress case, the flange checks weakened by the plastic-deformation coefficients, the
// concrete strain, the shear of the web and the steel section alone during erection. Before any section it tests
// that the slab is flexible enough against the steel beam for the method of a flat slab.
#include "checks/comp_sect_output_sp35.h"
#include "checks/comp_sects_output_sp35.h"
#include "checks/rebar_strength.h"
#include "foundations/bilinear_tables.h"
#include "foundations/working_conditions_factors.h"
#include "model/int_forces_calculator.h"
#include "model/objs_creator_sp35.h"
#include "sections/comp_sect_geom_sp35.h"

namespace dorvant {

class TCompSectsCalculatorSP35 {
public:
    // Keeps a copy of the beam input and builds the internal forces, the factors and the composite sections of the
    // load types 0, 1 and 2; a factory's CalculationError passes out.
    explicit TCompSectsCalculatorSP35(const TObjsCreatorSP35& beam_input);
    TCompSectsCalculatorSP35(const TCompSectsCalculatorSP35&) = delete;
    TCompSectsCalculatorSP35& operator=(const TCompSectsCalculatorSP35&) = delete;

    // Every calculation section; the output gets a copy of the loads, factors and sections held here.
    // Throws FlatSlabConditionFailed, before any section is evaluated, when E_b I_b of the slab exceeds
    // 0.2 E I_s of the steel section.
    TCompSectsOutputSP35 Calculate() const;
    TCompSectOutputSP35 CalcSection(const TGlobGeomNode& node) const;

private:
    // Declared in the order they are built: each from the input.
    TObjsCreatorSP35 input_;
    TIntForcesCalculator forces_;
    TWorkingConditionsFactors factors_;
    TCompSectGeomSP35 comp_sect_0_;  // short-term modulus E_b
    TCompSectGeomSP35 comp_sect_1_;  // 0.5 E_b
    TCompSectGeomSP35 comp_sect_2_;  // creep-reduced modulus

    // What every calculation section reads of the sections, materials, factors and loads, and what does not depend
    // on the section (shrinkage, omega, the eta table), taken once.
    struct TConstants {
        double E;                          // MPa, steel
        double R_y;                        // MPa, R_yn / gamma_m
        double E_b;                        // MPa, short-term concrete modulus
        double R_b;                        // MPa, design value of the code
        double R_s;                        // MPa, R_sn / gamma_s
        double epsilon_b_lim;              // ultimate strain of the concrete
        double A, A_w, A_f_up;             // mm2, steel section, its web and its upper flange
        double I_s;                        // mm4, steel section
        double W_up, W_low;                // mm3, steel section at its upper and lower fibres
        double A_b, A_r;                   // mm2, solid slab and its bars
        double I_red_0, I_red_1;           // mm4, sections of E_b and of 0.5 E_b in steel units
        double W_b_0, W_b_2;               // mm3, sections of E_b and of the creep-reduced modulus at the slab
        double alpha_b_0, alpha_b_2;       // modular ratios of the concrete of those two sections
        double alpha_r;                    // modular ratio of the bars
        double z;                          // mm, steel centroid up to the slab's centroid
        double W_bs;                       // mm3, steel inertia over z
        double sigma_b_shr, sigma_r_shr;   // MPa, shrinkage stresses of concrete and bars
        double omega;                      // plastic-deformation coefficient of the steel section
        double rho_f;                      // A_f,min / A_f,max, the eta tables' row key
        TEtaTableKind eta_kind;            // by the flange arrangement
        double R;                          // N, axial capacity of the steel section
        double gamma_bi, gamma_si, gamma_c;
        double psi;                        // long-term part of the live load
    };

    TConstants TakeConstants() const;

    TConstants k_;
};

}  // namespace dorvant
