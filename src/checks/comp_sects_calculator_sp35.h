#pragma once
// The check of the composite section by SP 35.13330.2011 at every calculation section: the slab stresses after
// shrinkage and creep, the stress case, the flange checks weakened by the plastic-deformation coefficients, the
// concrete strain, the shear of the web and the steel section alone during erection. Before any section it tests
// that the slab is flexible enough against the steel beam for the method of a flat slab.
#include "checks/comp_sect_output_sp35.h"
#include "checks/comp_sects_output_sp35.h"
#include "checks/rebar_strength.h"
#include "checks/section_constants.h"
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

    // What every calculation section reads of the sections, materials, factors and loads (what both codes read,
    // R_b being the table's design value, and the values of this code's three sections), and what does not depend
    // on the section (shrinkage, omega, the eta table), taken once.
    struct TConstants : TSectionConstants {
        double E_b = 0;                           // MPa, short-term concrete modulus
        double I_red_0 = 0, I_red_1 = 0;          // mm4, sections of E_b and of 0.5 E_b in steel units
        double W_b_0 = 0, W_b_2 = 0;              // mm3, sections of E_b and of the creep-reduced modulus at the slab
        double alpha_b_0 = 0, alpha_b_2 = 0;      // modular ratios of the concrete of those two sections
        double sigma_b_shr = 0, sigma_r_shr = 0;  // MPa, shrinkage stresses of concrete and bars
        double omega = 0;                         // plastic-deformation coefficient of the steel section
        double rho_f = 0;                         // A_f,min / A_f,max, the eta tables' row key
        TEtaTableKind eta_kind = eta_lower_flange_not_larger;  // by the flange arrangement
        double R = 0;                             // N, axial capacity of the steel section
    };

    TConstants TakeConstants() const;

    TConstants k_;
};

}  // namespace dorvant
