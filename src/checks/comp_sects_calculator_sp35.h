#pragma once
// The check of the composite section by SP 35.13330.2011 at every calculation section: the slab stresses after
// shrinkage and creep, the stress case, the flange checks weakened by the plastic-deformation coefficients, the
// concrete strain, the shear of the web and the steel section alone during erection. Before any section it tests
// that the slab is flexible enough against the steel beam for the method of a flat slab.
#include "checks/comp_sect_output_sp35.h"
#include "checks/comp_sects_output_sp35.h"
#include "checks/rebar_strength.h"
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

    // Every calculation section, with the geometry, loads, factors and sections built afresh from the input.
    // Throws FlatSlabConditionFailed, before any section is evaluated, when E_b I_b of the slab exceeds
    // 0.2 E I_s of the steel section.
    TCompSectsOutputSP35 Calculate() const;
    TCompSectOutputSP35 CalcSection(const TGlobGeomNode& node) const;

    static double GetRebarModulus(const TCompSectGeomSP35& comp_sect);

private:
    TObjsCreatorSP35 input;
    TIntForcesCalculator forces;
    TWorkingConditionsFactors factors;
    TCompSectGeomSP35 comp_sect_0;  // short-term modulus E_b
    TCompSectGeomSP35 comp_sect_1;  // 0.5 E_b
    TCompSectGeomSP35 comp_sect_2;  // creep-reduced modulus
};

}  // namespace dorvant
