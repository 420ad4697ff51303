#pragma once
// The SP 266.1325800.2016 check of the composite section at every calculation section: slab stresses, stress
// case and the utilisations of the upper and lower steel flange, the concrete strain, the rigid-plastic moment,
// the web in shear and the steel section alone during erection. It uses the long-term composite section.
#include <optional>

#include "checks/comp_sect_output_sp266.h"
#include "checks/comp_sects_output_sp266.h"
#include "checks/rebar_strength.h"
#include "checks/section_constants.h"
#include "foundations/working_conditions_factors.h"
#include "model/glob_geom.h"
#include "model/int_forces_calculator.h"
#include "model/objs_creator_sp266.h"
#include "sections/comp_sect_geom_sp266.h"

namespace dorvant {

class TCompSectsCalculatorSP266 {
public:
    // Builds the forces, the long-term composite section and the factors from a copy of the beam input, once; a
    // factory's CalculationError passes out.
    explicit TCompSectsCalculatorSP266(const TObjsCreatorSP266& beam_input);
    TCompSectsCalculatorSP266(const TCompSectsCalculatorSP266&) = delete;
    TCompSectsCalculatorSP266& operator=(const TCompSectsCalculatorSP266&) = delete;

    // Every calculation section in order; the output gets a copy of the loads, factors and composite section held
    // here. Throws CalculationError when a governing ratio is not a finite number.
    TCompSectsOutputSP266 Calculate() const;
    TCompSectOutputSP266 CalcSection(const TGlobGeomNode& node) const;

private:
    // Declared in the order they are built: each from the input.
    TObjsCreatorSP266 input_;
    TIntForcesCalculator forces_;

public:
    TCompSectGeomSP266 comp_sect;  // long-term

private:
    TWorkingConditionsFactors factors_;

    // What every calculation section reads of the sections, materials, factors and loads, taken once: what both
    // codes read (R_b = R_bn / gamma_b), and the long-term section's own values.
    struct TConstants : TSectionConstants {
        double alpha_b = 0;          // modular ratio of the long-term concrete
        double I_red = 0;            // mm4, composite section in steel units
        double W_b = 0;              // mm3, composite section at the slab's centroid
        std::optional<double> M_pl;  // N*mm, rigid-plastic moment, when determined
        double sigma_bi = 0;         // MPa, self-equilibrated stress of the concrete
        double sigma_si = 0;         // MPa, of the bars
    };

    TConstants TakeConstants() const;

    TConstants k_;
};

}  // namespace dorvant
