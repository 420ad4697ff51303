#pragma once
// The longitudinal shear flow by SP 266.1325800.2016, from the composite section with the short-term concrete
// modulus; the concrete's design resistance is R_bn / gamma_b.
#include "checks/long_shear_flow.h"
#include "sections/comp_sect_geom_sp266.h"

namespace dorvant {

class TLongShearForcesCalculatorSP266 : public TLongShearFlow {
public:
    // comp_sect: the short-term section (long-term flag clear); L the span, mm. Refuses (CalculationError) a span
    // too short for the flow's end zones.
    TLongShearForcesCalculatorSP266(const TIntForcesCalculator& forces, const TCompSectGeomSP266& comp_sect,
                                    double L);

    // N, the change of the slab's compressive force from x1 to x2 (mm).
    static double GetShearForce(const TIntForcesCalculator& forces, const TCompSectGeomSP266& comp_sect, double x1,
                                double x2);
};

}  // namespace dorvant
