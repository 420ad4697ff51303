#pragma once
// The longitudinal shear flow by SP 35.13330.2011, from the composite section with the short-term concrete
// modulus (load type 0); the concrete's design resistance is the table's R_b.
#include "checks/long_shear_flow.h"
#include "sections/comp_sect_geom_sp35.h"

namespace dorvant {

class TLongShearForcesCalculatorSP35 : public TLongShearFlow {
public:
    // comp_sect: the section of load type 0; L the span, mm. Refuses (CalculationError) a span too short for the
    // flow's end zones.
    TLongShearForcesCalculatorSP35(const TIntForcesCalculator& forces, const TCompSectGeomSP35& comp_sect, double L);

    // N, the change of the slab's compressive force from x1 to x2 (mm).
    static double GetShearForce(const TIntForcesCalculator& forces, const TCompSectGeomSP35& comp_sect, double x1,
                                double x2);
};

}  // namespace dorvant
